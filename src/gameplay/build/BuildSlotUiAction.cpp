/*
 * Binds a button to its event, looking the button up on first use so that callers need no Init of
 * their own.
 */
#include "gameplay/build/BuildSlotUiAction.h"

#include <utility>

void BuildSlotUiAction::Init() {
    if (initialized_)
        return;
    button_ = engine::Ref<TavrelButton>(GetComponent<TavrelButton>());
    initialized_ = true;
}

void BuildSlotUiAction::SetListener(TapHandler tapHandler) {
    Init();
    TavrelButton* button = button_.Get();
    if (button == nullptr)
        return;
    // Old listeners go first, so binding again does not make one tap report twice.
    button->RemoveAllListeners();
    button->AddListener(engine::Handler<>(
        this, [this, handler = std::move(tapHandler)] { handler(buildSlotEvent); }));
}

void BuildSlotUiAction::SetInteractable(bool interactable) {
    Init();
    if (TavrelButton* button = button_.Get())
        button->SetInteractable(interactable);
}
