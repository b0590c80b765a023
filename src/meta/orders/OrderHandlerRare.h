#pragma once
// The rare order: always three parts, the scripted rare start parts first,
// then parts of rare items that fit the build area, and the pet part while one
// is due; never a coin-and-gem part.

#include "meta/orders/OrderHandler.h"

class OrderHandlerRare : public OrderHandler {
  public:
    static constexpr int kParts = 3;

    // `count` is not used.
    std::vector<PuzzleDefinition> Create(const OrderData& order, int count) const override;
    bool CanDeliver(const OrderData& order) const override;

    // The random fill of the three parts on a scratch copy of the save.
    std::vector<PuzzleDefinition> PopulateWithRandom(engine::SeededRandom& random) const;
};
