#include "gameplay/build/AutoBuildPlacePartRoutine.h"

#include "engine/core/Transform.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "gameplay/level/Level.h"

engine::Routine AutoBuildPlacePartRoutine::ExecuteCo(AutoBuildPlacePartData data) {
    Item* item = data.autoBuildItem.Get();
    Level* level = data.level.Get();
    if (item != nullptr && level != nullptr)
        item->transform().SetParent(&level->transform(), true);
    if (ItemBuildArea* area = data.buildArea.Get()) {
        ItemBuildSlot* slot = nullptr;
        if (area->TryGetSlotForPart(area->CurrentPart(), slot))
            co_await area->OnPlacePartTapped(engine::Ref<ItemBuildSlot>(slot), true);
    }
    co_await engine::WaitSeconds{0.2f};
}
