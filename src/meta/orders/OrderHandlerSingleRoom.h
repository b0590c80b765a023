#pragma once
// The room order: three parts of the order's room, two of common items and one
// of a rare item, preferring items already in the build area or never seen;
// the pet part while one is due, else now and then a coin-and-gem part.

#include "meta/orders/OrderHandler.h"

class OrderHandlerSingleRoom : public OrderHandler {
  public:
    static constexpr int kParts = 3;
    static constexpr float kInBuildChance = 0.6f;
    static constexpr float kCoinGemChance = 0.1f;

    // `count` is not used.
    std::vector<PuzzleDefinition> Create(const OrderData& order, int count) const override;
    bool CanDeliver(const OrderData& order) const override;
};
