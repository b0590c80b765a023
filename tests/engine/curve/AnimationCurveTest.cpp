/*
 * Checks AnimationCurve by building small curves and comparing Evaluate with values worked out by
 * hand. Between two keys a curve follows a cubic Hermite segment, and outside them it holds the
 * end values or repeats as its wrap modes say. Other tests edit the key list, where an index is
 * good only until the next insertion, move or removal shifts it. Weighted handles and tangent
 * smoothing are checked through their effect on the shape and on the stored tangents.
 */
#include "engine/curve/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::AnimationCurve;
using engine::CurveWrapMode;
using engine::Keyframe;
using engine::WeightedMode;

// The keys are unevenly spaced and most have different slopes on their two sides, so mixing up in
// and out tangents or segment lengths is likely to show.
AnimationCurve Bumpy() {
    return AnimationCurve({Keyframe(0.0f, 1.0f, 0.0f, 3.0f), Keyframe(0.7f, -2.5f, -1.0f, 4.0f),
                           Keyframe(1.3f, 0.1f, 2.0f, 2.0f), Keyframe(3.0f, 7.0f, 0.5f, 0.0f)});
}

TEST(AnimationCurve, IsExactAtEveryKeyAndHoldsTheEndValuesOutside) {
    const AnimationCurve curve = Bumpy();
    for (const Keyframe& key : curve.keys()) {
        // Compared exactly: at a key the stored value itself must come back, without rounding from
        // the cubic.
        EXPECT_EQ(curve.Evaluate(key.time), key.value) << "at t = " << key.time;
    }
    EXPECT_EQ(curve.Evaluate(-10.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(-0.0001f), 1.0f);
    EXPECT_EQ(curve.Evaluate(3.0001f), 7.0f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 7.0f);
}

TEST(AnimationCurve, LinearCurveIsAStraightLineBetweenItsKeys) {
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    ASSERT_EQ(line.length(), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 4.0f);
    // The line runs from (1, 2) to (3, 6) with slope 2, so half a unit past the start gives 2 +
    // 0.5 * 2 = 3.
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.75f), 5.5f);
}

TEST(AnimationCurve, HermiteSegmentScalesTheTangentsByTheSegmentDuration) {
    struct Case {
        float duration, outTangent, inTangent, at, expected;
    };
    // value = h10 * d * m0 + h11 * d * m1 between two keys of value 0.
    const Case cases[] = {
        {1.0f, 1.0f, -1.0f, 0.5f, 0.25f},
        {2.0f, 1.0f, -1.0f, 1.0f, 0.5f},
        {1.0f, 1.0f, 1.0f, 0.5f, 0.0f},
        {2.0f, 2.0f, 0.0f, 0.5f, 2.0f * 2.0f * (0.015625f - 0.125f + 0.25f)},
    };
    // At the middle of a segment h10 is 0.125 and h11 is -0.125. Duration 1 with slopes 1 and -1
    // thus gives 0.25, and duration 2 gives 0.5. The last case lies a quarter of the way in: h10
    // is 0.140625, times 2 * 2 makes 0.5625.
    for (const Case& c : cases) {
        // The first key's in tangent and the last key's out tangent face away from the segment and
        // play no part.
        const AnimationCurve curve({Keyframe(0.0f, 0.0f, 0.0f, c.outTangent),
                                    Keyframe(c.duration, 0.0f, c.inTangent, 0.0f)});
        EXPECT_NEAR(curve.Evaluate(c.at), c.expected, 1e-6f)
            << "d " << c.duration << " m0 " << c.outTangent << " m1 " << c.inTangent;
    }
}

TEST(AnimationCurve, EaseInOutIsSymmetricAndSlowAtBothEnds) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat ends the curve is 3t^2 - 2t^3, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.75f), 1.0f - 0.15625f);
    const AnimationCurve flat = AnimationCurve::Constant(0.0f, 4.0f, 2.5f);
    EXPECT_EQ(flat.Evaluate(1.7f), 2.5f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheEarlierValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite slope put into the cubic would give infinite or undefined values, so such a
    // segment has to be treated as a step.
    const AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 5.0f)});
    EXPECT_EQ(step.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    // With no keys the value is 0. A single key gives its value at every time tested, and its
    // tangents of 5 have no effect.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    const AnimationCurve one({Keyframe(2.0f, 9.0f, 5.0f, 5.0f)});
    EXPECT_EQ(one.Evaluate(-4.0f), 9.0f);
    EXPECT_EQ(one.Evaluate(2.0f), 9.0f);
    EXPECT_EQ(one.Evaluate(40.0f), 9.0f);
}

TEST(AnimationCurve, WrapModesRepeatTheKeyedSpan) {
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    curve.preWrapMode = CurveWrapMode::Loop;
    curve.postWrapMode = CurveWrapMode::PingPong;
    struct Case {
        float time, expected;
    };
    const Case cases[] = {
        {0.5f, 1.5f},                 // loop: 0.5 is 2.5 of the span
        {-2.5f, 0.5f}, {3.5f, 1.5f},  // ping-pong: coming back
        {5.0f, 0.0f},  {5.5f, 0.5f},  // going forward again
    };
    // Within the span the value is time - 1, and the span is 2 long. For -2.5, looping adds 4 and
    // reaches 1.5, so the value is 0.5. For 3.5, ping-pong turns back at 3 to 2.5, so the value is
    // 1.5.
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6f) << "at t = " << c.time;
    }
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    // Given out of order and with time 2 used twice, so the constructor has to both sort and drop
    // a key.
    AnimationCurve curve({Keyframe(2.0f, 2.0f), Keyframe(0.0f, 0.0f), Keyframe(2.0f, 99.0f)});
    ASSERT_EQ(curve.length(), 2) << "of two keys at one time the first is kept";
    EXPECT_EQ(curve[1].value, 2.0f);

    EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 50.0f), -1) << "a key already sits at 1";
    // A refused AddKey leaves the existing key's value alone, unlike MoveKey onto a taken time
    // further down.
    EXPECT_EQ(curve[1].value, 1.0f);

    // Moving the key at 0 past the others puts it last.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5.0f, -1.0f)), 2);
    // The times are now 1, 2 and 5, so the moved key has index 2 and the others have each shifted
    // down by one.
    EXPECT_EQ(curve[2].time, 5.0f);
    // Onto a taken time: the key keeps its old time but takes the new value.
    EXPECT_EQ(curve.MoveKey(2, Keyframe(1.0f, -7.0f)), 2);
    EXPECT_EQ(curve[2].time, 5.0f);
    EXPECT_EQ(curve[2].value, -7.0f);
    EXPECT_EQ(curve.MoveKey(9, Keyframe(0.0f, 0.0f)), -1);

    // Takes out the key at time 1. Index 7 in the next call is out of range and is ignored, which
    // leaves the keys at 2 and 5.
    curve.RemoveKey(0);
    curve.RemoveKey(7);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 2.0f);
}

TEST(AnimationCurve, WeightedHandlesChangeTheShapeButNotTheKeys) {
    Keyframe start(0.0f, 0.0f);
    Keyframe end(1.0f, 1.0f);
    start.weightedMode = WeightedMode::Both;
    end.weightedMode = WeightedMode::Both;
    const AnimationCurve defaultWeights({start, end});
    const AnimationCurve plain = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Turning weights on without changing them must not alter the curve.
    EXPECT_FLOAT_EQ(defaultWeights.Evaluate(0.3f), plain.Evaluate(0.3f));

    start.outWeight = 0.6f;
    end.inWeight = 0.6f;
    const AnimationCurve heavy({start, end});
    EXPECT_EQ(heavy.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(heavy.Evaluate(1.0f), 1.0f);
    EXPECT_NEAR(heavy.Evaluate(0.5f), 0.5f, 1e-6f) << "symmetric handles";
    const float quarter = heavy.Evaluate(0.25f);
    EXPECT_GT(quarter, 0.0f);
    // The plain curve is at 0.15625 here. Handles of 0.6 keep the weighted one near its flat start
    // for longer, at roughly 0.08.
    EXPECT_LT(quarter, plain.Evaluate(0.25f)) << "longer flat handles start slower";
    EXPECT_EQ(heavy.Evaluate(0.25f), quarter) << "deterministic";
}

TEST(AnimationCurve, SmoothTangentsBlendTheSlopesToTheNeighbours) {
    // Slopes: 2 into the middle key, -1 out of it.
    AnimationCurve curve({Keyframe(0.0f, 0.0f), Keyframe(1.0f, 2.0f), Keyframe(3.0f, 0.0f)});
    struct Case {
        int index;
        float weight, expected;
    };
    const Case cases[] = {
        {1, 0.0f, 0.5f},  {1, -1.0f, 2.0f}, {1, 1.0f, -1.0f},
        {1, 5.0f, -1.0f}, {0, 0.0f, 2.0f},  {2, 0.0f, -1.0f},
    };
    for (const Case& c : cases) {
        // Weight -1 takes the slope before the key, 1 the slope after it, and 0 their mean, (2 -
        // 1) / 2 = 0.5. Weight 5 acts as 1. An end key has one neighbour and takes that slope. The
        // cases can share a curve because the slopes come from times and values, not from tangents
        // set earlier.
        curve.SmoothTangents(c.index, c.weight);
        EXPECT_FLOAT_EQ(curve[c.index].inTangent, c.expected) << c.index << " w " << c.weight;
        EXPECT_FLOAT_EQ(curve[c.index].outTangent, c.expected);
    }
    AnimationCurve lone({Keyframe(1.0f, 1.0f, 4.0f, 4.0f)});
    // Without a neighbour there is no slope to take, so the tangents of 4 are replaced by 0.
    lone.SmoothTangents(0, 0.0f);
    EXPECT_EQ(lone[0].outTangent, 0.0f);
}

}  // namespace
