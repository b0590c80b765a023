/*
 * Plays the item's show animation and the waiting part's flight side by side, sends the area off
 * screen and then completes the item. A slot filled up by the flight is only held by the area,
 * since the auto-built item is completed first.
 */
#include "gameplay/build/AutoBuildPlacePartRoutine.h"

#include "engine/core/Transform.h"
#include "gameplay/build/AutoBuildStandardRoutine.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "gameplay/level/Level.h"

engine::Routine AutoBuildPlacePartRoutine::ExecuteCo(AutoBuildPlacePartData data) {
    Item* item = data.autoBuildItem.Get();
    Level* level = data.level.Get();
    if (item == nullptr || level == nullptr)
        co_return;
    item->transform().SetParent(&level->transform(), true);
    co_await engine::WaitSeconds{0.3f};

    // Not awaited, so the flight starts at once; null keeps the area, and with it the slot, on
    // screen.
    if (Item* shown = data.autoBuildItem.Get())
        AutoBuildStandardRoutine::ShowItem(*shown, nullptr);
    if (ItemBuildArea* area = data.buildArea.Get()) {
        ItemBuildSlot* slot = nullptr;
        if (area->TryGetSlotForPart(area->CurrentPart(), slot)) {
            const engine::Ref<ItemBuildSlot> target(slot);
            co_await area->OnPlacePartTapped(target, true);
            // The area may have gone during the flight.
            if (ItemBuildArea* still = data.buildArea.Get())
                still->HoldCompletedItem(target.Get());
        }
    }
    co_await engine::WaitSeconds{0.2f};
    if (ItemBuildArea* area = data.buildArea.Get())
        area->TweenOff();
    co_await engine::WaitSeconds{0.1f};
    co_await AutoBuildStandardRoutine::CompleteItemCo(data.autoBuildItem);
}
