#include "data/save/SlotData.h"

SlotData::SlotData(const ItemId& item, std::span<const int> placedParts)
    : itemId(item.Id()), parts(placedParts.begin(), placedParts.end()) {}

ItemId SlotData::GetItemId() const {
    return ItemId(itemId);
}

int SlotData::FirstPartIndexNotFound() const {
    // `parts` is ascending; the run of positions 0, 1, 2, ... at its front ends at the gap.
    int expected = 0;
    for (const int position : parts) {
        if (position != expected)
            break;
        ++expected;
    }
    return expected;
}
