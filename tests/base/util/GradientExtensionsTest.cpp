/*
 * Reverses a gradient and checks the result key by key, then by sampling it. A key at time t must
 * land at 1 - t and the key order must flip, so the times still ascend; color and alpha keys are
 * handled as separate lists.
 */
#include "base/util/GradientExtensions.h"

#include <gtest/gtest.h>

#include "engine/curve/ColorTestUtil.h"

namespace {

using engine::Color;
using engine::Gradient;

TEST(GradientExtensions, ReverseRunsTheKeysBackwardAndLeavesTheOriginal) {
    const Gradient original({{Color::kRed, 0.0f}, {Color::kGreen, 0.3f}, {Color::kBlue, 1.0f}},
                            {{1.0f, 0.1f}, {0.2f, 0.6f}});
    const Gradient copy = original;
    const Gradient reversed = Tavrel::Base::GradientExtensions::Reverse(original);

    EXPECT_EQ(original, copy);
    ASSERT_EQ(reversed.colorKeys().size(), 3u);
    EXPECT_EQ(reversed.colorKeys()[0].color, Color::kBlue);
    EXPECT_EQ(reversed.colorKeys()[0].time, 0.0f);
    EXPECT_EQ(reversed.colorKeys()[1].color, Color::kGreen);
    // 1 - 0.3 is subject to float rounding, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(reversed.colorKeys()[1].time, 0.7f);
    ASSERT_EQ(reversed.alphaKeys().size(), 2u);
    EXPECT_EQ(reversed.alphaKeys()[0].alpha, 0.2f);
    EXPECT_FLOAT_EQ(reversed.alphaKeys()[0].time, 0.4f);

    for (const float t : {0.0f, 0.2f, 0.5f, 0.85f, 1.0f}) {
        EXPECT_TRUE(engine::test::ColorNear(reversed.Evaluate(t), original.Evaluate(1.0f - t)))
            << t;
    }
}

}  // namespace
