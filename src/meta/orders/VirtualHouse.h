#pragma once
// The scratch house: the open rooms and the owned items, so that an item the
// picks of one order complete counts as owned for the later picks.

#include <unordered_set>
#include <vector>

#include "data/ids/GameIds.h"

class SaveGameManager;

class VirtualHouse {
  public:
    VirtualHouse() = default;
    VirtualHouse(const std::vector<RoomId>& roomsOpen, const std::vector<ItemId>& itemsOwned);
    // The save's open rooms and owned items.
    explicit VirtualHouse(const SaveGameManager& save);

    const std::unordered_set<RoomId>& Rooms() const { return rooms; }
    const std::unordered_set<ItemId>& Items() const { return items; }
    bool HasItem(const ItemId& item) const { return items.contains(item); }
    void AddItem(const ItemId& item) { items.insert(item); }

  private:
    std::unordered_set<RoomId> rooms;
    std::unordered_set<ItemId> items;
};
