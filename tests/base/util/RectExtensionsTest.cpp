// RectExtensions and the ground-plane rectangle of BoundsExtensions.

#include "base/util/RectExtensions.h"

#include <gtest/gtest.h>

#include "base/util/BoundsExtensions.h"

namespace {

namespace Rects = Tavrel::Base::RectExtensions;
using engine::Rect;
using engine::Vector2;

// Clamping treats the axes apart: a coordinate beyond an edge is moved to that edge, the other one
// stays as it is.
TEST(RectExtensions, ClampKeepsEachCoordinateInsideItsAxis) {
    const Rect rect(1.0f, 2.0f, 4.0f, 2.0f);  // x 1..5, y 2..4
    struct Case {
        Vector2 in, out;
    };
    // The last row has x exactly on the right edge, which counts as inside, so 5 stays while y
    // rises from -1 to 2.
    const Case cases[] = {
        {{0.0f, 3.0f}, {1.0f, 3.0f}},
        {{9.0f, 9.0f}, {5.0f, 4.0f}},
        {{3.0f, 3.0f}, {3.0f, 3.0f}},
        {{5.0f, -1.0f}, {5.0f, 2.0f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rects::Clamp(rect, c.in), c.out);
    // A rectangle of negative width spans to its left.
    EXPECT_EQ(Rects::Clamp(Rect(5.0f, 0.0f, -4.0f, 1.0f), Vector2(0.0f, 0.5f)),
              Vector2(1.0f, 0.5f));
}

TEST(RectExtensions, ExpandGrowsEverySideAndTranslateKeepsTheSize) {
    // The corner moves back by the amount and the size grows by twice that: x 1 to 0.5, width 3 to
    // 4.
    EXPECT_EQ(Rects::Expand(Rect(1.0f, 2.0f, 3.0f, 4.0f), 0.5f), Rect(0.5f, 1.5f, 4.0f, 5.0f));
    EXPECT_EQ(Rects::Expand(Rect(1.0f, 2.0f, 3.0f, 4.0f), -1.0f), Rect(2.0f, 3.0f, 1.0f, 2.0f));
    EXPECT_EQ(Rects::Translate(Rect(1.0f, 2.0f, 3.0f, 4.0f), {-1.0f, 10.0f}),
              Rect(0.0f, 12.0f, 3.0f, 4.0f));
}

TEST(BoundsExtensions, RectXZIsTheGroundFootprint) {
    const engine::Bounds box({1.0f, 50.0f, -2.0f}, {4.0f, 100.0f, 2.0f});
    // Bounds take centre and size, so the corner is 1 - 4/2 = -1 in x and -2 - 2/2 = -3 in z; the
    // y values drop out.
    EXPECT_EQ(Tavrel::Base::BoundsExtensions::RectXZ(box), Rect(-1.0f, -3.0f, 4.0f, 2.0f));
}

}  // namespace
