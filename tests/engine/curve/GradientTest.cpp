/*
 * Checks what a gradient returns for a time, with literal keys and no engine world. Blended
 * results go through ColorNear because interpolation rounds, while default, keyless and fixed-mode
 * results are compared exactly.
 */
#include "engine/curve/Gradient.h"

#include <gtest/gtest.h>

#include "engine/curve/ColorTestUtil.h"

namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientAlphaKey;
using engine::GradientColorKey;
using engine::GradientMode;
using engine::test::ColorNear;

TEST(Gradient, DefaultIsOpaqueWhite) {
    const Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::kWhite);
}

TEST(Gradient, BlendsColourAndAlphaAlongTheirOwnKeys) {
    // Given out of order: SetKeys sorts them.
    const Gradient gradient({{Color::kBlue, 0.8f}, {Color::kRed, 0.2f}},
                            {{1.0f, 0.0f}, {0.0f, 0.5f}});
    struct Case {
        float time;
        Color expected;
    };
    const Case cases[] = {
        {-1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},  // before both first keys
        {0.2f, {1.0f, 0.0f, 0.0f, 0.6f}},    {0.5f, {0.5f, 0.0f, 0.5f, 0.0f}},
        {0.65f, {0.25f, 0.0f, 0.75f, 0.0f}}, {2.0f, {0.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_TRUE(ColorNear(gradient.Evaluate(c.time), c.expected, 1e-6f));
    }
    EXPECT_EQ(gradient.colorKeys().front().time, 0.2f);
}

// A time takes the first key at or after it, so 0.5 is still green and 0.51 is blue. Alpha follows
// the same rule: 0.2 holds only up to time 0, and 0.1 already reads 0.9.
TEST(Gradient, FixedModeHoldsEachKeyUpToItsTime) {
    Gradient gradient({{Color::kRed, 0.25f}, {Color::kGreen, 0.5f}, {Color::kBlue, 1.0f}},
                      {{0.2f, 0.0f}, {0.9f, 0.6f}}, GradientMode::Fixed);
    EXPECT_EQ(gradient.Evaluate(0.1f), Color(1.0f, 0.0f, 0.0f, 0.9f));
    EXPECT_EQ(gradient.Evaluate(0.3f), Color(0.0f, 1.0f, 0.0f, 0.9f));
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.0f, 1.0f, 0.0f, 0.9f));
    EXPECT_EQ(gradient.Evaluate(0.51f), Color(0.0f, 0.0f, 1.0f, 0.9f));
    EXPECT_EQ(gradient.Evaluate(0.0f), Color(1.0f, 0.0f, 0.0f, 0.2f));
}

TEST(Gradient, WithoutKeysReadsWhiteAndOpaque) {
    const Gradient gradient({}, {});
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::kWhite);
}

}  // namespace
