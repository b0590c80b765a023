/*
 * Builds a slot from an item and its placed positions, and finds the next gap in them.
 */
#include "meta/orders/VirtualBuildSlot.h"

#include <utility>

#include "data/db/ItemDB.h"

VirtualBuildSlot::VirtualBuildSlot(ItemId item_, std::span<const int> partsFound_,
                                   const ItemDB* itemDB)
    : item(std::move(item_)), partsFound(partsFound_.begin(), partsFound_.end()) {
    Item* fab = nullptr;
    if (itemDB != nullptr && itemDB->TryGetItemFab(item, fab))
        fullPartsCount = fab->Count();
}

int VirtualBuildSlot::FirstPartIndexNotFound() const {
    int index = 0;
    // Positions {0, 1, 3} give 2, the first gap, and an empty set gives 0.
    while (partsFound.contains(index))
        ++index;
    return index;
}
