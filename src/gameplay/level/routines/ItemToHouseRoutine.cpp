/*
 * Carries a finished item from the level into its room in the house, in one coroutine that fades
 * over, waits briefly and hands the item to the house. Once the item has been found at the start,
 * it is recorded through KeepItem exactly once, whichever way the run ends. The level, mode and
 * item can go away during the waits, so they are read again through their Refs afterwards.
 */
#include "gameplay/level/routines/ItemToHouseRoutine.h"

#include <string>

#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/level/routines/RoutineSteps.h"
#include "gameplay/level/routines/TransitionToHouseRoutine.h"
#include "meta/house/House.h"
#include "meta/screens/HouseOverlay.h"

namespace {

// The item leaves its build slot and is owned from now on.
void KeepItem(const ItemToHouseData& data, const ItemId& id) {
    Level* level = data.level.Get();
    // A missing level does not stop the item from being saved, and a missing save does not stop
    // the slot from being cleared.
    if (ItemBuildArea* area = level != nullptr ? level->BuildArea() : nullptr)
        area->RemoveFullItem(id);
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->AddItem(id);
}

}  // namespace

engine::Routine ItemToHouseRoutine::ExecuteCo(ItemToHouseData data) {
    RoutineSteps::HideItemCompleteOverlay();
    LevelMode* mode = data.levelMode.Get();
    Item* item = data.item.Get();
    if (item == nullptr) {
        RoutineSteps::ReturnToLoop(mode,
                                   "ItemToHouseRoutine: the item is gone before it could fly");
        co_return;
    }
    // Copied before the first wait, so saving and logging still work when the item instance is
    // gone after the fade.
    const ItemId id = item->Id();
    House* house = mode != nullptr ? mode->GetHouse() : nullptr;
    if (house == nullptr) {
        KeepItem(data, id);
        gameObject().world().Destroy(&item->gameObject());
        RoutineSteps::ReturnToLoop(mode, "ItemToHouseRoutine: no house to place '" + id.Id() +
                                             "' in; it is kept as owned");
        co_return;
    }

    // The house was read through the mode, so a house found here means that the mode is not null
    // either.
    const engine::Ref<TransitionToHouseRoutine> fade(
        mode->TransitionToHouse(false, false, house->FindRoomId(id)));
    engine::WaitWhile fading = RoutineSteps::WhileRunning(fade);
    co_await fading;
    co_await engine::WaitSeconds{kBeforePlaceSeconds};

    // Recorded before checking what survived the waits, so that each way out below leaves the item
    // owned.
    KeepItem(data, id);
    mode = data.levelMode.Get();
    house = mode != nullptr ? mode->GetHouse() : nullptr;
    item = data.item.Get();
    if (house != nullptr && house->gameObject().activeInHierarchy() && item != nullptr) {
        // The house shows its back button once the item is in place.
        house->PlaceItem(*item);
        co_return;
    }
    // An item still alive here has no open house to fly to, so its instance goes; the ownership is
    // already saved.
    if (item != nullptr)
        gameObject().world().Destroy(&item->gameObject());
    if (house != nullptr && house->gameObject().activeInHierarchy()) {
        engine::Log::Warning("ItemToHouseRoutine: '" + id.Id() +
                             "' is gone before it reached its room; it is kept as owned");
        house->AllowScroll(true);
        if (HouseOverlay* overlay = house->ShowOverlay())
            overlay->ShowBackBtn(true);
        co_return;
    }
    RoutineSteps::ReturnToLoop(mode, "ItemToHouseRoutine: the house did not open for '" + id.Id() +
                                         "'; it is kept as owned");
}
