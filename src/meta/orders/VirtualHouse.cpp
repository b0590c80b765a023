/*
 * Fills the sets of open rooms and owned items from lists, which drops duplicates; the save
 * constructor delegates to the list one.
 */
#include "meta/orders/VirtualHouse.h"

#include "data/save/SaveGameManager.h"

VirtualHouse::VirtualHouse(const std::vector<RoomId>& roomsOpen,
                           const std::vector<ItemId>& itemsOwned)
    : rooms(roomsOpen.begin(), roomsOpen.end()), items(itemsOwned.begin(), itemsOwned.end()) {}

VirtualHouse::VirtualHouse(const SaveGameManager& save)
    : VirtualHouse(save.GetOpenRooms(), save.GetOwnedItems()) {}
