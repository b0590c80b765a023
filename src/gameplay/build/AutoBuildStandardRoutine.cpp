#include "gameplay/build/AutoBuildStandardRoutine.h"

#include "engine/core/Transform.h"
#include "gameplay/level/Level.h"

engine::Routine AutoBuildStandardRoutine::ExecuteCo(AutoBuildStandardData standardData) {
    Item* item = standardData.item.Get();
    Level* level = standardData.level.Get();
    if (item != nullptr && level != nullptr)
        item->transform().SetParent(&level->transform(), true);
    co_return;
}
