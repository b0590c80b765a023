/*
 * Plays parts onto scratch copies of the build area and house, moving an item from one to the
 * other once it is complete.
 */
#include "meta/orders/VirtualMeta.h"

#include <utility>

#include "data/save/SaveGameManager.h"

VirtualMeta::VirtualMeta(VirtualBuildArea build_, VirtualHouse house_)
    : build(std::move(build_)), house(std::move(house_)) {}

VirtualMeta VirtualMeta::CreateInstanceFromSave(const SaveGameManager& save,
                                                std::shared_ptr<const ItemDB> itemDB) {
    return VirtualMeta(VirtualBuildArea(save, std::move(itemDB)), VirtualHouse(save));
}

void VirtualMeta::AddPartToBuild(const ItemId& item, int partIndex) {
    const VirtualBuildArea::PlacedPart placed = build.AddPart(item, partIndex);
    if (!placed.slot.IsComplete())
        return;
    // A one-part item can complete without finding a free slot. It still joins the house, and
    // RemoveSlot(-1) then changes nothing.
    house.AddItem(item);
    build.RemoveSlot(placed.index);
}

std::unordered_set<ItemId> VirtualMeta::AllItems() const {
    std::unordered_set<ItemId> all = house.Items();
    for (const ItemId& item : build.GetAllItems())
        all.insert(item);
    return all;
}
