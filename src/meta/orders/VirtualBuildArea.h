#pragma once
// The scratch build area: six slots without locks, so that the picks of one
// order can fill more slots than the player has opened.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "data/ids/GameIds.h"
#include "meta/orders/VirtualBuildSlot.h"

class ItemDB;
class SaveGameManager;

class VirtualBuildArea {
  public:
    static constexpr int kSlotCount = 6;

    // Where AddPart put the part: the slot's index, or -1 with a slot that
    // found no room (it is not in the area).
    struct PlacedPart {
        int index = -1;
        VirtualBuildSlot slot;
    };

    // Six free slots. The database gives new slots their part counts.
    explicit VirtualBuildArea(std::shared_ptr<const ItemDB> itemDB = nullptr);
    // Six free slots, then every saved slot k < 6 that names an item holds it
    // with the positions of the first saved slot of that item.
    VirtualBuildArea(const SaveGameManager& save, std::shared_ptr<const ItemDB> itemDB);

    // False for an index outside 0 to 5; otherwise a new slot of the item with
    // those positions replaces the slot at `index`.
    bool Set(int index, const ItemId& item, std::span<const int> partsFound);
    // A new slot of the item with position 0 goes into the first free slot;
    // false when none is free.
    bool Add(const ItemId& item);
    bool Add(const VirtualBuildSlot& slot);
    // As Add(item); `slot` is the new slot whether or not it found room.
    bool Add(const ItemId& item, VirtualBuildSlot& slot);
    // That place becomes a free slot; false for an index outside the area.
    bool RemoveSlot(int index);
    // Frees `slot` when it is one of this area's own slots (the same object).
    bool RemoveSlot(const VirtualBuildSlot& slot);

    // The first slot holding the item; null when none. Valid until the area changes.
    bool TryGetFirstVirtualBuildSlot(const ItemId& item, const VirtualBuildSlot*& slot) const;
    // The next position to build of the first slot holding the item; 0 when
    // no slot holds it.
    int GetPartNextPartIndex(const ItemId& item) const;
    // The first slot of the item whose next position is `partIndex` gets it;
    // without one, the item takes a new slot as Add(item, slot) does.
    PlacedPart AddPart(const ItemId& item, int partIndex);

    // The items of the occupied slots, in slot order (a new list).
    std::vector<ItemId> GetAllItems() const;
    int SlotsUsed() const;
    bool HasItemsInAllSlots() const { return SlotsUsed() == kSlotCount; }

    std::array<VirtualBuildSlot, kSlotCount> slots;

  private:
    int FirstFreeIndex() const;

    std::shared_ptr<const ItemDB> itemDB_;
};
