#pragma once
// One build slot of the scratch copy that order handlers play their picks on:
// the item being built and which of its part positions are already placed.

#include <set>
#include <span>

#include "data/ids/GameIds.h"

class ItemDB;

class VirtualBuildSlot {
  public:
    // A free slot: no item, no parts, count 0.
    VirtualBuildSlot() = default;
    // The item with those positions; the part count comes from the item's
    // template in `itemDB` (read during the call only), 0 when the database
    // does not hold the item or there is no database.
    VirtualBuildSlot(ItemId item, std::span<const int> partsFound, const ItemDB* itemDB);

    bool IsFree() const { return item.IsEmpty(); }
    // The smallest position not yet placed: the next part to build.
    int FirstPartIndexNotFound() const;
    // Every part placed, as the real build area counts a done slot; an item of
    // unknown part count never completes.
    bool IsComplete() const {
        return fullPartsCount > 0 && static_cast<int>(partsFound.size()) >= fullPartsCount;
    }

    ItemId item;
    std::set<int> partsFound;
    int fullPartsCount = 0;
};
