/*
 * Switches the two halves of a star separately.
 */
#include "meta/screens/OrderButtonStar.h"

namespace {

void ShowHalf(const engine::Ref<engine::Renderer>& half, bool shown) {
    if (engine::Renderer* renderer = half.Get())
        renderer->SetEnabled(shown);
}

}  // namespace

// With 0.5 and RightToLeft, only the right half shows; below 0.5 both are hidden.
void OrderButtonStar::Set(float value, Direction direction) {
    const bool leftFirst = direction == Direction::LeftToRight;
    ShowHalf(leftFirst ? left : right, value >= 0.5f);
    ShowHalf(leftFirst ? right : left, value >= 1.0f);
}
