// The standard eases against their closed forms, their symmetries, names, and
// eases given by a function or a curve.

#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/curve/AnimationCurve.h"
#include "engine/log/Log.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// Builds the list by casting 0 up to InOutBounce, so it relies on the enumerators being contiguous
// and InOutBounce being the last. An ease added after it would be left out of the tests that use
// this list.
const std::vector<Ease>& AllEases() {
    static const std::vector<Ease> all = [] {
        std::vector<Ease> eases;
        for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
            eases.push_back(static_cast<Ease>(i));
        return eases;
    }();
    return all;
}

TEST(Ease, MatchesClosedFormsHalfWay) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    const float s = engine::kDefaultOvershoot;
    // Each In and Out pair adds up to 1 at the half, as with 0.25 and 0.75 for Quad, because Out
    // is In turned about the middle. The InOut shapes join their halves there, hence 0.5.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.5f},
        {Ease::InSine, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f},
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},
        {Ease::InQuart, 0.0625f},
        {Ease::OutQuart, 0.9375f},
        {Ease::InQuint, 0.03125f},
        {Ease::OutQuint, 0.96875f},
        {Ease::InExpo, 0.03125f},  // 2^(10 (t - 1))
        {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},
        {Ease::InCirc, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, std::sqrt(0.75f)},
        {Ease::InBack, 0.25f * ((s + 1.0f) * 0.5f - s)},  // t^2 ((s + 1) t - s)
        {Ease::OutBack, 1.0f - 0.25f * ((s + 1.0f) * 0.5f - s)},
        {Ease::InOutBack, 0.5f},
        {Ease::OutBounce, 0.765625f},  // 7.5625 (t - 1.5 / 2.75)^2 + 0.75
        {Ease::InBounce, 0.234375f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-6f) << engine::EaseName(c.ease);
    }
    // Away from the middle, where the InOut halves join.
    EXPECT_NEAR(EvaluateEase(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    // The second half is 1 - 4 (1 - t)^3: at 0.75 that is 1 - 4 * 0.015625 = 0.9375.
    EXPECT_NEAR(EvaluateEase(Ease::InOutCubic, 0.75f), 1.0f - 4.0f * 0.015625f, 1e-6f);
    // 0.2 lies before 1 / 2.75, about 0.364, so the first arc 7.5625 t^2 applies and gives 0.3025.
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 0.2f), 7.5625f * 0.04f, 1e-6f);
}

TEST(Ease, EveryShapeStartsAtZeroAndEndsAtOneExactly) {
    for (const Ease ease : AllEases()) {
        // Compared without tolerance, since tweens are expected to land on their end value to the
        // last bit.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << engine::EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << engine::EaseName(ease);
        // Outside [0, 1] the ends hold.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << engine::EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << engine::EaseName(ease);
    }
}

TEST(Ease, OutMirrorsInAndInOutIsPointSymmetric) {
    // Elastic waves are phase-shifted, so neither holds for them.
    const std::vector<std::string> families = {"Sine", "Quad", "Cubic", "Quart", "Quint",
                                               "Expo", "Circ", "Back",  "Bounce"};
    // The names are assembled from the family, so this also needs the In, Out and InOut prefixes
    // to be spelled alike in all nine families.
    for (const std::string& family : families) {
        const Ease in = engine::EaseFromName("In" + family);
        const Ease out = engine::EaseFromName("Out" + family);
        const Ease inOut = engine::EaseFromName("InOut" + family);
        for (const float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            // For Quad at 0.3, Out gives 1 - 0.7^2 = 0.51, and 1 - In(0.7) = 1 - 0.49 gives the
            // same.
            EXPECT_NEAR(EvaluateEase(out, t), 1.0f - EvaluateEase(in, 1.0f - t), 1e-5f)
                << family << " at " << t;
            EXPECT_NEAR(EvaluateEase(inOut, t), 1.0f - EvaluateEase(inOut, 1.0f - t), 1e-5f)
                << family << " at " << t;
        }
    }
}

TEST(Ease, BackAndElasticOvershootAndBounceStaysInside) {
    float lowest = 0.0f;
    float highest = 0.0f;
    // Samples 0.01 to 0.99; the two ends are left out because they are exactly 0 and 1 for each
    // shape.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, t));
        highest = std::max(highest, EvaluateEase(Ease::OutElastic, t));
        EXPECT_GE(EvaluateEase(Ease::OutBounce, t), 0.0f);
        EXPECT_LE(EvaluateEase(Ease::OutBounce, t), 1.0f);
    }
    // The limits are looser than the real extremes, as steps of 0.01 can pass beside the peak of a
    // wave.
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
    // A larger overshoot pulls further back.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 3.0f), EvaluateEase(Ease::InBack, 0.3f));
}

TEST(Ease, NamesRoundTripAndAnUnknownNameFallsBackToTheDefault) {
    for (const Ease ease : AllEases()) {
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease) << engine::EaseName(ease);
    }
    engine::LogCapture log;
    // A misspelt name still yields a usable ease, and the warning quotes the name so that it can
    // be found in the data.
    EXPECT_EQ(engine::EaseFromName("OutQaud"), engine::kDefaultEase);
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OutQaud"));
    // The Try variant returns an empty optional in place of the default. Lookup respects case, so
    // the lower-case form of OutQuad is unknown.
    EXPECT_FALSE(engine::TryEaseFromName("outquad").has_value());
}

TEST(EaseSpec, SamplesACurveOverItsLastKeyTimeOrAFunction) {
    // Rises to 1 at time 2: the tween's middle samples time 1.
    const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    // Progress is stretched over the curve's length: 0.5 of a curve ending at time 2 samples time
    // 1, where the line from 0 to 1 stands at 0.5.
    const engine::EaseSpec fromCurve(curve);
    EXPECT_NEAR(fromCurve.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(fromCurve.Evaluate(1.0f), 1.0f, 1e-6f);

    const engine::EaseSpec fromFunction([](float t) { return t * t * t; });
    EXPECT_FLOAT_EQ(fromFunction.Evaluate(0.5f), 0.125f);

    // The capture has to exist before the spec is built, because the warning about the empty curve
    // comes from its construction.
    engine::LogCapture log;
    const engine::EaseSpec fromEmpty{engine::AnimationCurve{}};
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "curve"));
    EXPECT_FLOAT_EQ(fromEmpty.Evaluate(0.5f), 0.75f);  // the default, OutQuad
}

}  // namespace
