#pragma once
// The publisher's switches that the screens read. This form holds the
// channel flag and the remote video-icon switch at their start values, and
// the activation helper of the screens.

namespace engine {
class Object;
}

namespace Kz {

class GameTest {
  public:
    // The OPPO store channel: overlays open their interstitial on a timer.
    static inline bool isOppoChanel = false;
    // Every rewarded video counts as ready and succeeds without being shown.
    static inline bool isSkipVideoAd = false;
    // The remote video-icon switch; on until the remote read says otherwise.
    static inline bool OppoVideoIconShow = true;

    static bool IsVideoIconShow() { return OppoVideoIconShow; }
    // Acts only when the object's state in the hierarchy differs from vis;
    // a missing object is logged and skipped.
    static void MySetActive(engine::Object* obj, bool vis);
};

}  // namespace Kz
