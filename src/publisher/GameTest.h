#pragma once
// The publisher's switches. The channel configuration and the native side
// switch them on at start-up; nothing switches them off again. Also the
// remote video-icon switch ("vlogo") and the activation helper of the screens.

#include <set>
#include <string>

namespace engine {
class Object;
}

namespace Kz {

class GameTest {
  public:
    static inline bool __isEnabled = false;     // test mode
    static inline bool isSkipVideoAd = false;   // rewarded videos succeed unshown
    static inline bool isSkipPlaqueAd = false;  // interstitials succeed unshown
    static inline bool skipBanner = false;
    static inline bool skipLoadmsg = false;
    static inline bool isOppoChanel = false;  // overlays open their interstitial on a timer
    static inline bool isXiaomiChanel = false;
    static inline bool OpenHutui = true;  // the cross-promotion slot works
    static inline bool MoreGame = false;
    static inline bool useAdDebug = false;
    static inline bool debugAdReady = false;
    static inline bool debugNoAd = false;
    static inline bool debugPlayAgain = false;
    static inline bool GetSucc = false;  // the "vlogo" read has started
    static inline bool OppoVideoIconShow = true;
    static inline std::string vlogo = "vlogo";
    static inline int RequestTimes = 5;  // further reads after the first
    static inline int CurRequsetTimes = 0;
    static inline float wait = 3.0f;  // seconds of game time between reads

    // The project ids that switch test mode on (a setting; none by default).
    static inline std::set<std::string> testProjectIds;

    static bool isEnabled() { return __isEnabled; }

    // The first call starts reading the remote switch; every call answers its
    // current value.
    static bool IsVideoIconShow();
    // One read of the remote switch; another follows `wait` seconds later
    // while it answers neither "0" nor "1", at most RequestTimes more.
    static void GetOppoVideoStatus();
    static void CheckTestProjectId(const std::string& pid);

    // Acts only when the object's state in the hierarchy differs from vis;
    // a missing object is logged and skipped.
    static void MySetActive(engine::Object* obj, bool vis);

    // Empties the data folder, clears the settings store and quits the app
    // without writing the old save back.
    static void ResetGameData();

    // Every switch back at its start value (tests).
    static void Reset();
};

}  // namespace Kz
