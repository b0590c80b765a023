/*
 * Shows at most one button by switching each known button on or off against the wanted one. No
 * record of the visible button is kept; ShownAction reads it back from the objects' active state.
 */
#include "gameplay/build/BuildSlotUi.h"

#include "data/config/TavrelConfig.h"
#include "engine/core/Object.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "meta/screens/RewardVideo.h"
#include "gameplay/startup/CurrentConfig.h"
#include "publisher/AD.h"

void BuildSlotUi::Init(ItemBuildSlot* slot) {
    stashedAction_.Reset();
    buildSlot_ = engine::Ref<ItemBuildSlot>(slot);
    if (engine::Transform* hat = unlockHat.Get())
        hat->gameObject().SetActive(Kz::AD::IsVideoReady("mission_tkrb", true));
    // This list drives showing, hiding and stashing, so a button left out of it would never be
    // switched. Its Refs may be empty, and the loops skip those.
    actions_ = {actionSell, actionDiscard, actionPlacePart, actionUnlock};
    for (const auto& ref : actions_) {
        if (BuildSlotUiAction* action = ref.Get()) {
            action->SetListener([this](const std::shared_ptr<ItemBuildSlotEvent>& event) {
                OnActionTapped(event);
            });
        }
    }
}

// Null matches no button, which is how HideAllActions works; a wanted button that is not authored
// likewise leaves all the others hidden.
void BuildSlotUi::ShowActionButton(BuildSlotUiAction* actionButton) {
    for (const auto& ref : actions_) {
        if (BuildSlotUiAction* action = ref.Get())
            action->gameObject().SetActive(action == actionButton);
    }
}

void BuildSlotUi::ShowSell() {
    ShowActionButton(CurrentConfig().sellInBuild ? actionSell.Get() : actionDiscard.Get());
}

void BuildSlotUi::ShowUnlock() {
    ShowActionButton(actionUnlock.Get());
    if (BuildSlotUiAction* unlock = actionUnlock.Get())
        unlock->SetInteractable(RewardVideo::IsVideoReady());
}

void BuildSlotUi::ShowPlacePart() {
    ShowActionButton(actionPlacePart.Get());
}

void BuildSlotUi::HideAllActions() {
    ShowActionButton(nullptr);
}

BuildSlotUiAction* BuildSlotUi::ShownAction() const {
    for (const auto& ref : actions_) {
        BuildSlotUiAction* action = ref.Get();
        if (action != nullptr && action->gameObject().activeSelf())
            return action;
    }
    return nullptr;
}

void BuildSlotUi::StashAndHide() {
    // Must be read before hiding. With nothing visible it stashes null, and ShowStashedState then
    // shows nothing.
    stashedAction_ = engine::Ref<BuildSlotUiAction>(ShownAction());
    HideAllActions();
}

void BuildSlotUi::ShowStashedState() {
    ShowActionButton(stashedAction_.Get());
}

void BuildSlotUi::OnActionTapped(const std::shared_ptr<ItemBuildSlotEvent>& buildSlotEvent) {
    if (buildSlotEvent)
        buildSlotEvent->SetValue(buildSlot_);
}
