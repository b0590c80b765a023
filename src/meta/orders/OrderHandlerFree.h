#pragma once
// The free order: the scripted start parts three by three, then parts of
// common items that fit the build area, now and then a coin-and-gem part, and
// the pet part while one is due.

#include "meta/orders/OrderHandler.h"

class OrderHandlerFree : public OrderHandler {
  public:
    static constexpr float kCoinGemChance = 0.2f;

    std::vector<PuzzleDefinition> Create(const OrderData& order, int count) const override;
    bool CanDeliver(const OrderData& order) const override;

    // The random fill of `count` parts on a scratch copy of the save.
    std::vector<PuzzleDefinition> PopulateWithRandom(engine::SeededRandom& random, int count) const;
};
