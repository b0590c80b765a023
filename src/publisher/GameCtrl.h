#pragma once
// The publisher's game controller. Here: the start-up gate, which calls the
// game back once, in a later frame.

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "publisher/SingletonComponent.h"

namespace Kz {

class GameCtrl : public SingletonComponent<GameCtrl> {
  public:
    static constexpr const char* kObjectName = "GameCtrl";

    static bool isFirstLoaded() { return isFirstLoaded_; }

    // Calls onLoaded exactly once when the gate has finished.
    void LoadGame(std::function<void()> onLoaded);

    // A rewarded video for a game button: exactly one of the two actions runs,
    // never inside this call, except that an empty name fails at once.
    void ShowRewardVideo(const std::string& adName, std::function<void()> successCallback,
                         std::function<void()> failCallback);
    // Videos may always be requested; the placement's readiness decides.
    bool IsVideoReady() const { return true; }

  private:
    engine::Routine GateCo(std::function<void()> onLoaded);
    static inline bool isFirstLoaded_ = false;
};

}  // namespace Kz
