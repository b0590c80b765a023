/*
 * Checks a random source that carries its own state, so its numbers follow from the seed and the
 * calls made on it. The tests compare repeated and pinned sequences, draw from the global source
 * in between to show the two are separate, and sample the bounds of each kind of draw.
 */
#include "engine/random/SeededRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/random/Random.h"

namespace engine {
namespace {

std::vector<int> FirstInts(int seed, int count) {
    // A new generator for each call, so every list starts at the beginning of its seed's sequence.
    SeededRandom random(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.Next(0, 1000));
    return values;
}

TEST(SeededRandom, TheSameSeedGivesTheSameSequence) {
    EXPECT_EQ(FirstInts(10001, 100), FirstInts(10001, 100));
    EXPECT_NE(FirstInts(10001, 100), FirstInts(10002, 100));
    // The sign of a seed counts: -5 and 5 must not lead to the same numbers.
    EXPECT_NE(FirstInts(-5, 100), FirstInts(5, 100));
}

TEST(SeededRandom, TheSequenceForASeedIsPinned) {
    // Orders of a level are built from these numbers; they must not change
    // between builds or platforms.
    EXPECT_EQ(FirstInts(10001, 8), (std::vector<int>{404, 792, 396, 204, 883, 196, 368, 449}));
    SeededRandom random(10007);
    // Compared exactly, and followed by an int from the same generator, so the order of these two
    // calls is part of what is pinned.
    EXPECT_EQ(random.NextDouble(), 0.075888142094634237);
    EXPECT_EQ(random.Next(), 1660732205);
}

TEST(SeededRandom, DoesNotShareStateWithTheGlobalSource) {
    SeededRandom a(42);
    SeededRandom b(42);
    std::vector<int> fromA;
    std::vector<int> fromB;
    for (int i = 0; i < 20; ++i) {
        fromA.push_back(a.Next(100));
        // If the global source shared state with the generators, this draw would push b out of
        // step with a.
        Random::Value();
        fromB.push_back(b.Next(100));
    }
    EXPECT_EQ(fromA, fromB);
}

TEST(SeededRandom, IntRangesIncludeTheLowerEndAndNeverTheUpper) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 1}, {0, 3}, {5, 9}, {-4, 2}, {0, 2}};
    SeededRandom random(3);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int value = random.Next(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 4000; ++i) {
        const int value = random.Next(6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ASSERT_GE(random.Next(), 0);
        // Without arguments the range is 0 up to, but not including, INT_MAX.
        ASSERT_LT(random.Next(), INT_MAX);
        ASSERT_LT(random.Next(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST(SeededRandom, EmptyRangesGiveTheirLowerEnd) {
    SeededRandom random(9);
    EXPECT_EQ(random.Next(0), 0);
    // The one-argument form starts at 0, so a negative bound is an empty range and gives 0, not
    // the bound.
    EXPECT_EQ(random.Next(-3), 0);
    EXPECT_EQ(random.Next(7, 7), 7);
    EXPECT_EQ(random.Next(7, 2), 7);
}

TEST(SeededRandom, NextDoubleIsInTheHalfOpenUnitInterval) {
    SeededRandom random(11);
    double lowest = 1.0;
    double highest = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const double v = random.NextDouble();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // About 100 of the 100000 draws should fall this close to each end.
    EXPECT_LT(lowest, 1e-3);
    EXPECT_GT(highest, 1.0 - 1e-3);
}

}  // namespace
}  // namespace engine
