/*
 * Switches a mode's component and object on and off and ties event subscriptions to the mode's
 * stay. The two Add methods remember each event and handler as a pair, and OnExit walks those
 * pairs to unsubscribe. A subclass that overrides OnExit must call this one to keep that cleanup.
 */
#include "base/modes/GameMode.h"

#include <algorithm>

#include "base/modes/GameModeController.h"
#include "engine/core/Object.h"

namespace Tavrel::Base {

void GameMode::Init(GameModeController* controller) {
    controller_ = engine::Ref<GameModeController>(controller);
    autoEventHandlers_.clear();  // dropped, not unsubscribed
}

void GameMode::OnEnter() {
    SetEnabled(true);
    gameObject().SetActive(true);
}

void GameMode::OnExit() {
    RemoveAllAutoEventListeners();
    SetEnabled(false);
    gameObject().SetActive(false);
}

GameModeController* GameMode::controller() const {
    return controller_.Get();
}

void GameMode::AddAutoEventListener(EventSource event, engine::Handler<> handler) {
    // Remembered even when the event's owner is already gone: Get then gives null both here and on
    // removal, so the pair has no effect.
    autoEventHandlers_.push_back({event, handler});
    if (engine::Event<>* e = event.Get())
        e->AddListener(handler);
}

void GameMode::AddUniqueAutoEventListener(EventSource event, engine::Handler<> handler) {
    const AutoEventHandler pair{event, handler};
    if (std::find(autoEventHandlers_.begin(), autoEventHandlers_.end(), pair) !=
        autoEventHandlers_.end()) {
        return;
    }
    AddAutoEventListener(event, handler);
}

void GameMode::RemoveAllAutoEventListeners() {
    for (const auto& pair : autoEventHandlers_) {
        if (engine::Event<>* e = pair.moxelEvent.Get())
            e->RemoveListener(pair.moxelAction);
    }
    autoEventHandlers_.clear();
}

}  // namespace Tavrel::Base
