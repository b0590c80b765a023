#pragma once
// A game mode: a component that the controller enters and exits. Handlers
// added through the auto listeners are removed when the mode is left.

#include <vector>

#include "base/modes/AutoEventHandler.h"
#include "base/modes/IGameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tavrel::Base {

class GameModeController;

class GameMode : public engine::Component, public IGameMode {
  public:
    void Init(GameModeController* controller) override;
    // Enables the component, then activates its object.
    void OnEnter() override;
    // Removes the auto listeners, disables the component, deactivates its object.
    void OnExit() override;
    void OnReset() override {}

  protected:
    void AddAutoEventListener(EventSource event, engine::Handler<> handler);
    // Does nothing when an equal pair is already remembered.
    void AddUniqueAutoEventListener(EventSource event, engine::Handler<> handler);

    GameModeController* controller() const;

  private:
    void RemoveAllAutoEventListeners();

    engine::Ref<GameModeController> controller_;
    std::vector<AutoEventHandler> autoEventHandlers_;
};

}  // namespace Tavrel::Base
