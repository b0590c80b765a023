/*
 * Builds the lookup tables for items, parts and rooms from the house template and the special
 * items, then answers queries by joining those tables with the save. Init fills the tables in
 * dependent steps: rooms first, then the flat item lists, then the part tables that are read from
 * those lists. Progress is never cached here; each query asks the save again, so a newly opened
 * room or a newly owned item shows at once. Most list queries select room entries, flatten them to
 * items and reduce those to ids, keeping house order.
 */
#include "data/db/ItemDB.h"

#include <algorithm>
#include <string>

#include "base/util/ListExtensions.h"
#include "data/save/SaveGameManager.h"
#include "engine/log/Log.h"

namespace {

// Progress questions read the running game's save; without one the game is
// as new (the singleton logs the miss).
const SaveGameManager* Save() {
    return SaveGameManager::Instance();
}

bool IsOpen(const SaveGameManager* save, const RoomId& room) {
    return save != nullptr && save->IsRoomOpen(room);
}

bool IsOwned(const SaveGameManager* save, const ItemId& item) {
    return save != nullptr && save->HasItemInHouse(item);
}

// Empty references are skipped, so the result can be shorter than the input; the order is kept.
std::vector<ItemId> IdsOf(const std::vector<engine::Ref<Item>>& items) {
    std::vector<ItemId> ids;
    ids.reserve(items.size());
    for (const auto& item : items) {
        if (item)
            ids.push_back(item->Id());
    }
    return ids;
}

std::vector<ItemId> IdsOf(const std::vector<engine::Ref<Item>>& items,
                          const std::shared_ptr<ItemRarity>& rarity) {
    std::vector<ItemId> ids;
    for (const auto& item : items) {
        // Rarities are compared by pointer: an item matches only when it shares the very same
        // rarity object, and a null rarity selects the items that have none.
        if (item && item->Rarity() == rarity)
            ids.push_back(item->Id());
    }
    return ids;
}

std::vector<engine::Ref<Item>> ItemsOf(const std::vector<const ItemDB::RoomItems*>& entries) {
    std::vector<engine::Ref<Item>> items;
    for (const ItemDB::RoomItems* entry : entries) {
        items.insert(items.end(), entry->items.begin(), entry->items.end());
    }
    return items;
}

}  // namespace

void ItemDB::Init() {
    // Set before the work starts, so it is also true after an early return below, and GetItemPart
    // does not run Init again in that case.
    initialised_ = true;
    roomIdsToItems_.clear();
    roomIndex_.clear();
    itemIdsToRoomIds_.clear();
    houseItems_.clear();
    allItems_.clear();
    itemIdToPartIds_.clear();
    itemParts_.clear();
    partIdToItem_.clear();
    partIds_.clear();

    House* houseFab = house.Get();
    if (houseFab == nullptr) {
        engine::Log::Error("ItemDB has no house template; the house has no rooms");
    } else {
        houseFab->InitAsFab();
        for (const auto& roomRef : houseFab->Rooms()) {
            Room& room = *roomRef;
            // Stopping here or at a repeated item id leaves the rooms read so far in the room
            // tables, while houseItems_, allItems_ and the part tables stay empty.
            if (roomIndex_.contains(room.Id())) {
                engine::Log::Error("ItemDB: the room id " + room.Id().Id() +
                                   " occurs twice in the house; the item tables are not built");
                return;
            }
            // The size before the push is the place the entry is about to take, 0 for the first
            // room, so this line must stay ahead of the push_back. An index stays valid when the
            // vector grows, where a pointer would not.
            roomIndex_.emplace(room.Id(), roomIdsToItems_.size());
            roomIdsToItems_.push_back({room.Id(), room.Items()});
            for (const auto& item : room.Items()) {
                if (!itemIdsToRoomIds_.emplace(item->Id(), room.Id()).second) {
                    engine::Log::Error("ItemDB: the item id " + item->Id().Id() +
                                       " occurs twice in the house; the item tables are not built");
                    return;
                }
            }
        }
    }
    for (const auto& entry : roomIdsToItems_) {
        houseItems_.insert(houseItems_.end(), entry.items.begin(), entry.items.end());
    }

    // Special items enter allItems_ but neither houseItems_ nor itemIdsToRoomIds_. Having no room
    // is what later makes CompleteItemAction sell them and IsPartOfHouseItem answer false.
    for (const engine::Ref<Item>* specialItem :
         {&itemCoinGemsFab, &itemWrenchFab, &itemBombFab, &itemPetFab}) {
        if (Item* item = specialItem->Get()) {
            item->InitAsFab(nullptr);
            allItems_.push_back(*specialItem);
        } else {
            engine::Log::Warning("ItemDB is missing a special item; boxes cannot hold it");
        }
    }
    allItems_.insert(allItems_.end(), houseItems_.begin(), houseItems_.end());

    if (houseFab != nullptr && !houseFab->Rooms().empty()) {
        if (SaveGameManager* save = SaveGameManager::Instance()) {
            save->AddRoom(houseFab->Rooms().front()->Id());
        }
    }

    // Runs over special items first, so they win when a part id is also used by a house item.
    for (const auto& itemRef : allItems_) {
        Item& item = *itemRef;
        std::vector<std::string> ids;
        for (ItemPart* part : item.gameObject().GetComponentsInChildren<ItemPart>(true)) {
            ids.push_back(part->Id());
            // Only the first item to bring a part id becomes its owner, and partIds_ gets the id
            // once, which keeps the random draw even. If one item has parts p1 and p2 and the next
            // has p2 and p3, p2 belongs to the first, yet the second item's own list still reads
            // p2, p3.
            if (itemParts_.emplace(part->Id(), engine::Ref<ItemPart>(part)).second) {
                partIdToItem_.emplace(part->Id(), itemRef);
                partIds_.push_back(part->Id());
            }
        }
        itemIdToPartIds_[item.Id()] = std::move(ids);
    }
}

bool ItemDB::TryGetItemFab(const ItemId& itemId, Item*& item) const {
    // Scans the full list, so special items are found as well as house items.
    for (const auto& candidate : allItems_) {
        if (candidate && candidate->Id() == itemId) {
            item = candidate.Get();
            return true;
        }
    }
    // The out parameter is written on a miss too, so a caller never keeps an old pointer.
    item = nullptr;
    return false;
}

bool ItemDB::TryGetItemPart(const std::string& id, ItemPart*& part) const {
    part = id.empty() ? nullptr : GetItemPart(id);
    return part != nullptr;
}

ItemPart* ItemDB::GetItemPart(const std::string& id) const {
    const auto found = itemParts_.find(id);
    return found != itemParts_.end() ? found->second.Get() : nullptr;
}

ItemPart* ItemDB::GetItemPart(const ItemId& itemId, int partIndex) {
    // This late set-up is the reason the method is not const, unlike the other lookups.
    if (!initialised_)
        Init();
    const auto found = itemIdToPartIds_.find(itemId);
    if (found == itemIdToPartIds_.end()) {
        engine::Log::Warning("ItemDB.GetItemPart: no item " + itemId.Id() +
                             "; no part is given. Ask for the parts of a house item.");
        return nullptr;
    }
    if (found->second.empty()) {
        engine::Log::Warning("ItemDB.GetItemPart: the item " + itemId.Id() +
                             " has no parts; no part is given");
        return nullptr;
    }
    // Kept as a signed int because a negative position mixed with an unsigned size would turn into
    // a huge number. With three parts, position 4 gives 1; position -1 leaves remainder -1, and
    // adding 3 gives 2, the last part.
    const int count = static_cast<int>(found->second.size());
    if (partIndex < 0) {
        engine::Log::Warning("ItemDB.GetItemPart: the position " + std::to_string(partIndex) +
                             " of " + itemId.Id() + " is negative; counting from the end");
    }
    // Kept in range for negative positions too.
    const int index = ((partIndex % count) + count) % count;
    return GetItemPart(found->second[static_cast<std::size_t>(index)]);
}

bool ItemDB::TryGetItemFromPartId(const std::string& partId, Item*& item) const {
    const auto found = partIdToItem_.find(partId);
    item = found != partIdToItem_.end() ? found->second.Get() : nullptr;
    return item != nullptr;
}

bool ItemDB::TryGetItemFabFromPart(const ItemPart& part, Item*& item) const {
    return TryGetItemFromPartId(part.Id(), item);
}

bool ItemDB::TryGetRarity(const ItemPart& part, std::shared_ptr<ItemRarity>& rarity) const {
    Item* item = nullptr;
    if (!TryGetItemFabFromPart(part, item)) {
        rarity = nullptr;
        return false;
    }
    rarity = item->Rarity();
    // True says that an owning item was found, not that it has a rarity set.
    return true;
}

bool ItemDB::IsPartOfHouseItem(const std::string& partId) const {
    Item* item = nullptr;
    if (partId.empty() || !TryGetItemFromPartId(partId, item))
        return false;
    // A special item's part does have an owner, but that owner has no room, so the answer is
    // false.
    return itemIdsToRoomIds_.contains(item->Id());
}

std::vector<std::string> ItemDB::GetPartsList(const ItemId& itemId) const {
    Item* item = nullptr;
    if (!TryGetItemFab(itemId, item))
        return {};
    // Asks the item itself, since the lists in itemIdToPartIds_ hold inactive parts as well.
    return item->GetPartIds();
}

std::vector<RoomId> ItemDB::GetOpenRooms() const {
    const SaveGameManager* save = Save();
    return save != nullptr ? save->GetOpenRooms() : std::vector<RoomId>{};
}

std::vector<ItemId> ItemDB::GetAllOwnedItems() const {
    const SaveGameManager* save = Save();
    return save != nullptr ? save->GetOwnedItems() : std::vector<ItemId>{};
}

bool ItemDB::IsRoomActive(const RoomItems& entry) const {
    const SaveGameManager* save = Save();
    if (!IsOpen(save, entry.room))
        return false;
    // A room without items is never active, because any_of over an empty range is false.
    return std::any_of(entry.items.begin(), entry.items.end(), [&](const engine::Ref<Item>& item) {
        return item && !IsOwned(save, item->Id());
    });
}

const ItemDB::RoomItems* ItemDB::FindRoom(const RoomId& room) const {
    const auto found = roomIndex_.find(room);
    return found != roomIndex_.end() ? &roomIdsToItems_[found->second] : nullptr;
}

std::vector<const ItemDB::RoomItems*> ItemDB::GetActiveRoomsAndItems() const {
    std::vector<const RoomItems*> entries;
    for (const auto& entry : roomIdsToItems_) {
        if (IsRoomActive(entry))
            entries.push_back(&entry);
    }
    return entries;
}

std::vector<const ItemDB::RoomItems*> ItemDB::GetOpenRoomsAndItems() const {
    const SaveGameManager* save = Save();
    std::vector<const RoomItems*> entries;
    for (const auto& entry : roomIdsToItems_) {
        if (IsOpen(save, entry.room))
            entries.push_back(&entry);
    }
    return entries;
}

std::vector<RoomId> ItemDB::GetActiveRooms() const {
    std::vector<RoomId> rooms;
    for (const RoomItems* entry : GetActiveRoomsAndItems())
        rooms.push_back(entry->room);
    return rooms;
}

std::vector<RoomId> ItemDB::GetActiveRoomsOnlyCommonAndRare() const {
    const SaveGameManager* save = Save();
    std::vector<RoomId> rooms;
    // Walks the save's list rather than the table, which gives the order of opening. A saved room
    // that the house does not hold is skipped.
    for (const RoomId& room : GetOpenRooms()) {
        const RoomItems* entry = FindRoom(room);
        if (entry == nullptr)
            continue;
        const bool wanted = std::any_of(
            entry->items.begin(), entry->items.end(), [&](const engine::Ref<Item>& item) {
                // An open room whose only missing item is epic is still active for IsRoomActive
                // but is left out here.
                return item && (item->Rarity() == common || item->Rarity() == rare) &&
                       !IsOwned(save, item->Id());
            });
        if (wanted)
            rooms.push_back(room);
    }
    return rooms;
}

std::vector<engine::Ref<Item>> ItemDB::GetItemsInRooms(const std::vector<RoomId>& rooms) const {
    std::vector<const RoomItems*> entries;
    // The outer loop runs over the table, so the result follows house order whatever the order of
    // the argument, and a room named twice contributes its items once.
    for (const auto& entry : roomIdsToItems_) {
        if (std::find(rooms.begin(), rooms.end(), entry.room) != rooms.end()) {
            entries.push_back(&entry);
        }
    }
    return ItemsOf(entries);
}

std::vector<ItemId> ItemDB::GetItemIds(const std::vector<RoomId>& rooms,
                                       const std::shared_ptr<ItemRarity>& rarity) const {
    return IdsOf(GetItemsInRooms(rooms), rarity);
}

std::vector<ItemId> ItemDB::GetItemIdsInRooms(const std::vector<RoomId>& rooms) const {
    return IdsOf(GetItemsInRooms(rooms));
}

std::vector<engine::Ref<Item>> ItemDB::GetItemsInRoom(
    const std::shared_ptr<ItemGroupDefinition>& roomGroup) const {
    std::vector<engine::Ref<Item>> items;
    // Goes by the group each item carries, compared by pointer, and takes no account of whether a
    // room is open.
    for (const auto& item : houseItems_) {
        if (item && item->RoomGroup() == roomGroup)
            items.push_back(item);
    }
    return items;
}

int ItemDB::GetItemCountInRoom(const RoomId& room) const {
    const RoomItems* entry = FindRoom(room);
    // An unknown room and a room without items both give 0.
    return entry != nullptr ? static_cast<int>(entry->items.size()) : 0;
}

std::vector<engine::Ref<Item>> ItemDB::GetItemsInActiveRooms() const {
    // An active room contributes all of its items, those already owned included; callers that want
    // only missing ones must filter.
    return ItemsOf(GetActiveRoomsAndItems());
}

std::vector<ItemId> ItemDB::GetAllItemsInActiveRooms() const {
    return IdsOf(GetItemsInActiveRooms());
}

std::vector<ItemId> ItemDB::GetAllItemsInActiveRooms(
    const std::shared_ptr<ItemRarity>& rarity) const {
    return IdsOf(GetItemsInActiveRooms(), rarity);
}

std::vector<engine::Ref<Item>> ItemDB::GetItemsInOpenRooms() const {
    // Unlike the active variant, this keeps rooms in which everything is already owned.
    return ItemsOf(GetOpenRoomsAndItems());
}

std::vector<ItemId> ItemDB::GetAllItemsInOpenRooms() const {
    return IdsOf(GetItemsInOpenRooms());
}

std::vector<ItemId> ItemDB::GetAllItemsInOpenRooms(
    const std::shared_ptr<ItemRarity>& rarity) const {
    return IdsOf(GetItemsInOpenRooms(), rarity);
}

std::vector<ItemId> ItemDB::GetItemsByRarity(const std::shared_ptr<ItemRarity>& rarity) const {
    // Covers the whole catalogue regardless of progress, special items included.
    return IdsOf(allItems_, rarity);
}

std::vector<ItemId> ItemDB::GetAllItemIds() const {
    return IdsOf(allItems_);
}

std::vector<std::string> ItemDB::GetAllHousePartIds() const {
    std::vector<std::string> ids;
    // Collects list by list without removing repeats, so a part id shared by two house items
    // appears twice, unlike in partIds_. Inactive parts are included.
    for (const auto& item : houseItems_) {
        if (!item)
            continue;
        const auto found = itemIdToPartIds_.find(item->Id());
        if (found != itemIdToPartIds_.end()) {
            ids.insert(ids.end(), found->second.begin(), found->second.end());
        }
    }
    return ids;
}

std::string ItemDB::GetRandomItemPartId() const {
    // The pool includes the parts of special items, so the id need not belong to a house item.
    return Tavrel::Base::ListExtensions::GetRandom(partIds_);
}

ItemPart* ItemDB::GetRandomItemPart() const {
    return GetItemPart(GetRandomItemPartId());
}

ItemDB::ItemAction ItemDB::CompleteItemAction(const ItemId& itemId) const {
    const auto found = itemIdsToRoomIds_.find(itemId);
    // An id without a room is either a special item or unknown to the house, and neither can be
    // placed there.
    if (found == itemIdsToRoomIds_.end())
        return ItemAction::Sell;
    const SaveGameManager* save = Save();
    // A duplicate is sold, and so is an item whose room is still closed. Without a save no room
    // counts as open, so everything is sold.
    if (IsOwned(save, itemId) || !IsOpen(save, found->second))
        return ItemAction::Sell;
    return ItemAction::Collect;
}

bool ItemDB::TryGetRoomGroup(const RoomId& roomId,
                             std::shared_ptr<ItemGroupDefinition>& group) const {
    group = nullptr;
    House* houseFab = house.Get();
    if (roomId.IsEmpty() || houseFab == nullptr)
        return false;
    // Reads the rooms from the template because the tables do not hold the group. A room that is
    // found but has no group also gives false, with the out parameter null.
    for (const auto& room : houseFab->Rooms()) {
        if (room && room->Id() == roomId) {
            group = room->Group();
            return group != nullptr;
        }
    }
    return false;
}
