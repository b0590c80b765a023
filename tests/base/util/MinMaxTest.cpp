/*
 * Checks a float range whose two ends are sorted on construction and both count as inside. Offset
 * and Expand modify the range and return it, so calls can be chained; clamping, scaling, random
 * picks and text work on a const range. Random picks depend on the shared global source, which is
 * why that test seeds it first.
 */
#include "base/util/MinMax.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/random/Random.h"

namespace {

using Tavrel::Base::MinMax;

TEST(MinMax, TwoValuesAreSortedIntoMinAndMax) {
    const MinMax range(5, 2);
    EXPECT_EQ(range.min, 2.0f);
    EXPECT_EQ(range.max, 5.0f);
    EXPECT_TRUE(range.Contains(5.0f));
    EXPECT_TRUE(range.Contains(2.0f));
    EXPECT_FALSE(range.Contains(5.0001f));
    EXPECT_FALSE(range.Contains(1.9999f));
    EXPECT_EQ(MinMax(3, 3), MinMax(3, 3));
}

TEST(MinMax, ListsGiveTheirExtremesAndAnEmptyListAnInvertedRange) {
    const std::vector<float> values = {4, -1, 7.5f, 2};
    EXPECT_EQ(MinMax(values), MinMax(-1, 7.5f));
    const MinMax empty{std::span<const float>()};
    // With no values min ends up above max, so no number can lie inside.
    EXPECT_EQ(empty.min, std::numeric_limits<float>::max());
    EXPECT_EQ(empty.max, -std::numeric_limits<float>::max());
    EXPECT_FALSE(empty.Contains(0.0f));
}

TEST(MinMax, OffsetAndExpandChangeTheRangeInPlace) {
    MinMax range(2, 6);
    MinMax& same = range.Expand(2);
    EXPECT_EQ(&same, &range);
    // The amount is the change in total width, half at each end: 2 to 6 becomes 1 to 7.
    EXPECT_EQ(range, MinMax(1, 7));
    // The offset gives 0 to 6, then shrinking by 2 gives 1 to 5.
    EXPECT_EQ(range.Offset(-1).Expand(-2), MinMax(1, 5));
}

TEST(MinMax, ClampAndScaledValue) {
    const MinMax range(-2, 4);
    struct Case {
        float value;
        float clamped;
        float scaled;  // GetScaledValue(value), not clamped
    };
    // Scaling computes value * (max - min) + min, here 6 * value - 2, so 0.5 gives 1 and 9 gives
    // 52.
    const std::vector<Case> cases = {
        {-3, -2, -20}, {0, 0, -2}, {0.5f, 0.5f, 1}, {1, 1, 4}, {9, 4, 52},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(range.Clamp(c.value), c.clamped) << c.value;
        EXPECT_EQ(range.GetScaledValue(c.value), c.scaled) << c.value;
    }
}

TEST(MinMax, RandomValuesComeFromTheGlobalSourceWithinTheRange) {
    const MinMax range(-3, 8);
    engine::Random::InitState(42);
    const float first = range.GetRandomValue();
    engine::Random::InitState(42);
    EXPECT_EQ(first, engine::Random::Range(-3.0f, 8.0f)) << "one draw from the shared source";
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(range.Contains(range.GetRandomValue()));
    EXPECT_EQ(MinMax(2, 2).GetRandomValue(), 2.0f);
}

TEST(MinMax, TextJoinsBothEnds) {
    EXPECT_EQ(MinMax(5, 2).ToString(), "2 - 5");
    EXPECT_EQ(MinMax(-0.25f, 1.5f).ToString(), "-0.25 - 1.5");
    EXPECT_EQ(MinMax(0.1f, 0.1f).ToString(), "0.1 - 0.1");
}

}  // namespace
