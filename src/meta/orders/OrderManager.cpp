/*
 * GetOrders reads the save's order count, chooses a fixed or mixed offer from it, and passes the
 * result through OnlyDelivering. That last step also removes null entries, so the earlier steps
 * may add order templates that were not set.
 */
#include "meta/orders/OrderManager.h"

#include <algorithm>

#include "base/util/ListExtensions.h"
#include "data/db/ItemDB.h"
#include "data/items/ItemGroupDefinition.h"
#include "data/save/SaveGameManager.h"
#include "engine/log/Log.h"

std::vector<std::shared_ptr<OrderData>> OrderManager::GetOrders() const {
    const SaveGameManager* save = SaveGameManager::Instance();
    // Without a save the count is 0, which leads to the mixed offer in its unreversed order.
    const int n = save != nullptr ? save->OrderCount() : 0;
    std::vector<std::shared_ptr<OrderData>> orders;
    if (n == 1) {
        orders = {free};
    } else if (n == 2) {
        orders = {free, rare};
    } else {
        orders = CreateRandomOrders(n);
        // Reversing puts the free order last: free, room, rare becomes rare, room, free.
        if (n > 2)
            std::reverse(orders.begin(), orders.end());
    }
    return OnlyDelivering(std::move(orders));
}

std::vector<std::shared_ptr<OrderData>> OrderManager::CreateRandomOrders(
    int previousOrderCount) const {
    std::vector<std::shared_ptr<OrderData>> orders = {free};
    std::vector<RoomId> rooms;
    if (itemDb != nullptr)
        rooms = itemDb->GetActiveRoomsOnlyCommonAndRare();
    else
        engine::Log::Error("OrderManager has no item database; offering no room orders");
    Tavrel::Base::ListExtensions::Shuffle(rooms);

    // C++ keeps the sign of n - 2, so a count of 0 gives -2.
    const int step = (previousOrderCount - 2) % 4;
    // After 3, 4, 5 and 6 orders the step is 1, 2, 3 and 0, giving one, no, two and one room
    // orders. Step 3 with a single active room falls back to one.
    std::size_t roomOrders = 1;
    if (step == 3 && rooms.size() >= 2)
        roomOrders = 2;
    else if (step == 2 || rooms.empty())
        roomOrders = 0;
    for (std::size_t i = 0; i < roomOrders && i < rooms.size(); ++i) {
        std::shared_ptr<ItemGroupDefinition> group;
        if (itemDb->TryGetRoomGroup(rooms[i], group))
            orders.push_back(CreateRoomOrder(group));
    }

    // The offer is filled up to three by its actual size, so a room whose group was not found is
    // made up for here as well.
    if (orders.size() == 1) {
        orders.push_back(rare);
        orders.push_back(epic);
    } else if (orders.size() == 2) {
        // With one room order, step 0 adds the epic order, as after 6 orders; other steps add the
        // rare one.
        orders.push_back(step == 0 ? epic : rare);
    }
    return orders;
}

std::shared_ptr<OrderData> OrderManager::CreateRoomOrder(
    const std::shared_ptr<ItemGroupDefinition>& room) const {
    // A copy is made because the room, id and texts are set below; writing them to the shared
    // template would change every room order.
    auto order = singleRoomOrderFab != nullptr ? std::make_shared<OrderData>(*singleRoomOrderFab)
                                               : std::make_shared<OrderData>();
    order->roomGroup = room;
    if (room != nullptr) {
        order->id = room->Title();
        order->title = room->TitleCn() + "包";
        order->description = "3 boxes for " + room->Title();
    }
    return order;
}

std::vector<std::shared_ptr<OrderData>> OrderManager::OnlyDelivering(
    std::vector<std::shared_ptr<OrderData>> orders) const {
    std::vector<std::shared_ptr<OrderData>> offered;
    // Orders still waiting in the list count as offered too. If the epic order fails in free,
    // rare, epic, neither substitute qualifies and it is dropped rather than doubling one.
    const auto isOffered = [&](const std::shared_ptr<OrderData>& order) {
        return std::find(offered.begin(), offered.end(), order) != offered.end() ||
               std::find(orders.begin(), orders.end(), order) != orders.end();
    };
    for (const std::shared_ptr<OrderData>& order : orders) {
        if (order != nullptr && order->CanDeliver()) {
            offered.push_back(order);
            continue;
        }
        std::shared_ptr<OrderData> instead;
        for (const auto& candidate : {rare, free}) {
            if (candidate != nullptr && !isOffered(candidate) && candidate->CanDeliver()) {
                instead = candidate;
                break;
            }
        }
        engine::Log::Warning(
            "The order " + (order != nullptr ? order->id : std::string("(missing)")) +
            " cannot deliver anything; " +
            (instead != nullptr ? "offering " + instead->id + " instead" : "leaving it out"));
        if (instead != nullptr)
            offered.push_back(instead);
    }
    return offered;
}
