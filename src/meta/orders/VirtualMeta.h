#pragma once
// A scratch copy of the build area and the house, made from the save, on which
// an order handler plays its picks forward one part at a time: a part fills the
// next missing position of its item, a completed item moves into the house. It
// never writes to the save and never touches the scene; it lives for one order.

#include <memory>
#include <unordered_set>

#include "data/ids/GameIds.h"
#include "meta/orders/VirtualBuildArea.h"
#include "meta/orders/VirtualHouse.h"

class ItemDB;
class SaveGameManager;

class VirtualMeta {
  public:
    VirtualMeta() = default;
    VirtualMeta(VirtualBuildArea build, VirtualHouse house);

    // The build area and the house as the save holds them; `itemDB` gives the
    // items' part counts.
    static VirtualMeta CreateInstanceFromSave(const SaveGameManager& save,
                                              std::shared_ptr<const ItemDB> itemDB);

    // Places the part; when that completes its item, the item joins the house
    // and its slot is freed.
    void AddPartToBuild(const ItemId& item, int partIndex);
    // The house's items together with those of every build slot (a new set).
    std::unordered_set<ItemId> AllItems() const;

    const VirtualBuildArea& Build() const { return build; }
    const VirtualHouse& House() const { return house; }

  private:
    VirtualBuildArea build;
    VirtualHouse house;
};
