#pragma once
// The overlay over the build area: one action widget per build slot, kept
// every frame over the slot's place on the screen.

#include <span>
#include <utility>
#include <vector>

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "gameplay/build/BuildSlotUi.h"
#include "gameplay/build/ItemBuildSlot.h"

class BuildOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(BuildOverlay, "BuildOverlay");

    BuildOverlay() = default;
    BuildOverlay(const BuildOverlay&) = default;

    // A widget for every slot that has none yet; repeated calls are harmless.
    void Init(std::span<const engine::Ref<ItemBuildSlot>> slots);
    void UpdatePositions();
    // Where the interface shows what the main camera sees at a world point.
    engine::Vector3 WorldMainCamToWolrdUICam(const engine::Vector3& worldMainPosition) const;

    void StashAndHideAllActions();
    void ShowStashedStateAllActions();
    void HideAllActionButtons();
    void HideActionButtons(ItemBuildSlot* slot);
    void ShowActionSell(ItemBuildSlot* slot);
    void ShowActionUnlock(ItemBuildSlot* slot);
    void ShowActionPlacePart(ItemBuildSlot* slot);

    // The slot's widget, or null.
    BuildSlotUi* SlotUi(const ItemBuildSlot* slot) const;

    // Authored: the widget template.
    engine::Ref<BuildSlotUi> slotUiFab;

  protected:
    void Update() override { UpdatePositions(); }

  private:
    std::vector<std::pair<engine::Ref<ItemBuildSlot>, engine::Ref<BuildSlotUi>>> slotUis_;
};
