#pragma once
// Holds the game's modes by their concrete type and switches between them.
// GoTo<T> enters the new mode before it exits the old one; going to the
// current mode only resets it.

#include <map>
#include <typeindex>
#include <vector>

#include "base/modes/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"

namespace Tavrel::Base {

class GameModeController : public engine::Component {
  public:
    // Authored: the modes to register, in order.
    std::vector<engine::Ref<GameMode>> gameModeList;

    template <class T>
    void GoTo();
    // The mode registered under exactly T; null (and an error log) when none.
    template <class T>
    T* GetGameMode() const;
    // True when the current mode is a T (subclasses count).
    template <class T>
    bool TryGetCurrentGameMode(T*& mode) const;

    GameMode* currentGameMode() const { return currentGameMode_.Get(); }

  protected:
    void Awake() override;

  private:
    void Switch(GameMode* mode);

    std::map<std::type_index, engine::Ref<GameMode>> gameModes_;
    engine::Ref<GameMode> currentGameMode_;
};

template <class T>
void GameModeController::GoTo() {
    auto it = gameModes_.find(typeid(T));
    if (it == gameModes_.end())
        return;
    if (GameMode* mode = it->second.Get())
        Switch(mode);
}

template <class T>
T* GameModeController::GetGameMode() const {
    auto it = gameModes_.find(typeid(T));
    if (it == gameModes_.end()) {
        engine::Log::Error(std::string("No game mode registered as ") + typeid(T).name());
        return nullptr;
    }
    return static_cast<T*>(it->second.Get());
}

template <class T>
bool GameModeController::TryGetCurrentGameMode(T*& mode) const {
    mode = dynamic_cast<T*>(currentGameMode_.Get());
    return mode != nullptr;
}

}  // namespace Tavrel::Base
