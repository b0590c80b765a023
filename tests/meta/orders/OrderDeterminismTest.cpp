// The same save at the same level gives the same order: the handlers draw
// only from the order's own seeded source, and the boxes of parts that an
// archetype lists do not depend on the engine's global source.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/items/ItemGroupDefinition.h"
#include "engine/random/Random.h"
#include "meta/orders/OrderTestSupport.h"

namespace {

// Adds a way to ask the order manager for a room order by room id, so room orders can stand beside
// its free, rare and epic ones.
class OrderDeterminismTest : public order_test::ShippedOrders {
  protected:
    std::shared_ptr<OrderData> RoomOrder(const char* room) {
        std::shared_ptr<ItemGroupDefinition> group;
        // The function returns a value, so gtest's fatal ASSERT macros cannot be used here; a
        // failed lookup is recorded and the call goes on.
        EXPECT_TRUE(Items().TryGetRoomGroup(RoomId(room), group));
        return Manager().CreateRoomOrder(group);
    }
};

TEST_F(OrderDeterminismTest, EveryOrderRepeatsForTheSameSaveAndLevel) {
    // Past the scripted parts, with a part-built item in the area.
    TakeOrders(*Manager().free, 4);
    TakeOrders(*Manager().rare, 2);
    PutInSlot(0, "Item_Sofa", {0, 1});
    const std::vector<std::shared_ptr<OrderData>> orders = {
        Manager().free, Manager().rare, Manager().epic, RoomOrder("Room_LivingRoom")};
    // The levels rise because SetLevel can only move the save upwards.
    for (const int level : {1, 4, 6, 11, 12, 25}) {
        SetLevel(level);
        for (const auto& order : orders) {
            SCOPED_TRACE(order->id + " at level " + std::to_string(level));
            // The global source gets a different seed before each of the two calls, for level 4
            // first 4 and then 31677, so a handler that drew from it would be likely to give two
            // different lists.
            engine::Random::InitState(level);
            const auto first = order->GetPuzzles(3);
            engine::Random::InitState(level * 7919 + 1);
            const auto second = order->GetPuzzles(3);
            // Two empty lists would compare as equal and prove nothing.
            ASSERT_FALSE(first.empty());
            ASSERT_EQ(first.size(), second.size());
            for (std::size_t i = 0; i < first.size(); ++i)
                EXPECT_EQ(first[i].ToString(), second[i].ToString());
        }
    }
}

TEST_F(OrderDeterminismTest, TheFirstFreeOrdersDeliverTheScriptedPartsInTurn) {
    struct Case {
        int taken;
        std::vector<std::string> parts;
    };
    // Sorted by orders taken, since completed orders cannot be taken back.
    const Case cases[] = {
        {0, {"CoffeeTable_Top", "CoffeeTable_LegsLeft", "CoffeeTable_LegsRight"}},
        {1, {"FloorLamp_Base", "FloorLamp_Pole", "CoinGems_Heap"}},
        {2, {"FloorLamp_Shade", "Wrench_Handle", "Rug_Mat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        // Takes just the orders still needed to reach the case: the last one wants 2 and finds 1
        // completed, so it takes 1 more.
        TakeOrders(*Manager().free, c.taken - save->GetOrderTypeCount(*Manager().free));
        std::vector<std::string> parts;
        for (const auto& puzzle : Manager().free->GetPuzzles(3))
            parts.push_back(puzzle.partId);
        EXPECT_EQ(parts, c.parts);
    }
}

TEST_F(OrderDeterminismTest, TheFirstLevelsOpenTheStartBoxes) {
    const auto puzzles = Manager().free->GetPuzzles(3);
    ASSERT_EQ(puzzles.size(), 3u);
    EXPECT_EQ(puzzles[0].box.Id(), "Box_Flat_01");
    EXPECT_EQ(puzzles[1].box.Id(), "Box_Small_01");
    EXPECT_EQ(puzzles[2].box.Id(), "Box_Small_02");
}

}  // namespace
