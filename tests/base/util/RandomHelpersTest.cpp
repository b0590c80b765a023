// MoxelRandomHelper (global source) and SystemRandomExtensions (seeded): the
// thresholds and the order of the draws, checked against a replay.

#include <gtest/gtest.h>

#include <cmath>

#include "base/util/MoxelRandomExtensions.h"
#include "base/util/MoxelRandomHelper.h"
#include "base/util/SystemRandomExtensions.h"
#include "engine/random/Random.h"
#include "engine/random/SeededRandom.h"

namespace {

namespace Moxel = Tavrel::Base::MoxelRandomHelper;
namespace Seeded = Tavrel::Base::SystemRandomExtensions;
using engine::Random;
using engine::SeededRandom;

TEST(MoxelRandomHelper, SignAndBoolSplitOneDrawAtOneHalf) {
    for (int seed = 0; seed < 40; ++seed) {
        Random::InitState(seed);
        // The draw the helper will meet after reseeding; the value after it is kept to prove that
        // the helper takes just one.
        const float v = Random::Value();
        const float after = Random::Value();

        Random::InitState(seed);
        EXPECT_EQ(Moxel::Sign(), v - 0.5f >= 0.0f ? 1.0f : -1.0f);
        EXPECT_EQ(Random::Value(), after);
        Random::InitState(seed);
        EXPECT_EQ(Moxel::SignAsInt(), v - 0.5f >= 0.0f ? 1 : -1);
        Random::InitState(seed);
        // The comparison is strict here but not for the signs: a draw of exactly 0.5 gives sign 1
        // and false.
        EXPECT_EQ(Moxel::Bool(), v > 0.5f);
        EXPECT_EQ(Random::Value(), after);
    }
}

TEST(MoxelRandomHelper, SignedRangeDrawsTheSignFirst) {
    for (int seed = 0; seed < 20; ++seed) {
        Random::InitState(seed);
        // The order matters: drawing the magnitude first would assign the same two values the
        // other way round and change the result for a given seed.
        const float sign = Random::Value() - 0.5f >= 0.0f ? 1.0f : -1.0f;
        const float magnitude = Random::Range(2.0f, 3.0f);
        Random::InitState(seed);
        const float value = Moxel::SignedRange(2.0f, 3.0f);
        EXPECT_EQ(value, sign * magnitude);
        EXPECT_GE(std::abs(value), 2.0f);
        EXPECT_LE(std::abs(value), 3.0f);
    }
}

TEST(MoxelRandomHelper, VectorRangeDrawsXThenYThenZ) {
    Random::InitState(99);
    const float x = Random::Range(0.0f, 1.0f);
    const float y = Random::Range(10.0f, 20.0f);
    const float z = Random::Range(-5.0f, -4.0f);
    Random::InitState(99);
    // The arguments are the low and high corners. The three ranges do not overlap, so swapped
    // components would show.
    const engine::Vector3 v = Moxel::Range({0.0f, 10.0f, -5.0f}, {1.0f, 20.0f, -4.0f});
    EXPECT_EQ(v, engine::Vector3(x, y, z));
}

TEST(SystemRandomExtensions, EachDrawIsOneNextDoubleAgainstItsThreshold) {
    SeededRandom seeded(10005);
    // Runs in lockstep with the tested generator. A helper that took more or less than one draw
    // would put the later steps out of line.
    SeededRandom replay(10005);
    for (int i = 0; i < 50; ++i) {
        const double d = replay.NextDouble();
        // Cycles through the five helpers on one generator, ten rounds each.
        switch (i % 5) {
            case 0:
                EXPECT_EQ(Seeded::NextFloat(seeded), static_cast<float>(d));
                break;
            case 1:
                // This is d * (6 - 2) + 2 in float arithmetic. The comparison is exact, so
                // widening the expected expression to double could make it fail.
                EXPECT_EQ(Seeded::NextFloat(seeded, 2.0f, 6.0f),
                          4.0f * static_cast<float>(d) + 2.0f);
                break;
            case 2:
                EXPECT_EQ(Seeded::NextSign(seeded), d < 0.5 ? -1.0f : 1.0f);
                break;
            case 3:
                EXPECT_EQ(Seeded::NextSignAsInt(seeded), d < 0.5 ? -1 : 1);
                break;
            default:
                // Exactly 0.5 counts as true here, unlike Bool on the global source.
                EXPECT_EQ(Seeded::NextBool(seeded), d >= 0.5);
                break;
        }
    }
}

TEST(SystemRandomExtensions, NextFloatStaysBelowOneWhereNarrowingWouldRoundUp) {
    // The largest double below 1. Floats just under 1 are too coarse to hold it, so the nearest
    // float is 1 itself, which would break a range that excludes 1.
    const double justBelowOne = std::nextafter(1.0, 0.0);
    ASSERT_EQ(static_cast<float>(justBelowOne), 1.0f) << "plain narrowing reaches 1";
    EXPECT_LT(Seeded::NarrowBelowOne(justBelowOne), 1.0f);
    // Values that a float holds exactly must come through unchanged.
    EXPECT_EQ(Seeded::NarrowBelowOne(0.25), 0.25f);
    EXPECT_EQ(Seeded::NarrowBelowOne(0.0), 0.0f);
}

}  // namespace
