#include "publisher/GameCtrl.h"

namespace Kz {

void GameCtrl::LoadGame(std::function<void()> onLoaded) { StartRoutine(GateCo(std::move(onLoaded))); }

engine::Routine GameCtrl::GateCo(std::function<void()> onLoaded) {
    co_await engine::NextFrame{};
    isFirstLoaded_ = true;
    if (onLoaded) onLoaded();
}

}  // namespace Kz
