/*
 * Holds six build slots in memory, filled from a save or by later adds, so that parts can be
 * played forward without writing to the save. A slot counts as free exactly when its item is
 * empty, and removal empties a place instead of shifting the others, so an index keeps its
 * meaning. New items take the lowest free index, while a further part is matched to a slot by its
 * item and its next missing position. The item database held here gives each newly built slot its
 * part count.
 */
#include "meta/orders/VirtualBuildArea.h"

#include <algorithm>
#include <utility>

#include "data/db/ItemDB.h"
#include "data/save/SaveGameManager.h"

namespace {

constexpr int kFirstPart[] = {0};

}  // namespace

VirtualBuildArea::VirtualBuildArea(std::shared_ptr<const ItemDB> itemDB)
    : itemDB_(std::move(itemDB)) {}

VirtualBuildArea::VirtualBuildArea(const SaveGameManager& save,
                                   std::shared_ptr<const ItemDB> itemDB)
    : itemDB_(std::move(itemDB)) {
    const std::vector<ItemId> saved = save.GetRawItemsInBuildArea();
    // The double bound ignores saved entries past the sixth and leaves the remaining slots free
    // when the list is shorter. Positions are kept: an empty entry at 1 leaves slot 1 free, and
    // entry 2 still lands in slot 2.
    for (std::size_t k = 0; k < saved.size() && k < slots.size(); ++k) {
        const ItemId& item = saved[k];
        if (item.IsEmpty())
            continue;
        const std::shared_ptr<SlotData> first = save.GetBuildSlot(item);
        const std::vector<int> parts =
            first ? std::vector<int>(first->parts.begin(), first->parts.end()) : std::vector<int>{};
        Set(static_cast<int>(k), item, parts);
    }
}

bool VirtualBuildArea::Set(int index, const ItemId& item, std::span<const int> partsFound) {
    if (index < 0 || index >= kSlotCount)
        return false;
    // The whole slot is replaced, so positions and part count of the previous item cannot mix with
    // the new ones.
    slots[static_cast<std::size_t>(index)] = VirtualBuildSlot(item, partsFound, itemDB_.get());
    return true;
}

int VirtualBuildArea::FirstFreeIndex() const {
    for (int i = 0; i < kSlotCount; ++i) {
        if (slots[static_cast<std::size_t>(i)].IsFree())
            return i;
    }
    return -1;
}

bool VirtualBuildArea::Add(const ItemId& item) {
    VirtualBuildSlot slot;
    return Add(item, slot);
}

bool VirtualBuildArea::Add(const VirtualBuildSlot& slot) {
    const int index = FirstFreeIndex();
    if (index < 0)
        return false;
    slots[static_cast<std::size_t>(index)] = slot;
    return true;
}

bool VirtualBuildArea::Add(const ItemId& item, VirtualBuildSlot& slot) {
    slot = VirtualBuildSlot(item, kFirstPart, itemDB_.get());
    return Add(slot);
}

bool VirtualBuildArea::RemoveSlot(int index) {
    if (index < 0 || index >= kSlotCount)
        return false;
    slots[static_cast<std::size_t>(index)] = VirtualBuildSlot();
    return true;
}

bool VirtualBuildArea::RemoveSlot(const VirtualBuildSlot& slot) {
    for (int i = 0; i < kSlotCount; ++i) {
        // Compares addresses, not contents, because two slots may hold the same item. A copy, such
        // as the one in PlacedPart, is therefore not found.
        if (&slots[static_cast<std::size_t>(i)] == &slot)
            return RemoveSlot(i);
    }
    return false;
}

bool VirtualBuildArea::TryGetFirstVirtualBuildSlot(const ItemId& item,
                                                   const VirtualBuildSlot*& slot) const {
    slot = nullptr;
    // Free slots hold an empty item, so without this test an empty item would match the first free
    // slot.
    if (item.IsEmpty())
        return false;
    for (const VirtualBuildSlot& candidate : slots) {
        if (candidate.item == item) {
            slot = &candidate;
            return true;
        }
    }
    return false;
}

int VirtualBuildArea::GetPartNextPartIndex(const ItemId& item) const {
    const VirtualBuildSlot* slot = nullptr;
    return TryGetFirstVirtualBuildSlot(item, slot) ? slot->FirstPartIndexNotFound() : 0;
}

VirtualBuildArea::PlacedPart VirtualBuildArea::AddPart(const ItemId& item, int partIndex) {
    PlacedPart placed;
    if (item.IsEmpty())
        return placed;
    for (int i = 0; i < kSlotCount; ++i) {
        VirtualBuildSlot& slot = slots[static_cast<std::size_t>(i)];
        // With positions {0, 1} placed, the slot accepts only part 2. If partIndex is 1 or 3 the
        // search moves on, which lets several copies of one item progress separately.
        if (slot.item == item && slot.FirstPartIndexNotFound() == partIndex) {
            slot.partsFound.insert(partIndex);
            placed.index = i;
            // Copied after the insert, so that the caller's IsComplete test counts the new part.
            placed.slot = slot;
            return placed;
        }
    }
    // A new copy of the item always starts at its first part.
    placed.slot = VirtualBuildSlot(item, kFirstPart, itemDB_.get());
    placed.index = FirstFreeIndex();
    if (placed.index >= 0)
        slots[static_cast<std::size_t>(placed.index)] = placed.slot;
    return placed;
}

std::vector<ItemId> VirtualBuildArea::GetAllItems() const {
    std::vector<ItemId> items;
    for (const VirtualBuildSlot& slot : slots) {
        if (!slot.IsFree())
            items.push_back(slot.item);
    }
    return items;
}

int VirtualBuildArea::SlotsUsed() const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(),
                                          [](const VirtualBuildSlot& s) { return !s.IsFree(); }));
}
