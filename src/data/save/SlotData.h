#pragma once
// The content of one build slot: the item being built and which of its parts are
// already placed.

#include <set>
#include <span>
#include <string>

#include "data/ids/GameIds.h"

struct SlotData {
    // An empty slot.
    SlotData() = default;
    // `placedParts` are positions in the item's part list; a position given twice is held once.
    SlotData(const ItemId& item, std::span<const int> placedParts);

    // An empty id for an empty slot.
    ItemId GetItemId() const;
    // The smallest part position not yet placed (the next part to build).
    int FirstPartIndexNotFound() const;

    friend bool operator==(const SlotData&, const SlotData&) = default;

    std::string itemId;
    std::set<int> parts;
};
