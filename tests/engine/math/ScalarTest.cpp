/*
 * Checks the float helpers by calling them with fixed inputs and comparing the results with values
 * worked out by hand. The stateless helpers mostly go through tables whose rows carry a label or
 * the input itself, so a failure names its case. SmoothDamp keeps its velocity in a variable of
 * the caller, so its tests call it in a loop and feed value and velocity back in. Exact comparison
 * is used where a result has to be bit-equal, as at the ends of an interpolation.
 */
#include "engine/math/Scalar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct FloatCase {
    const char* what;
    float actual;
    float expected;
};

TEST(Scalar, HelpersGiveTheirDocumentedValues) {
    // The helpers run while this array is being built; the loop below compares stored results.
    // PingPong(5, 2) shows the folding: a round trip is 4 long, so 5 lies 1 into the second one
    // and gives 1.
    const FloatCase cases[] = {
        {"Clamp below", Clamp(-2.0f, 0.0f, 1.0f), 0.0f},
        {"Clamp above", Clamp(7.0f, 0.0f, 5.0f), 5.0f},
        {"Clamp01 inside", Clamp01(0.25f), 0.25f},
        {"Lerp clamps t above", Lerp(2.0f, 4.0f, 3.0f), 4.0f},
        {"Lerp clamps t below", Lerp(2.0f, 4.0f, -1.0f), 2.0f},
        {"Lerp lands exactly on b", Lerp(-5.0f, 0.7f, 1.0f), 0.7f},
        {"LerpUnclamped extrapolates", LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f},
        {"InverseLerp midway", InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
        {"InverseLerp of a reversed range", InverseLerp(20.0f, 10.0f, 12.0f), 0.8f},
        {"InverseLerp of an empty range", InverseLerp(3.0f, 3.0f, 5.0f), 0.0f},
        {"MoveTowards by the step", MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards stops at the target", MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"MoveTowards downward", MoveTowards(5.0f, -5.0f, 2.0f), 3.0f},
        {"Repeat of a negative", Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat at the length", Repeat(3.0f, 3.0f), 0.0f},
        {"Repeat of a zero length", Repeat(3.0f, 0.0f), 0.0f},
        {"PingPong going up", PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong coming back", PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong second round", PingPong(5.0f, 2.0f), 1.0f},
        {"DeltaAngle across 0", DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backward across 0", DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle half turn", DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle half turn the other way", DeltaAngle(0.0f, -180.0f), 180.0f},
        {"DeltaAngle several turns", DeltaAngle(0.0f, 725.0f), 5.0f},
        {"LerpAngle the short way", LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"MoveTowardsAngle across 0", MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle arrives", MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
        {"SmoothStep middle", SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"SmoothStep eases in", SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"SmoothStep clamps", SmoothStep(0.0f, 10.0f, 2.0f), 10.0f},
        {"Sign of zero", Sign(0.0f), 1.0f},
        {"Sign of negative zero", Sign(-0.0f), 1.0f},
        {"Sign of a negative", Sign(-0.001f), -1.0f},
        {"Round half to even (down)", Round(2.5f), 2.0f},
        {"Round half to even (up)", Round(3.5f), 4.0f},
        {"Round negative half", Round(-2.5f), -2.0f},
    };
    for (const FloatCase& c : cases) {
        // The tolerance is absolute. Near 360 neighbouring floats lie about 3e-5 apart, so the
        // rows expecting 355 and 360 pass with the exact value alone.
        EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
    }
}

TEST(Scalar, LerpEndsAreExact) {
    // In float, -5 + (0.7 - -5) falls short of 0.7; a tween must still land on its target.
    EXPECT_EQ(Lerp(-5.0f, 0.7f, 1.0f), 0.7f);
    // At t = 0 the start has to come back unchanged even without the clamp.
    EXPECT_EQ(LerpUnclamped(-5.0f, 0.7f, 0.0f), -5.0f);
}

TEST(Scalar, IntRoundingHalvesToEvenAndSaturates) {
    struct Case {
        float value;
        int round;
        int floor;
        int ceil;
    };
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-2.5f, -2, -3, -2},
        {-3.5f, -4, -4, -3},
        {2.4f, 2, 2, 3},
        {2.6f, 3, 2, 3},
        {-0.5f, 0, -1, 0},
        {0.0f, 0, 0, 0},
        {1e20f, INT_MAX, INT_MAX, INT_MAX},
        {-1e20f, INT_MIN, INT_MIN, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
    }
}

TEST(Scalar, ApproximatelyScalesWithMagnitude) {
    // Floats just above 1 are about 1.2e-7 apart, so the sum rounds to the very next float.
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    // A purely relative tolerance shrinks to 0 here, and a strict less-than would then reject two
    // equal zeros.
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    // Half a unit at a million is 8 float steps, a relative difference of 5e-7.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(1e6f, 1e6f + 4.0f));
}

TEST(Scalar, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 240; ++frame) {
        // The velocity is passed by reference and must survive from one call to the next;
        // resetting it would restart the easing on each frame.
        value = SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f) << "frame " << frame;
        ASSERT_GE(value, previous) << "frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(Scalar, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        value = SmoothDamp(value, 100.0f, velocity, 0.1f, 1.0f / 60.0f, 5.0f);
    }
    // One second at no more than 5 units a second.
    EXPECT_LE(value, 5.0f + 1e-3f);
    // The lower bound shows that the cap is nearly reached, not merely respected.
    EXPECT_GT(value, 4.0f);

    // With no time passed, neither value nor velocity may change; a velocity computed as distance
    // over time would be 0/0 here.
    velocity = 2.0f;
    EXPECT_EQ(SmoothDamp(3.0f, 10.0f, velocity, 0.3f, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
}

}  // namespace
}  // namespace engine
