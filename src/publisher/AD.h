#pragma once
// The publisher's ads facade. This form holds the rewarded video (the
// readiness query and the request) and the interstitial, on top of the
// bridge's ad manager.

#include <functional>
#include <string>

namespace Kz {

class AD {
  public:
    AD() = delete;

    // Whether the placement's rewarded video can be shown now; isForUI asks on
    // behalf of a button that shows or hides itself.
    static bool IsVideoReady(const std::string& adName, bool isForUI);

    // Exactly one of onPlayed (Success), onFailed (Failed) and onNotReady
    // (NotReady) runs, never inside the call: a waiting task looks for the
    // reply one frame after the request and then at the end of every frame.
    // Requests that overlap share the one reply. onCompleted (may be empty)
    // runs after the action.
    static void OpenVideo(const std::string& adName, std::function<void()> onPlayed,
                          std::function<void()> onFailed, std::function<void()> onNotReady,
                          std::function<void()> onCompleted);

    // An interstitial, opened without actions: nothing waits for its end.
    static void OpenPlaque(const std::string& adName);
};

}  // namespace Kz
