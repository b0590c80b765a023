/*
 * Keeps a list of slot and widget pairs and passes requests on to the right widget. Init fills the
 * list by cloning the template, and the other methods walk it, either for all pairs or through
 * SlotUi for one slot. The Refs in the list can go dead, so they are checked at each use and
 * skipped when empty; entries are not removed here.
 */
#include "gameplay/build/BuildOverlay.h"

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "meta/screens/UiWorldPoint.h"

void BuildOverlay::Init(std::span<const engine::Ref<ItemBuildSlot>> slots) {
    const BuildSlotUi* fab = slotUiFab.Get();
    for (const auto& ref : slots) {
        ItemBuildSlot* slot = ref.Get();
        // Without a template no widget is made. The SlotUi check keeps one widget per slot, which
        // matters because the build area calls Init each time it shows its interface.
        if (slot == nullptr || SlotUi(slot) != nullptr || fab == nullptr)
            continue;
        engine::Object* copy = gameObject().world().Instantiate(
            fab->gameObject(), &gameObject(), transform().position(), transform().rotation());
        auto* widget = copy != nullptr ? copy->GetComponent<BuildSlotUi>() : nullptr;
        if (widget == nullptr)
            continue;
        widget->Init(slot);
        slotUis_.emplace_back(ref, engine::Ref<BuildSlotUi>(widget));
    }
    // The clones start at the overlay's own position, so they are moved over their slots now and
    // not only at the next Update.
    UpdatePositions();
}

BuildSlotUi* BuildOverlay::SlotUi(const ItemBuildSlot* slot) const {
    // An entry whose slot is gone also yields null and would otherwise match a null argument.
    if (slot == nullptr)
        return nullptr;
    for (const auto& [slotRef, widget] : slotUis_) {
        if (slotRef.Get() == slot)
            return widget.Get();
    }
    return nullptr;
}

engine::Vector3 BuildOverlay::WorldMainCamToWolrdUICam(
    const engine::Vector3& worldMainPosition) const {
    return UiWorldPoint(worldMainPosition, engine::Camera::main());
}

void BuildOverlay::UpdatePositions() {
    for (const auto& [slotRef, widgetRef] : slotUis_) {
        const ItemBuildSlot* slot = slotRef.Get();
        BuildSlotUi* widget = widgetRef.Get();
        if (slot != nullptr && widget != nullptr)
            widget->transform().SetPosition(WorldMainCamToWolrdUICam(slot->transform().position()));
    }
}

void BuildOverlay::StashAndHideAllActions() {
    for (const auto& entry : slotUis_) {
        if (BuildSlotUi* widget = entry.second.Get())
            widget->StashAndHide();
    }
}

void BuildOverlay::ShowStashedStateAllActions() {
    for (const auto& entry : slotUis_) {
        if (BuildSlotUi* widget = entry.second.Get())
            widget->ShowStashedState();
    }
}

void BuildOverlay::HideAllActionButtons() {
    for (const auto& entry : slotUis_) {
        if (BuildSlotUi* widget = entry.second.Get())
            widget->HideAllActions();
    }
}

void BuildOverlay::HideActionButtons(ItemBuildSlot* slot) {
    if (BuildSlotUi* widget = SlotUi(slot))
        widget->HideAllActions();
}

void BuildOverlay::ShowActionSell(ItemBuildSlot* slot) {
    if (BuildSlotUi* widget = SlotUi(slot))
        widget->ShowSell();
}

void BuildOverlay::ShowActionUnlock(ItemBuildSlot* slot) {
    if (BuildSlotUi* widget = SlotUi(slot))
        widget->ShowUnlock();
}

void BuildOverlay::ShowActionPlacePart(ItemBuildSlot* slot) {
    if (BuildSlotUi* widget = SlotUi(slot))
        widget->ShowPlacePart();
}
