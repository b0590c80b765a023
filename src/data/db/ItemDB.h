#pragma once
// The catalogue of every item and part: the items of the house's rooms and the
// four special items (coins and gems, wrench, challenge bomb, pet carrier).
// Init builds the lookup tables once at start-up; the queries combine them
// with the save for everything that depends on progress.
//
// Terms: a room is open when the save lists it; an item is owned when the save
// lists it; a room is active when it is open and holds an item not yet owned.
// Lists returned are new lists the caller may keep; raw pointers are for the
// call only (keep an engine::Ref beyond it).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ids/GameIds.h"
#include "data/items/Item.h"
#include "data/items/ItemGroupDefinition.h"
#include "data/items/ItemPart.h"
#include "data/items/ItemRarity.h"
#include "engine/core/Ref.h"
#include "meta/house/House.h"

class ItemDB {
  public:
    enum class ItemAction { Sell = 0, Collect = 1 };

    // One room of the house with its items, in house order.
    struct RoomItems {
        RoomId room;
        std::vector<engine::Ref<Item>> items;
    };

    // Sets up the house template, builds the tables and opens the house's first
    // room in the save. A room or item id that occurs twice stops it with an
    // error; the tables built so far stay.
    void Init();
    bool initialised() const { return initialised_; }

    House* HouseFab() const { return house.Get(); }
    const std::shared_ptr<ItemRarity>& Common() const { return common; }
    const std::shared_ptr<ItemRarity>& Rare() const { return rare; }
    const std::shared_ptr<ItemRarity>& Epic() const { return epic; }
    const std::shared_ptr<ItemRarity>& Special() const { return special; }
    const std::shared_ptr<ItemRarity>& Pet() const { return pet; }

    // --- by id
    bool TryGetItemFab(const ItemId& itemId, Item*& item) const;
    // False and none for an empty id.
    bool TryGetItemPart(const std::string& id, ItemPart*& part) const;
    ItemPart* GetItemPart(const std::string& id) const;
    // The part whose id stands at partIndex modulo the item's part count (all
    // its parts, inactive ones included); builds the tables first when Init has
    // not run. A negative position counts from the end (-1: the last part), with
    // a warning; an unknown item or one without parts gives null, with a warning.
    ItemPart* GetItemPart(const ItemId& itemId, int partIndex);
    bool TryGetItemFromPartId(const std::string& partId, Item*& item) const;
    bool TryGetItemFabFromPart(const ItemPart& part, Item*& item) const;
    // The rarity of the part's owning item.
    bool TryGetRarity(const ItemPart& part, std::shared_ptr<ItemRarity>& rarity) const;
    bool IsPartOfHouseItem(const std::string& partId) const;
    // The item's active part ids; empty for an item the database does not hold.
    std::vector<std::string> GetPartsList(const ItemId& itemId) const;

    // --- rooms and progress
    std::vector<RoomId> GetOpenRooms() const;
    std::vector<ItemId> GetAllOwnedItems() const;
    // Entries of the database's own tables, valid until the next Init.
    std::vector<const RoomItems*> GetActiveRoomsAndItems() const;
    std::vector<const RoomItems*> GetOpenRoomsAndItems() const;
    std::vector<RoomId> GetActiveRooms() const;
    // In the order the rooms were opened: open rooms with a common or rare item
    // not yet owned.
    std::vector<RoomId> GetActiveRoomsOnlyCommonAndRare() const;
    std::vector<engine::Ref<Item>> GetItemsInRooms(const std::vector<RoomId>& rooms) const;
    std::vector<ItemId> GetItemIds(const std::vector<RoomId>& rooms,
                                   const std::shared_ptr<ItemRarity>& rarity) const;
    std::vector<ItemId> GetItemIdsInRooms(const std::vector<RoomId>& rooms) const;
    std::vector<engine::Ref<Item>> GetItemsInRoom(
        const std::shared_ptr<ItemGroupDefinition>& roomGroup) const;
    int GetItemCountInRoom(const RoomId& room) const;
    std::vector<engine::Ref<Item>> GetItemsInActiveRooms() const;
    std::vector<ItemId> GetAllItemsInActiveRooms() const;
    std::vector<ItemId> GetAllItemsInActiveRooms(const std::shared_ptr<ItemRarity>& rarity) const;
    std::vector<engine::Ref<Item>> GetItemsInOpenRooms() const;
    std::vector<ItemId> GetAllItemsInOpenRooms() const;
    std::vector<ItemId> GetAllItemsInOpenRooms(const std::shared_ptr<ItemRarity>& rarity) const;
    std::vector<ItemId> GetItemsByRarity(const std::shared_ptr<ItemRarity>& rarity) const;
    // Special items first.
    std::vector<ItemId> GetAllItemIds() const;
    std::vector<std::string> GetAllHousePartIds() const;
    // Uniform among all parts, on the engine's random source.
    std::string GetRandomItemPartId() const;
    ItemPart* GetRandomItemPart() const;
    // Collect for an unowned item of an open house room, Sell otherwise.
    ItemAction CompleteItemAction(const ItemId& itemId) const;
    bool TryGetRoomGroup(const RoomId& roomId, std::shared_ptr<ItemGroupDefinition>& group) const;
    void TestItemsAndGroups() const {}

    // --- authored
    engine::Ref<House> house;
    std::shared_ptr<ItemRarity> common;
    std::shared_ptr<ItemRarity> rare;
    std::shared_ptr<ItemRarity> epic;
    std::shared_ptr<ItemRarity> special;
    std::shared_ptr<ItemRarity> pet;
    engine::Ref<Item> itemCoinGemsFab;
    engine::Ref<Item> itemWrenchFab;
    engine::Ref<Item> itemBombFab;
    engine::Ref<Item> itemPetFab;

  private:
    bool IsRoomActive(const RoomItems& entry) const;
    const RoomItems* FindRoom(const RoomId& room) const;

    bool initialised_ = false;
    std::vector<RoomItems> roomIdsToItems_;
    std::unordered_map<RoomId, std::size_t> roomIndex_;
    std::unordered_map<ItemId, RoomId> itemIdsToRoomIds_;
    std::vector<engine::Ref<Item>> houseItems_;
    std::vector<engine::Ref<Item>> allItems_;
    std::unordered_map<ItemId, std::vector<std::string>> itemIdToPartIds_;
    std::unordered_map<std::string, engine::Ref<ItemPart>> itemParts_;
    std::unordered_map<std::string, engine::Ref<Item>> partIdToItem_;
    std::vector<std::string> partIds_;  // the keys of itemParts_, in the order met
};
