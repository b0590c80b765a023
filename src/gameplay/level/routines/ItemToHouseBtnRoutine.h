#pragma once
// A collected item flies into the house button of the build sub-panel: it
// leaves its build slot and is recorded as owned at once, then shrinks on its
// way to the point of the floor under the button and is gone; the button
// shows the new item.

#include <utility>

#include "data/items/Item.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/TavrelRoutine.h"

class Level;

struct ItemToHouseBtnData {
    ItemToHouseBtnData() = default;
    ItemToHouseBtnData(engine::Ref<Item> itemIn, engine::Ref<Level> levelIn)
        : item(std::move(itemIn)), level(std::move(levelIn)) {}

    // The finished item instance, taken out of its slot by the level.
    engine::Ref<Item> item;
    engine::Ref<Level> level;
};

class ItemToHouseBtnRoutine : public TavrelRoutine<ItemToHouseBtnData> {
  public:
    // The flight, in seconds of game time, and the scale it ends at.
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kEndScale = 0.1f;
    static constexpr float kAfterFlightSeconds = 0.2f;

    ItemToHouseBtnRoutine() = default;
    ItemToHouseBtnRoutine(const ItemToHouseBtnRoutine&) = default;

  protected:
    engine::Routine ExecuteCo(ItemToHouseBtnData data) override;
};
