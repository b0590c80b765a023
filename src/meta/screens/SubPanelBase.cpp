/*
 * Shows and hides a panel part through its object's active flag, and binds button actions.
 */
#include "meta/screens/SubPanelBase.h"

#include <utility>

#include "engine/core/Object.h"
#include "meta/screens/TavrelButton.h"

void SubPanelBase::Show() {
    gameObject().SetActive(true);
}

void SubPanelBase::Hide() {
    gameObject().SetActive(false);
}

void SubPanelBase::SetListener(TavrelButton* button, engine::Handler<> action) {
    if (button == nullptr)
        return;
    // Clearing first makes a repeated call replace the action, not stack a second one.
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}
