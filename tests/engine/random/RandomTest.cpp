/*
 * Checks the global random source: the bounds of its ranges, its exact end values, seeded
 * sequences, saving and restoring of state, and how many draws a call takes. The source is shared
 * by everything that draws from it, so the fixture seeds it before a test and puts the old state
 * back afterwards. Some tests sample thousands of draws and check bounds, while others set an
 * exact state and compare for equality. For the latter, a helper runs the generator's output step
 * backwards to build a state that yields a chosen draw.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Every test starts from a known seed and leaves the global source as it found it.
class RandomTest : public ::testing::Test {
  protected:
    // The initialiser list runs before the body, so the state is saved before the new seed
    // replaces it.
    RandomTest() : saved_(Random::GetState()) { Random::InitState(20240601); }
    ~RandomTest() override { Random::SetState(saved_); }

  private:
    RandomState saved_;
};

TEST_F(RandomTest, IntRangesIncludeTheLowerEndAndNeverTheUpper) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {2, 5}, {1, 3}, {-3, 3}, {0, 8}, {-10, -7}};
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most eight values in a range, 4000 draws leave practically no chance of missing
        // one, and the fixed seed makes the outcome the same on every run.
        for (int i = 0; i < 4000; ++i) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min) << c.min << ".." << c.max;
            ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            seen.insert(value);
        }
        // Every value of these small ranges turns up, the lower end included.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
        EXPECT_EQ(*seen.begin(), c.min);
    }
}

TEST_F(RandomTest, EmptyAndHugeIntRangesAreSafe) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range counts as empty and gives its first argument, not the smaller one.
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so arithmetic done in int
        // would overflow.
        const int value = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
    }
}

TEST_F(RandomTest, FloatRangesStayWithinBothEnds) {
    struct Case {
        float min;
        float max;
    };
    const Case cases[] = {{0.0f, 1.0f},   {0.1f, 0.7f}, {-5.0f, 2.5f},
                          {12.5f, 30.0f}, {3.0f, 3.0f}, {8.0f, 6.0f}};
    for (const Case& c : cases) {
        // Float ranges may be given in reverse, as {8, 6} is, so the bounds are sorted first.
        // Unlike with ints, the upper end itself is allowed.
        const float low = std::min(c.min, c.max);
        const float high = std::max(c.min, c.max);
        for (int i = 0; i < 20000; ++i) {
            const float value = Random::Range(c.min, c.max);
            ASSERT_GE(value, low) << c.min << ".." << c.max;
            ASSERT_LE(value, high) << c.min << ".." << c.max;
        }
    }
}

TEST_F(RandomTest, ValueSpansZeroToOneOverManyDraws) {
    // Both start at the opposite end, so the first draw already replaces them.
    float lowest = 1.0f;
    float highest = 0.0f;
    double sum = 0.0;
    // About a million draws: some ten of them should land within 1e-5 of each end, and the average
    // strays from 0.5 by roughly 0.0003, far inside the tolerance.
    constexpr int kDraws = 1 << 20;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    EXPECT_LT(lowest, 1e-5f);
    EXPECT_GT(highest, 1.0f - 1e-5f);
    EXPECT_NEAR(sum / kDraws, 0.5, 2e-3);
}

// Multiplicative inverse of an odd number modulo 2^64 (Newton's iteration).
std::uint64_t InverseModulo64(std::uint64_t odd) {
    // An odd number times itself is 1 modulo 8, so it is its own inverse in the lowest three bits.
    // That is the starting guess; an even number has no inverse.
    std::uint64_t x = odd;
    // Each round doubles the correct bits: 3, 6, 12, 24, 48, 96. Five rounds cover all 64, and a
    // further one leaves the value as it is. Unsigned wraparound does the reduction modulo 2^64.
    for (int i = 0; i < 6; ++i)
        x *= 2 - odd * x;
    return x;
}

// A valid state whose next draw is exactly `output`. The generator's output
// is rotl(s[1] * 5, 7) * 9, which is undone here step by step.
RandomState StateWhoseNextDrawIs(std::uint64_t output) {
    // Undoes the steps last to first: the factor 9, then the rotation by 7 to the left, then the
    // factor 5.
    const std::uint64_t rotated = output * InverseModulo64(9);
    const std::uint64_t product = (rotated >> 7) | (rotated << 57);
    // The output depends on the second word alone. The other three are arbitrary but not zero, so
    // the state stays valid even for output 0, where the second word is 0 too.
    return RandomState{{0x1234ull, product * InverseModulo64(5), 0x5678ull, 0x9abcull}};
}

TEST_F(RandomTest, BothEndsOfTheUnitIntervalAreReachedExactly) {
    // The smallest and largest raw draws map to 0 and 1, and every float in
    // between is ordered with the draws.
    EXPECT_EQ(Random::ValueFromBits(0), 0.0f);
    EXPECT_EQ(Random::ValueFromBits(~std::uint64_t{0}), 1.0f);
    // 2^40 out of 2^64 is about 6e-8: even that close to an end, the result must not round onto
    // it.
    EXPECT_LT(Random::ValueFromBits(~std::uint64_t{0} - (std::uint64_t{1} << 40)), 1.0f);
    EXPECT_GT(Random::ValueFromBits(std::uint64_t{1} << 40), 0.0f);

    // And the generator can produce those draws: a real state that yields each end.
    for (const auto& [bits, expected] :
         {std::pair{std::uint64_t{0}, 0.0f}, std::pair{~std::uint64_t{0}, 1.0f}}) {
        const RandomState state = StateWhoseNextDrawIs(bits);
        Random::SetState(state);
        EXPECT_EQ(Random::Value(), expected);
        // Each draw moves the state on, so it is set again before every check.
        Random::SetState(state);
        EXPECT_EQ(Random::Range(0.1f, 0.7f), expected == 0.0f ? 0.1f : 0.7f);
        Random::SetState(state);
        EXPECT_EQ(Random::Range(12.5f, 30.0f), expected == 0.0f ? 12.5f : 30.0f);
        // In float, -5 + (0.7 - -5) falls short of 0.7: the upper end must still come out exact.
        Random::SetState(state);
        EXPECT_EQ(Random::Range(-5.0f, 0.7f), expected == 0.0f ? -5.0f : 0.7f);
    }
}

TEST_F(RandomTest, ASeedGivesTheSameSequence) {
    const auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i)
            values.push_back(Random::Range(-10.0f, 10.0f));
        // Whole numbers below 1000 are exact in a float, so both kinds of draw can share one list.
        for (int i = 0; i < 50; ++i)
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
        return values;
    };
    Random::InitState(77);
    const std::vector<float> first = draw();
    Random::InitState(77);
    EXPECT_EQ(draw(), first);
    Random::InitState(78);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, TheSequenceForASeedIsPinned) {
    // Saves, replays and tests rely on these exact numbers.
    Random::InitState(12345);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i)
        ints.push_back(Random::Range(0, 1000));
    EXPECT_EQ(ints, (std::vector<int>{743, 130, 963, 48, 555, 10, 159, 295}));
    // The ninth draw after seeding, so this also fails if an int range starts taking more or fewer
    // draws.
    EXPECT_EQ(Random::Value(), 0.385965735f);
}

TEST_F(RandomTest, SavedStateReplaysTheSameDraws) {
    // Moves away from the freshly seeded state, so the replay starts in the middle of a sequence.
    Random::Value();
    const RandomState saved = Random::GetState();
    std::vector<float> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Value());
    Random::SetState(saved);
    std::vector<float> again;
    for (int i = 0; i < 20; ++i)
        again.push_back(Random::Value());
    EXPECT_EQ(again, first);
    // Reading the state must not advance it.
    EXPECT_EQ(Random::GetState(), Random::GetState());
}

TEST_F(RandomTest, EveryCallTakesAFixedNumberOfDrawsWhateverItsArguments) {
    struct Case {
        const char* what;
        std::function<void()> call;
        int draws;
    };
    // Fixed counts keep later draws of a seeded sequence in place when the arguments of an earlier
    // call change. They also rule out retry loops: drawing points until one falls inside the
    // circle would take a varying number.
    const Case cases[] = {
        {"Value", [] { Random::Value(); }, 1},
        {"float Range", [] { Random::Range(1.0f, 2.0f); }, 1},
        {"empty float Range", [] { Random::Range(2.0f, 2.0f); }, 1},
        {"int Range", [] { Random::Range(0, 100); }, 1},
        {"one-value int Range", [] { Random::Range(0, 1); }, 1},
        {"empty int Range", [] { Random::Range(3, 3); }, 1},
        {"InsideUnitCircle", [] { Random::InsideUnitCircle(); }, 2},
        {"OnUnitSphere", [] { Random::OnUnitSphere(); }, 2},
        {"InsideUnitSphere", [] { Random::InsideUnitSphere(); }, 3},
        {"Rotation", [] { Random::Rotation(); }, 3},
    };
    for (const Case& c : cases) {
        Random::InitState(5);
        c.call();
        const RandomState after = Random::GetState();
        Random::InitState(5);
        for (int i = 0; i < c.draws; ++i)
            Random::Value();
        // Equal end states mean the call used as many draws as that many plain Value calls.
        EXPECT_EQ(Random::GetState(), after) << c.what;
    }
}

TEST_F(RandomTest, AnAllZeroStateIsRefusedAndLogged) {
    LogCapture log;
    // From all zeros this kind of generator would give nothing but zeros, so the state cannot be
    // accepted.
    Random::SetState(RandomState{});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "all-zero state"));
    RandomState seedZero;
    {
        Random::InitState(0);
        seedZero = Random::GetState();
    }
    Random::SetState(RandomState{});
    // The refused state is replaced by the one seed 0 gives; the state held before the call is not
    // kept.
    EXPECT_EQ(Random::GetState(), seedZero);
}

TEST_F(RandomTest, GeometricDrawsStayInTheirShapes) {
    double sumX = 0.0;
    double sumY = 0.0;
    double sumZ = 0.0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 on = Random::OnUnitSphere();
        ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
        sumX += on.x;
        sumY += on.y;
        sumZ += on.z;
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-6f);
        const Quaternion q = Random::Rotation();
        // The dot product of a quaternion with itself is its squared length, so this checks for
        // unit length.
        ASSERT_NEAR(glm::dot(q, q), 1.0f, 1e-5f);
    }
    // No preferred direction.
    EXPECT_NEAR(sumX / kDraws, 0.0, 0.02);
    EXPECT_NEAR(sumY / kDraws, 0.0, 0.02);
    EXPECT_NEAR(sumZ / kDraws, 0.0, 0.02);
}

}  // namespace
}  // namespace engine
