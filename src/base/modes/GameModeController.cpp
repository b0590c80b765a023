/*
 * Awake indexes the authored modes by concrete type and puts each into its exited state, so
 * nothing runs until the first GoTo. GoTo then looks a mode up and hands it to Switch.
 */
#include "base/modes/GameModeController.h"

namespace Tavrel::Base {

void GameModeController::Awake() {
    gameModes_.clear();
    for (const auto& ref : gameModeList) {
        GameMode* mode = ref.Get();
        if (mode == nullptr)
            continue;
        const std::type_index type = typeid(*mode);
        if (gameModes_.contains(type)) {
            // A second mode of one type is a configuration error: registration stops here.
            engine::Log::Error(std::string("Game mode registered twice: ") + type.name());
            return;
        }
        gameModes_.emplace(type, ref);
        mode->Init(this);
        // Runs after Init, which has emptied the handler list, so the base OnExit only disables
        // and deactivates here.
        mode->OnExit();
    }
}

void GameModeController::Switch(GameMode* mode) {
    GameMode* current = currentGameMode_.Get();
    if (mode == current) {
        mode->OnReset();
        return;
    }
    mode->OnEnter();
    if (current != nullptr)
        current->OnExit();
    // Assigned last: during both OnEnter and OnExit, currentGameMode() still gives the mode being
    // left.
    currentGameMode_ = engine::Ref<GameMode>(mode);
}

}  // namespace Tavrel::Base
