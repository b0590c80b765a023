#pragma once
// The epic-item order: one box for every part of one item of the order's
// rarity, preferably one the player does not own yet. It can deliver only
// while an open room holds an item of that rarity.

#include <vector>

#include "data/ids/GameIds.h"
#include "meta/orders/OrderHandler.h"

class OrderHandlerEpicItem : public OrderHandler {
  public:
    // `count` is not used: the item decides.
    std::vector<PuzzleDefinition> Create(const OrderData& order, int count) const override;
    bool CanDeliver(const OrderData& order) const override;

  private:
    // The items of the rarity in the active rooms, else in the open ones.
    std::vector<ItemId> Candidates(const OrderData& order) const;
};
