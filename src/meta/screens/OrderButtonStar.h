#pragma once
// One star of an order's rating, drawn as two halves so that a rating can
// end on half a star.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class OrderButtonStar : public engine::Component {
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1 };

    OrderButtonStar() = default;
    OrderButtonStar(const OrderButtonStar&) = default;

    // `value` is what is left of the rating at this star: the half that comes
    // first in reading direction shows from 0.5 on, the other from 1 on.
    void Set(float value, Direction direction);

    // Authored: the two halves; a missing one is skipped.
    engine::Ref<engine::Renderer> left;
    engine::Ref<engine::Renderer> right;
};
