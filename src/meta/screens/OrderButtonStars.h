#pragma once
// The star row of an order button. The row reads its stars in the authored
// direction, ordered by where they stand, not by their place among the
// children, so the row can be laid out freely.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/screens/OrderButtonStar.h"

class OrderButtonStars : public engine::Component {
  public:
    OrderButtonStars() = default;
    OrderButtonStars(const OrderButtonStars&) = default;

    // Fills the stars in reading order: 3.5 gives three full stars and the
    // first half of the fourth.
    void Set(float stars);

    // The stars in reading order (collected on first need).
    const std::vector<engine::Ref<OrderButtonStar>>& OrderedStars();

    // Authored.
    OrderButtonStar::Direction readDirection = OrderButtonStar::Direction::LeftToRight;

  protected:
    void Awake() override;

  private:
    // The star children, inactive ones too, by local x in reading direction.
    void CollectStars();

    std::vector<engine::Ref<OrderButtonStar>> orderdStars_;
    bool collected_ = false;
};
