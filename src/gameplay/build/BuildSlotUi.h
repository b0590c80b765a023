#pragma once
// The action widget of one build slot: at most one of four buttons (sell,
// discard, place part, unlock), glued to the slot on screen by the overlay.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "gameplay/build/BuildSlotUiAction.h"
#include "gameplay/build/ItemBuildSlotEvent.h"

class ItemBuildSlot;

class BuildSlotUi : public engine::Component {
  public:
    BuildSlotUi() = default;
    BuildSlotUi(const BuildSlotUi&) = default;

    // Serves `slot`: the unlock decoration follows the "mission_tkrb" video's
    // readiness now, and every button reports to this widget.
    void Init(ItemBuildSlot* slot);
    // Exactly that button shown (none: all hidden).
    void ShowActionButton(BuildSlotUiAction* actionButton);
    // Sell when the switch sellInBuild is on, else discard.
    void ShowSell();
    // Unlock, interactable exactly when a video can be offered.
    void ShowUnlock();
    void ShowPlacePart();
    void HideAllActions();
    // Remembers the visible button, then hides all.
    void StashAndHide();
    void ShowStashedState();
    // Sets the event to this widget's slot.
    void OnActionTapped(const std::shared_ptr<ItemBuildSlotEvent>& buildSlotEvent);

    ItemBuildSlot* BuildSlot() const { return buildSlot_.Get(); }
    // The button shown now, or null.
    BuildSlotUiAction* ShownAction() const;

    // --- authored
    engine::Ref<BuildSlotUiAction> actionSell;
    engine::Ref<BuildSlotUiAction> actionDiscard;
    engine::Ref<BuildSlotUiAction> actionPlacePart;
    engine::Ref<BuildSlotUiAction> actionUnlock;
    engine::Ref<engine::Transform> unlockHat;

  private:
    engine::Ref<ItemBuildSlot> buildSlot_;
    std::vector<engine::Ref<BuildSlotUiAction>> actions_;
    engine::Ref<BuildSlotUiAction> stashedAction_;
};
