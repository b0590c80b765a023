#pragma once
// Decides which orders the order screen offers, from the number of orders the
// player has taken: the free order always, and in a repeating pattern the rare
// order, the epic-item order and orders for the open rooms. An order that could
// not deliver anything is never offered: it gives way to one that can.

#include <memory>
#include <utility>
#include <vector>

#include "meta/orders/OrderData.h"

class ItemDB;
class ItemGroupDefinition;

class OrderManager {
  public:
    // The orders to offer now, in display order; may hold fewer than three
    // when not enough orders can deliver.
    std::vector<std::shared_ptr<OrderData>> GetOrders() const;
    // The mixed offer after `previousOrderCount` orders, before any reversal.
    // The rooms are shuffled on the engine's random source.
    std::vector<std::shared_ptr<OrderData>> CreateRandomOrders(int previousOrderCount) const;
    // A new room order for the group, copied from the room order template.
    std::shared_ptr<OrderData> CreateRoomOrder(
        const std::shared_ptr<ItemGroupDefinition>& room) const;

    std::shared_ptr<OrderData> free;
    std::shared_ptr<OrderData> rare;
    std::shared_ptr<OrderData> epic;
    std::shared_ptr<OrderData> singleRoomOrderFab;

    void SetItemDB(std::shared_ptr<ItemDB> db) { itemDb = std::move(db); }

  private:
    // Each order that cannot deliver is replaced by the first of rare and
    // free that can and is not offered yet, or else dropped.
    std::vector<std::shared_ptr<OrderData>> OnlyDelivering(
        std::vector<std::shared_ptr<OrderData>> orders) const;

    std::shared_ptr<ItemDB> itemDb;
};
