/*
 * Checks the edge rules of a rectangle stored as a corner and a size. Minimum edges belong to it
 * and maximum edges do not, so neighbours can share an edge without both claiming a point on it.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, ContainsTakesMinEdgesInAndMaxEdgesOut) {
    // Spans x from 10 to 110 and y from 20 to 70.
    const Rect rect(10, 20, 100, 50);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{60, 45}, true},      {{10, 20}, true},      {{10, 69.99f}, true},
        {{109.99f, 20}, true}, {{110, 45}, false},    {{60, 70}, false},
        {{9.99f, 45}, false},  {{60, 19.99f}, false}, {{110, 70}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
    EXPECT_TRUE(rect.Contains(Vector3(60, 45, -100)));
    // A negative width contains nothing: x would have to be at least 10 and below 5 at once.
    EXPECT_FALSE(Rect(10, 20, -5, 5).Contains(Vector2(8, 22)));
}

TEST(Rect, SideBySideRectanglesNeverBothClaimAPoint) {
    const Rect left(0, 0, 50, 50);
    const Rect right(50, 0, 50, 50);
    EXPECT_FALSE(left.Contains(Vector2(50, 10)));
    EXPECT_TRUE(right.Contains(Vector2(50, 10)));
    // Sharing only the edge at x = 50 is no overlap, unlike for Bounds, where touching counts.
    EXPECT_FALSE(left.Overlaps(right));
    EXPECT_TRUE(left.Overlaps(Rect(49, 49, 10, 10)));
    EXPECT_TRUE(left.Overlaps(Rect(10, 10, 1, 1)));
    EXPECT_FALSE(left.Overlaps(Rect(0, 51, 10, 10)));
}

TEST(Rect, EdgesCentreAndMinMax) {
    Rect rect = Rect::MinMaxRect(-1, 2, 5, 10);
    EXPECT_EQ(rect, Rect(-1, 2, 6, 8));
    EXPECT_EQ(rect.Center(), Vector2(2, 6));
    EXPECT_EQ(rect.Max(), Vector2(5, 10));
    // Moving one edge keeps the opposite one fixed and changes the size: width goes from 6 to 5,
    // and SetYMax takes height from 8 to 2. SetCenter instead keeps the size and moves the corner.
    rect.SetXMin(0);
    EXPECT_EQ(rect.XMax(), 5.0f);
    EXPECT_EQ(rect.width, 5.0f);
    rect.SetYMax(4);
    EXPECT_EQ(rect.YMin(), 2.0f);
    EXPECT_EQ(rect.height, 2.0f);
    rect.SetCenter(Vector2(0, 0));
    EXPECT_EQ(rect, Rect(-2.5f, -1, 5, 2));
}

}  // namespace
}  // namespace engine
