/*
 * Tests the numeric helpers on AnimationCurve: slopes, a sampled derivative curve, integrals and
 * the span between first and last key. Most cases use a straight line or the ease 3s^2 - 2s^3,
 * because their slopes and areas are known exactly. The curves are flat outside their keys, which
 * decides the results past the ends.
 */
#include "base/util/AnimationCurveExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"

namespace {

namespace Curves = AnimationCurveExtensions;
using engine::AnimationCurve;
using engine::Keyframe;

// The slope is a difference over a step of 1e-6 to each side, cut off at the range. With the range
// widened to -1, t = 0 uses [-1e-6, 1e-6]: the line rises by 2e-6 on the right half only, so the
// quotient is 1 instead of 2.
TEST(AnimationCurveExtensions, DifferentiateIsOneSidedAtTheEndsOfTheKeyedSpan) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    EXPECT_NEAR(Curves::Differentiate(line, 0.0f), 2.0f, 1e-4f) << "over [0, 1e-6]";
    EXPECT_NEAR(Curves::Differentiate(line, 1.0f), 2.0f, 1e-4f) << "over [1 - 1e-6, 1]";
    EXPECT_NEAR(Curves::Differentiate(line, 0.37f), 2.0f, 1e-4f);
    // A wider range reaches into the clamped flat part before the first key.
    EXPECT_NEAR(Curves::Differentiate(line, 0.0f, -1.0f, 1.0f), 1.0f, 1e-4f);
    EXPECT_EQ(Curves::Differentiate(line, 0.5f, 0.5f, 0.5f), 0.0f) << "no width, no slope";
    EXPECT_EQ(Curves::Differentiate(AnimationCurve(), 0.5f), 0.0f);
}

// Four points are sampled at i / 4, that is 0, 0.25, 0.5 and 0.75; t = 1 is not among them.
TEST(AnimationCurveExtensions, PointSlopesSampleTheUnitInterval) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    std::vector<float> slopes;
    for (const float s : Curves::GetPointSlopes(line, 4))
        slopes.push_back(s);
    ASSERT_EQ(slopes.size(), 4u);
    EXPECT_NEAR(slopes[0], 2.0f, 1e-4f);
    EXPECT_NEAR(slopes[1], 2.0f, 1e-4f);
    EXPECT_NEAR(slopes[2], 2.0f, 1e-4f) << "t = 0.5 is the last key: one-sided";
    EXPECT_EQ(slopes[3], 0.0f) << "t = 0.75 lies past the curve";
    EXPECT_TRUE(std::ranges::empty(Curves::GetPointSlopes(line, 0)));
}

// The 100 samples lie at i / 100, so the last key is at 0.99 and not at 1. The third argument is
// the tolerance for dropping samples: 0 keeps all 100, while 0.05 keeps fewer and needs the wider
// error limit of 0.1.
TEST(AnimationCurveExtensions, DerivativeFollowsTheSlopeAndThinsStraightRuns) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    const AnimationCurve constantSlope = Curves::Derivative(line);
    ASSERT_EQ(constantSlope.length(), 2) << "a straight run keeps only its ends";
    EXPECT_EQ(constantSlope[0].time, 0.0f);
    EXPECT_FLOAT_EQ(constantSlope[1].time, 0.99f);
    EXPECT_NEAR(constantSlope.Evaluate(0.5f), 2.0f, 1e-4f);

    // 3s^2 - 2s^3 has the slope 6s - 6s^2.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve everySample = Curves::Derivative(ease, 100, 0.0f);
    EXPECT_EQ(everySample.length(), 100);
    const AnimationCurve thinned = Curves::Derivative(ease, 100, 0.05f);
    EXPECT_GT(thinned.length(), 2);
    EXPECT_LT(thinned.length(), 100);
    for (const float s : {0.1f, 0.25f, 0.5f, 0.8f}) {
        const float exact = 6.0f * s - 6.0f * s * s;
        EXPECT_NEAR(everySample.Evaluate(s), exact, 1e-3f) << s;
        EXPECT_NEAR(thinned.Evaluate(s), exact, 0.1f) << s;
    }
}

// Coarse slicing shows the rule at work: the exact area under the ease up to 0.5 is 0.09375, while
// one slice gives 0.125 and two give 0.1015625. Swapped limits turn the sign, and zero slices give
// 0.
TEST(AnimationCurveExtensions, IntegrateIsTheTrapezoidRule) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case {
        const AnimationCurve* curve;
        float start, end;
        int slices;
        float expected;
    };
    const Case cases[] = {
        {&line, 0.0f, 1.0f, 100, 1.0f},
        {&line, 0.0f, 2.0f, 100, 3.0f},  // flat at 2 past the last key
        {&line, 1.0f, 0.0f, 10, -1.0f},
        {&ease, 0.0f, 1.0f, 100, 0.5f},
        {&ease, 0.0f, 0.5f, 1, 0.125f},      // 0.5 * (0 + 0.5) / 2
        {&ease, 0.0f, 0.5f, 2, 0.1015625f},  // 0.25 * (0.25 + 0.15625)
        {&ease, 0.0f, 1.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Curves::Integrate(*c.curve, c.start, c.end, c.slices), c.expected, 1e-6f)
            << c.start << ".." << c.end << " in " << c.slices;
    }
    EXPECT_NEAR(Curves::Integrate(line), 1.0f, 1e-6f);
}

// The keys are passed out of order, so the span must come from the smallest and largest time. On
// the empty curve each of the three calls logs one error, GetDuration included.
TEST(AnimationCurveExtensions, KeyedSpanAndItsEmptyCurveFallback) {
    const AnimationCurve curve({Keyframe(2.0f, 0.0f), Keyframe(0.5f, 1.0f), Keyframe(1.0f, 3.0f)});
    EXPECT_EQ(Curves::GetMinTime(curve), 0.5f);
    EXPECT_EQ(Curves::GetMaxTime(curve), 2.0f);
    EXPECT_EQ(Curves::GetDuration(curve), 1.5f);

    engine::LogCapture log;
    const AnimationCurve empty;
    EXPECT_EQ(Curves::GetMaxTime(empty), 0.0f);
    EXPECT_EQ(Curves::GetMinTime(empty), 0.0f);
    EXPECT_EQ(Curves::GetDuration(empty), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "AnimationCurve without keys"), 3);
}

}  // namespace
