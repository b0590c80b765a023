#pragma once
// A collected item goes into the house at once: the fade to its room, then
// the item leaves its build slot, is recorded as owned and flies to its place.
// The player leaves the house with its back button.
//
// Without a house to fly to, the item is still recorded as owned, its slot is
// cleared and the level loop goes on.

#include <utility>

#include "data/items/Item.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/TavrelRoutine.h"

class Level;
class LevelMode;

struct ItemToHouseData {
    ItemToHouseData() = default;
    ItemToHouseData(engine::Ref<Item> itemIn, engine::Ref<Level> levelIn,
                    engine::Ref<LevelMode> levelModeIn)
        : item(std::move(itemIn)), level(std::move(levelIn)), levelMode(std::move(levelModeIn)) {}

    // The finished item instance, taken out of its slot by the level.
    engine::Ref<Item> item;
    engine::Ref<Level> level;
    engine::Ref<LevelMode> levelMode;
};

class ItemToHouseRoutine : public TavrelRoutine<ItemToHouseData> {
  public:
    // The pause in the house before the item flies in, in seconds of game time.
    static constexpr float kBeforePlaceSeconds = 0.3f;

    ItemToHouseRoutine() = default;
    ItemToHouseRoutine(const ItemToHouseRoutine&) = default;

  protected:
    engine::Routine ExecuteCo(ItemToHouseData data) override;
};
