// The part-by-position lookup of ItemDB where the order handlers could ask
// for something it cannot give: an unknown item, an item without parts, a
// position outside the parts.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/DataTestSupport.h"
#include "data/db/ItemDB.h"

namespace {

using data_test::AddItem;

class ItemDBLookupsTest : public data_test::SavedWorld {
  protected:
    // Init() runs once the house tree is complete, with both items below the room. Item_Bare has
    // no parts, which leaves a position nothing to wrap around.
    ItemDBLookupsTest() {
        db.common = data_test::Rarity("Common");
        engine::Object* houseObject = world.CreateTemplate("House");
        db.house = engine::Ref<House>(houseObject->AddComponent<House>());
        Room* room = data_test::AddRoom(*houseObject, "Room_Den", data_test::Group("Den"));
        AddItem(world, &room->gameObject(), "Item_Shelf", db.common,
                {"Shelf_Top", "Shelf_Side", "Shelf_Back"});
        AddItem(world, &room->gameObject(), "Item_Bare", db.common, {});
        db.Init();
    }

    ItemDB db;
};

TEST_F(ItemDBLookupsTest, APositionOutsideThePartsWrapsAndANegativeOneWarns) {
    struct Case {
        int index;
        const char* part;
        bool warns;
    };
    // With three parts the result is the remainder brought into 0 to 2: 7 gives 1, and -7 gives -7
    // + 9 = 2. INT_MIN is 3 x -715827883 + 1, so it gives 1; its negation does not fit an int, so
    // the wrap cannot rely on flipping the sign.
    const Case cases[] = {
        {0, "Shelf_Top", false},       {2, "Shelf_Back", false},       {3, "Shelf_Top", false},
        {7, "Shelf_Side", false},      {-1, "Shelf_Back", true},       {-3, "Shelf_Top", true},
        {-7, "Shelf_Back", true},      {INT_MAX, "Shelf_Side", false},  // 2147483647 = 3 x
                                                                        // 715827882 + 1
        {INT_MIN, "Shelf_Side", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // A new capture for each case keeps the warning of an earlier negative position from
        // counting for a later one.
        engine::LogCapture log;
        const ItemPart* part = db.GetItemPart(ItemId("Item_Shelf"), c.index);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->Id(), c.part);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "is negative; counting from the end"),
                  c.warns);
    }
}

TEST_F(ItemDBLookupsTest, AnUnknownItemOrOneWithoutPartsGivesNoneWithAWarning) {
    struct Case {
        const char* item;
        const char* logged;
    };
    // The logged text is matched as a part of the message, so the empty id needs only the words
    // before the name.
    const Case cases[] = {
        {"Item_Nowhere", "ItemDB.GetItemPart: no item Item_Nowhere"},
        {"", "ItemDB.GetItemPart: no item"},
        {"Item_Bare", "ItemDB.GetItemPart: the item Item_Bare has no parts"},
    };
    for (const Case& c : cases) {
        // The position makes no difference here: zero, positive and negative ones all end in null
        // and the same warning, before any wrapping by a part count of zero.
        for (int index : {0, 1, -1}) {
            SCOPED_TRACE(std::string(c.item) + " at " + std::to_string(index));
            engine::LogCapture log;
            EXPECT_EQ(db.GetItemPart(ItemId(c.item), index), nullptr);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        }
    }
    EXPECT_TRUE(db.GetPartsList(ItemId("Item_Bare")).empty());
}

}  // namespace
