/*
 * Checks the item database's lookup tables, room queries and random draws against one small
 * hand-built house. The fixture fills in the rarities, the house and the special items but leaves
 * Init to the test, because some tests change the house first and one asks a question before Init.
 * Init reads the house into lookup tables and records the first room as open in the save. The room
 * queries then combine those tables with the rooms and items a test adds to the save, so a typical
 * test runs Init, changes the save and then asks.
 */
#include "data/db/ItemDB.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataTestSupport.h"
#include "engine/random/Random.h"

namespace {

using data_test::AddItem;
using data_test::AddRoom;

// A house of three rooms (Living: sofa, lamp, vase; Kitchen: table, fridge;
// Attic: trunk (epic), clock (epic)) and the four special items.
class ItemDBTest : public data_test::SavedWorld {
  protected:
    // The members below and the saved world of the base class exist before this body runs. The
    // rarities are made first because the AddItem calls pass them on. Tests compare rarities and
    // groups by pointer, so setup and expectation must use the same shared objects.
    ItemDBTest() {
        db.common = data_test::Rarity("Common");
        db.rare = data_test::Rarity("Rare");
        db.epic = data_test::Rarity("Epic");
        db.special = data_test::Rarity("Special");
        db.pet = data_test::Rarity("Pet");

        engine::Object* houseObject = world.CreateTemplate("House");
        db.house = engine::Ref<House>(houseObject->AddComponent<House>());
        Room* living = AddRoom(*houseObject, "Room_Living", living_);
        AddItem(world, &living->gameObject(), "Item_Sofa", db.common, {"Sofa_Base", "Sofa_Back"});
        // Shared_Part also sits on the fridge in the kitchen, which gives the ownership test a
        // part id claimed by two house items.
        AddItem(world, &living->gameObject(), "Item_Lamp", db.rare, {"Lamp_Pole", "Shared_Part"});
        AddItem(world, &living->gameObject(), "Item_Vase", db.epic, {"Vase_Body"});
        Room* kitchen = AddRoom(*houseObject, "Room_Kitchen", kitchen_);
        AddItem(world, &kitchen->gameObject(), "Item_Table", db.common,
                {"Table_Top", "Table_Legs", "Table_Cloth"});
        AddItem(world, &kitchen->gameObject(), "Item_Fridge", db.rare,
                {"Fridge_Body", "Shared_Part"});
        Room* attic = AddRoom(*houseObject, "Room_Attic", attic_);
        AddItem(world, &attic->gameObject(), "Item_Trunk", db.epic, {"Trunk_Body"});
        AddItem(world, &attic->gameObject(), "Item_Clock", db.epic, {"Clock_Face"});

        // A null parent puts the item outside the house; the tests expect such an item to have no
        // room group.
        db.itemCoinGemsFab =
            engine::Ref<Item>(AddItem(world, nullptr, "Item_CoinGems", db.special, {"Coins"}));
        // Sofa_Back is also a part of the sofa, so a test can see who wins between a special item
        // and a house item.
        db.itemWrenchFab =
            engine::Ref<Item>(AddItem(world, nullptr, "Item_Wrench", db.special, {"Sofa_Back"}));
        db.itemBombFab =
            engine::Ref<Item>(AddItem(world, nullptr, "Item_Bomb", db.special, {"Bomb"}));
        db.itemPetFab = engine::Ref<Item>(AddItem(world, nullptr, "Item_Pet", db.pet, {"Carrier"}));
    }

    // Ignores the bool of TryGetItemFab and passes on the pointer, which stays null on a miss.
    // Tests that dereference the result at once therefore ask for ids the fixture has added.
    Item* Find(const std::string& id) {
        Item* item = nullptr;
        db.TryGetItemFab(ItemId(id), item);
        return item;
    }

    std::shared_ptr<ItemGroupDefinition> living_ = data_test::Group("Living");
    std::shared_ptr<ItemGroupDefinition> kitchen_ = data_test::Group("Kitchen");
    std::shared_ptr<ItemGroupDefinition> attic_ = data_test::Group("Attic");
    ItemDB db;
};

TEST_F(ItemDBTest, InitSetsUpTheHouseAndOpensItsFirstRoom) {
    db.Init();
    EXPECT_EQ(save->GetOpenRooms(), std::vector<RoomId>{RoomId("Room_Living")});
    const auto& rooms = db.HouseFab()->Rooms();
    ASSERT_EQ(rooms.size(), 3u);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // Rooms unlock ten levels apart by position: 0, 10, 20.
        EXPECT_EQ(rooms[i]->UnlocksOnLevel(), 10 * static_cast<int>(i));
    }
    // Thresholds add 0.6 x the previous room's item count, rounded.
    EXPECT_EQ(rooms[0]->TotalItemsToOpen(), 0);
    // The living room has 3 items: 0.6 x 3 = 1.8, rounded to 2.
    EXPECT_EQ(rooms[1]->TotalItemsToOpen(), 2);
    // The kitchen has 2 items: 1.2 rounds to 1, and added to the 2 before it that gives 3.
    EXPECT_EQ(rooms[2]->TotalItemsToOpen(), 3);
    EXPECT_EQ(rooms[1]->Id(), RoomId("Room_Kitchen"));

    EXPECT_EQ(Find("Item_Table")->RoomGroup(), kitchen_);
    EXPECT_EQ(Find("Item_Wrench")->RoomGroup(), nullptr);
    EXPECT_EQ(db.GetAllItemIds().front(), ItemId("Item_CoinGems")) << "special items first";
    // Four items outside the house plus 3 + 2 + 2 inside it.
    EXPECT_EQ(db.GetAllItemIds().size(), 11u);

    db.Init();
    EXPECT_EQ(save->GetOpenRooms().size(), 1u) << "later runs change nothing";
}

TEST_F(ItemDBTest, ASharedPartIdBelongsToTheFirstItemMet) {
    db.Init();
    Item* owner = nullptr;
    ASSERT_TRUE(db.TryGetItemFromPartId("Sofa_Back", owner));
    EXPECT_EQ(owner->Id(), ItemId("Item_Wrench")) << "a special item wins over a house item";
    ASSERT_TRUE(db.TryGetItemFromPartId("Shared_Part", owner));
    EXPECT_EQ(owner->Id(), ItemId("Item_Lamp")) << "an earlier room wins over a later one";
    // The sofa in the house does have this part, but the answer follows the recorded owner, and
    // the wrench stands outside the house.
    EXPECT_FALSE(db.IsPartOfHouseItem("Sofa_Back"));
    EXPECT_TRUE(db.IsPartOfHouseItem("Shared_Part"));

    ItemPart* part = nullptr;
    ASSERT_TRUE(db.TryGetItemPart("Shared_Part", part));
    Item* viaPart = nullptr;
    // The lookup from the part object must agree with the lookup by id, so the lamp comes back and
    // not the fridge, which holds a part of the same id.
    ASSERT_TRUE(db.TryGetItemFabFromPart(*part, viaPart));
    EXPECT_EQ(viaPart, Find("Item_Lamp"));
    std::shared_ptr<ItemRarity> rarity;
    ASSERT_TRUE(db.TryGetRarity(*part, rarity));
    EXPECT_EQ(rarity, db.Rare());
}

TEST_F(ItemDBTest, PartByIndexWrapsAroundTheItemsParts) {
    // Asked before Init: the tables are built first.
    ItemPart* part = db.GetItemPart(ItemId("Item_Table"), 5);
    // The table has three parts, so index 5 becomes 5 mod 3 = 2, the cloth.
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Id(), "Table_Cloth");
    // One open room shows that the question above ran the full Init, including its entry in the
    // save.
    EXPECT_EQ(save->GetOpenRooms().size(), 1u);
    EXPECT_EQ(db.GetItemPart(ItemId("Item_Table"), 0)->Id(), "Table_Top");
    // -1 wraps to 2, the last of three. The plain % of C++ would leave -1, so the wrap has to
    // correct negative remainders.
    EXPECT_EQ(db.GetItemPart(ItemId("Item_Table"), -1)->Id(), "Table_Cloth")
        << "a negative position counts from the end instead of leaving the list";
    EXPECT_EQ(db.GetItemPart(ItemId("Item_Nothing"), 1), nullptr);
}

TEST_F(ItemDBTest, PartsListHoldsTheActivePartsOnly) {
    db.Init();
    // Find returns the item the database itself holds, so the change is made there. FindParts must
    // follow, because switching an object off does not rebuild the item's list of parts.
    Find("Item_Table")->Parts()[1]->gameObject().SetActive(false);
    Find("Item_Table")->FindParts();
    EXPECT_EQ(db.GetPartsList(ItemId("Item_Table")),
              (std::vector<std::string>{"Table_Top", "Table_Cloth"}));
    EXPECT_EQ(db.GetItemPart(ItemId("Item_Table"), 1)->Id(), "Table_Legs")
        << "by index, inactive parts count";
}

TEST_F(ItemDBTest, LookupsThatMissAnswerNoneAndLogNothing) {
    db.Init();
    // Capturing starts after Init, so the log holds just what the lookups write.
    engine::LogCapture log;
    Item* item = nullptr;
    ItemPart* part = nullptr;
    std::shared_ptr<ItemRarity> rarity;
    std::shared_ptr<ItemGroupDefinition> group;
    EXPECT_FALSE(db.TryGetItemFab(ItemId("Item_Unknown"), item));
    EXPECT_EQ(item, nullptr);
    EXPECT_FALSE(db.TryGetItemPart("", part));
    EXPECT_FALSE(db.TryGetItemPart("No_Part", part));
    EXPECT_EQ(db.GetItemPart("No_Part"), nullptr);
    EXPECT_FALSE(db.TryGetItemFromPartId("No_Part", item));
    EXPECT_FALSE(db.IsPartOfHouseItem(""));
    EXPECT_FALSE(db.IsPartOfHouseItem("No_Part"));
    EXPECT_TRUE(db.GetPartsList(ItemId("Item_Unknown")).empty());
    EXPECT_EQ(db.GetItemCountInRoom(RoomId("Room_Cellar")), 0);
    EXPECT_FALSE(db.TryGetRoomGroup(RoomId(), group));
    EXPECT_FALSE(db.TryGetRoomGroup(RoomId("Room_Cellar"), group));
    EXPECT_EQ(group, nullptr);
    // This part belongs to no item of the database, so there is no rarity to report.
    engine::Object* stray = world.CreateObject("Stray");
    EXPECT_FALSE(db.TryGetRarity(*data_test::AddPart(*stray, "Stray_Part"), rarity));
    EXPECT_TRUE(log.Lines().empty());

    ASSERT_TRUE(db.TryGetRoomGroup(RoomId("Room_Attic"), group));
    EXPECT_EQ(group, attic_);
    EXPECT_EQ(db.GetItemCountInRoom(RoomId("Room_Kitchen")), 2);
}

// Collect needs three things at once: the item belongs to a house room, that room is open, and the
// item is not owned yet. An id the database does not know counts as Sell and not as an error.
TEST_F(ItemDBTest, CompletedItemsAreCollectedOnlyWhenNewToAnOpenRoom) {
    db.Init();
    save->AddItem(ItemId("Item_Lamp"));
    struct Case {
        const char* item;
        ItemDB::ItemAction expected;
    };
    const Case cases[] = {
        {"Item_Sofa", ItemDB::ItemAction::Collect},  // open room, not owned
        {"Item_Lamp", ItemDB::ItemAction::Sell},     // open room, owned
        {"Item_Table", ItemDB::ItemAction::Sell},    // room not open
        {"Item_Wrench", ItemDB::ItemAction::Sell},   // outside the house
        {"Item_Unknown", ItemDB::ItemAction::Sell},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db.CompleteItemAction(ItemId(c.item)), c.expected) << c.item;
    }
}

TEST_F(ItemDBTest, ARoomWhoseItemsAreAllOwnedIsOpenButNotActive) {
    db.Init();
    // Owning the table and the fridge leaves nothing to collect in the kitchen, so it stays open
    // but is no longer active.
    save->AddRoom(RoomId("Room_Kitchen"));
    save->AddItem(ItemId("Item_Table"));
    save->AddItem(ItemId("Item_Fridge"));
    EXPECT_EQ(db.GetOpenRoomsAndItems().size(), 2u);
    EXPECT_EQ(db.GetActiveRooms(), std::vector<RoomId>{RoomId("Room_Living")});
    EXPECT_EQ(db.GetAllItemsInActiveRooms(),
              (std::vector<ItemId>{ItemId("Item_Sofa"), ItemId("Item_Lamp"), ItemId("Item_Vase")}));
    EXPECT_EQ(db.GetAllItemsInActiveRooms(db.Rare()), std::vector<ItemId>{ItemId("Item_Lamp")});
    // The fridge is owned and still listed: the open room queries do not filter by ownership.
    EXPECT_EQ(db.GetAllItemsInOpenRooms(db.Rare()),
              (std::vector<ItemId>{ItemId("Item_Lamp"), ItemId("Item_Fridge")}));
    EXPECT_EQ(db.GetAllItemsInOpenRooms().size(), 5u);
    EXPECT_EQ(db.GetItemsInOpenRooms().size(), 5u);
    EXPECT_EQ(db.GetAllOwnedItems().size(), 2u);
}

TEST_F(ItemDBTest, CommonAndRareRoomsComeInOpeningOrderWithoutAllEpicRooms) {
    db.Init();
    // The attic is opened before the kitchen, so the opening order (living, attic, kitchen)
    // differs from the house order that GetActiveRooms gives below.
    save->AddRoom(RoomId("Room_Attic"));
    save->AddRoom(RoomId("Room_Kitchen"));
    EXPECT_EQ(db.GetActiveRoomsOnlyCommonAndRare(),
              (std::vector<RoomId>{RoomId("Room_Living"), RoomId("Room_Kitchen")}))
        << "the attic holds only epic items";
    // With two of three items owned, the vase keeps the living room active, but being epic it does
    // not keep the room in the common and rare list.
    save->AddItem(ItemId("Item_Sofa"));
    save->AddItem(ItemId("Item_Lamp"));
    EXPECT_EQ(db.GetActiveRoomsOnlyCommonAndRare(), std::vector<RoomId>{RoomId("Room_Kitchen")})
        << "the living room's remaining vase is epic";
    EXPECT_EQ(
        db.GetActiveRooms(),
        (std::vector<RoomId>{RoomId("Room_Living"), RoomId("Room_Kitchen"), RoomId("Room_Attic")}))
        << "active rooms come in house order";
}

TEST_F(ItemDBTest, ItemsByRoomsGroupsAndRarities) {
    db.Init();
    // The attic is named first, yet the results start with the living room: the order of this
    // argument has no effect.
    const std::vector<RoomId> rooms = {RoomId("Room_Attic"), RoomId("Room_Living")};
    EXPECT_EQ(db.GetItemIdsInRooms(rooms),
              (std::vector<ItemId>{ItemId("Item_Sofa"), ItemId("Item_Lamp"), ItemId("Item_Vase"),
                                   ItemId("Item_Trunk"), ItemId("Item_Clock")}))
        << "room by room in house order";
    EXPECT_EQ(
        db.GetItemIds(rooms, db.Epic()),
        (std::vector<ItemId>{ItemId("Item_Vase"), ItemId("Item_Trunk"), ItemId("Item_Clock")}));
    EXPECT_EQ(db.GetItemsInRoom(kitchen_).size(), 2u);
    // Item_Pet is missing here because it has a rarity of its own.
    EXPECT_EQ(
        db.GetItemsByRarity(db.Special()),
        (std::vector<ItemId>{ItemId("Item_CoinGems"), ItemId("Item_Wrench"), ItemId("Item_Bomb")}));
    const auto housePartIds = db.GetAllHousePartIds();
    // 2 + 2 + 1 in the living room, 3 + 2 in the kitchen, 1 + 1 in the attic. Shared_Part counts
    // for lamp and fridge, so repeats are kept, and Sofa_Back counts although the wrench owns it.
    EXPECT_EQ(housePartIds.size(), 12u);
    EXPECT_EQ(housePartIds.front(), "Sofa_Base");
}

TEST_F(ItemDBTest, RandomPartsDrawOnceFromTheEngineSource) {
    db.Init();
    engine::Random::InitState(3);
    const std::string id = db.GetRandomItemPartId();
    // The first draw moved the generator on, so the seed is set again. Equal ids then show that
    // both methods draw in the same way.
    engine::Random::InitState(3);
    ItemPart* part = db.GetRandomItemPart();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Id(), id);
    EXPECT_NE(db.GetItemPart(id), nullptr);
}

TEST_F(ItemDBTest, ARoomIdTwiceStopsInitWithAnError) {
    // Added before Init, as a fourth room that repeats the kitchen's id.
    AddRoom(db.HouseFab()->gameObject(), "Room_Kitchen", kitchen_);
    engine::LogCapture log;
    db.Init();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Room_Kitchen occurs twice"));
    EXPECT_EQ(Find("Item_Sofa"), nullptr) << "the remaining tables are not built";
}

TEST_F(ItemDBTest, AnItemIdTwiceStopsInitWithAnError) {
    // Child 2 is the attic, the third room added, so the repeated id lies in a different room from
    // the first sofa.
    AddItem(world, &db.HouseFab()->gameObject().transform().GetChild(2)->gameObject(), "Item_Sofa",
            db.common, {"Other_Sofa"});
    engine::LogCapture log;
    db.Init();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Item_Sofa occurs twice"));
}

}  // namespace
