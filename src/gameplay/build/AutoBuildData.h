#pragma once
// What the build area hands to the auto-build routines.

#include <utility>

#include "data/items/Item.h"
#include "data/items/ItemPart.h"
#include "engine/core/Ref.h"

class ItemBuildArea;
class Level;

// No freed part waits: the slot's item is finished on its own.
struct AutoBuildStandardData {
    AutoBuildStandardData() = default;
    AutoBuildStandardData(engine::Ref<Item> itemIn, engine::Ref<Level> levelIn,
                          engine::Ref<ItemBuildArea> buildAreaIn)
        : item(std::move(itemIn)), level(std::move(levelIn)), buildArea(std::move(buildAreaIn)) {}

    engine::Ref<Item> item;
    engine::Ref<Level> level;
    engine::Ref<ItemBuildArea> buildArea;
};

// A freed part waits for a slot: the emptied slot takes it.
struct AutoBuildPlacePartData {
    AutoBuildPlacePartData() = default;
    AutoBuildPlacePartData(engine::Ref<ItemPart> partToPlaceIn, engine::Ref<Item> autoBuildItemIn,
                           engine::Ref<Level> levelIn, engine::Ref<ItemBuildArea> buildAreaIn)
        : partToPlace(std::move(partToPlaceIn)),
          autoBuildItem(std::move(autoBuildItemIn)),
          level(std::move(levelIn)),
          buildArea(std::move(buildAreaIn)) {}

    engine::Ref<ItemPart> partToPlace;  // carried; the area places its own current part
    engine::Ref<Item> autoBuildItem;
    engine::Ref<Level> level;
    engine::Ref<ItemBuildArea> buildArea;
};
