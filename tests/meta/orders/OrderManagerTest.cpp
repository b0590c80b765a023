/*
 * Checks which orders the manager offers, and in which order on the screen, as the number of
 * completed orders grows. The tests use the shipped data, shape the save by opening rooms or
 * owning items, and then step through order counts while comparing the offer with a table of
 * kinds. Further tests cover an order that cannot deliver and the making of a room order from its
 * template. The order count can only rise, so the tables are sorted by it.
 */
#include "meta/orders/OrderManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/items/ItemGroupDefinition.h"
#include "engine/log/Log.h"
#include "meta/orders/OrderTestSupport.h"

namespace {

// "room" for a room order, else the order's id.
std::vector<std::string> Kinds(const std::vector<std::shared_ptr<OrderData>>& orders) {
    // A room order's id depends on the room that was chosen, so the tables use one fixed word for
    // all of them.
    std::vector<std::string> kinds;
    for (const auto& order : orders)
        kinds.push_back(order->roomGroup != nullptr ? "room" : order->id);
    return kinds;
}

using Kinds_t = std::vector<std::string>;

// Moves the save into the states that decide the offer: how many orders are completed and which
// rooms still have something to give.
class OrderManagerTest : public order_test::ShippedOrders {
  protected:
    // Completes free orders until the total is reached. A count below the present one changes
    // nothing, so callers must go upwards.
    void SetOrderCount(int n) {
        while (save->OrderCount() < n)
            save->OrderCompleted(*Manager().free);
    }
    // Owns every item of the room, so it offers nothing new.
    void OwnRoom(const char* room) {
        for (const auto& item : Items().GetItemsInRooms({RoomId(room)}))
            save->AddItem(item->Id());
    }
    // Leaves the room's other rarities unowned, so the room stops counting for room orders while
    // the epic order still has something new to deliver.
    void OwnCommonsAndRaresOf(const char* room) {
        for (const auto& item : Items().GetItemsInRooms({RoomId(room)})) {
            if (item->Rarity() == Items().Common() || item->Rarity() == Items().Rare())
                save->AddItem(item->Id());
        }
    }

    struct Case {
        int orderCount;
        Kinds_t kinds;
    };
    // Compares whole lists, so the position of each order counts as well as its presence.
    void ExpectOffers(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.orderCount);
            SetOrderCount(c.orderCount);
            EXPECT_EQ(Kinds(Manager().GetOrders()), c.kinds);
        }
    }
};

// From count 3 on the offer repeats every four orders: odd counts give rare and room, multiples of
// four give epic and rare, and the remaining even counts, such as 6, give epic and room. The free
// order closes each of these. Counts 0 to 2 have their own shorter or reordered offers.
TEST_F(OrderManagerTest, WithOneRoomTheOfferFollowsTheOrderCount) {
    ExpectOffers({
        {0, {"Free", "room", "Rare"}},
        {1, {"Free"}},
        {2, {"Free", "Rare"}},
        {3, {"Rare", "room", "Free"}},
        {4, {"Epic", "Rare", "Free"}},
        {5, {"Rare", "room", "Free"}},
        {6, {"Epic", "room", "Free"}},
        {7, {"Rare", "room", "Free"}},
        {8, {"Epic", "Rare", "Free"}},
    });
}

// The second room changes only counts 5, 9, 13 and so on, where another room order replaces the
// rare one. Count 1 would fit the same step of four but stays with the single free order.
TEST_F(OrderManagerTest, WithTwoRoomsEveryFourthOfferIsTwoRoomOrders) {
    save->AddRoom(RoomId("Room_Kitchen"));
    ExpectOffers({
        {0, {"Free", "room", "Rare"}},
        {1, {"Free"}},
        {2, {"Free", "Rare"}},
        {3, {"Rare", "room", "Free"}},
        {4, {"Epic", "Rare", "Free"}},
        {5, {"room", "room", "Free"}},
        {6, {"Epic", "room", "Free"}},
        {7, {"Rare", "room", "Free"}},
        {8, {"Epic", "Rare", "Free"}},
        {9, {"room", "room", "Free"}},
    });
    // The next double-room offer after 9. The table sees just the word "room" twice, so the groups
    // are compared here.
    SetOrderCount(13);
    const auto orders = Manager().GetOrders();
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_NE(orders[0]->roomGroup, orders[1]->roomGroup) << "two different rooms";
}

TEST_F(OrderManagerTest, WithoutARoomToFillTheRareAndEpicOrdersStandIn) {
    OwnCommonsAndRaresOf("Room_LivingRoom");
    // Guards the setup: if a room could still be filled, the table below would describe the wrong
    // situation.
    ASSERT_TRUE(Items().GetActiveRoomsOnlyCommonAndRare().empty());
    ExpectOffers({
        {0, {"Free", "Rare", "Epic"}},
        {1, {"Free"}},
        {2, {"Free", "Rare"}},
        {3, {"Epic", "Rare", "Free"}},
        {4, {"Epic", "Rare", "Free"}},
        {5, {"Epic", "Rare", "Free"}},
        {6, {"Epic", "Rare", "Free"}},
        {7, {"Epic", "Rare", "Free"}},
        {8, {"Epic", "Rare", "Free"}},
    });
}

TEST_F(OrderManagerTest, AnEpicOrderWithNothingToDeliverIsNotOffered) {
    // No open room holds an item of the order's rarity; with the first room
    // owned there is no room order either, so the epic order is due often.
    OwnRoom("Room_LivingRoom");
    // Swapping the rarity on the manager's own order makes it undeliverable without touching the
    // item data.
    Manager().epic->rarity = data_test::Rarity("Nothing has it");
    engine::LogCapture log;
    for (int n = 0; n <= 8; ++n) {
        SCOPED_TRACE(n);
        SetOrderCount(n);
        const auto orders = Manager().GetOrders();
        // The loop below would pass without checking anything if the offer were empty.
        EXPECT_FALSE(orders.empty());
        for (const auto& order : orders) {
            EXPECT_NE(order, Manager().epic);
            // Leaving out the epic order is not enough; whatever takes its place must have
            // something to deliver.
            EXPECT_TRUE(OrderData::Delivers(order->GetPuzzles(3))) << order->id;
        }
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The order Epic cannot deliver anything"));
}

TEST_F(OrderManagerTest, ARoomOrderIsACopyOfTheTemplateForItsGroup) {
    std::shared_ptr<ItemGroupDefinition> group;
    ASSERT_TRUE(Items().TryGetRoomGroup(RoomId("Room_LivingRoom"), group));
    const auto order = Manager().CreateRoomOrder(group);
    // Must be a new object, because the fields set for one room would otherwise show up in the
    // orders of the next.
    ASSERT_NE(order, Manager().singleRoomOrderFab);
    EXPECT_EQ(order->id, "Living Room");
    EXPECT_EQ(order->title, "客厅包");
    EXPECT_EQ(order->description, "3 boxes for Living Room");
    // The price comes from the room's group, while the payment option on the next line is carried
    // over from the template.
    EXPECT_EQ(order->GetPrice(), group->GetPackPrice());
    EXPECT_EQ(order->paymentOption, Manager().singleRoomOrderFab->paymentOption);
    EXPECT_EQ(Manager().singleRoomOrderFab->roomGroup, nullptr) << "the template is untouched";
    EXPECT_EQ(order->GetPuzzles(3).size(), 3u);
}

}  // namespace
