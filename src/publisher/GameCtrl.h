#pragma once
// The publisher's game controller. Here: the start-up gate, which calls the
// game back once, in a later frame.

#include <functional>

#include "engine/routine/Routine.h"
#include "publisher/SingletonComponent.h"

namespace Kz {

class GameCtrl : public SingletonComponent<GameCtrl> {
public:
    static constexpr const char* kObjectName = "GameCtrl";

    static bool isFirstLoaded() { return isFirstLoaded_; }

    // Calls onLoaded exactly once when the gate has finished.
    void LoadGame(std::function<void()> onLoaded);

private:
    engine::Routine GateCo(std::function<void()> onLoaded);
    static inline bool isFirstLoaded_ = false;
};

}  // namespace Kz
