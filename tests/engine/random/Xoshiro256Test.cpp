#include "engine/random/Xoshiro256.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine::detail {
namespace {

// Published reference outputs: if these hold, every platform draws the same numbers.
TEST(Xoshiro256, MatchesTheReferenceOutputs) {
    std::uint64_t seed = 0;
    EXPECT_EQ(SplitMix64(seed), 0xe220a8397b1dcdafull);

    Xoshiro256 generator;
    generator.state = {1, 2, 3, 4};
    EXPECT_EQ(generator.Next(), 11520ull);
    EXPECT_EQ(generator.Next(), 0ull);
    EXPECT_EQ(generator.Next(), 1509978240ull);
    EXPECT_EQ(generator.Next(), 1215971899390074240ull);
}

TEST(Xoshiro256, IntInRangeScalesTheWholeDrawRange) {
    EXPECT_EQ(MultiplyHigh(~0ull, ~0ull), ~0ull - 1);
    EXPECT_EQ(MultiplyHigh(0x123456789abcdef0ull, 0xfedcba9876543210ull), 1305938385386173474ull);
    // The smallest draw gives the lower end, the largest the last value below the upper.
    EXPECT_EQ(IntInRange(0, 3, 10), 3);
    EXPECT_EQ(IntInRange(~0ull, 3, 10), 9);
    EXPECT_EQ(IntInRange(~0ull, -2147483647 - 1, 2147483647), 2147483646);
    EXPECT_EQ(IntInRange(~0ull, 4, 4), 4);
}

}  // namespace
}  // namespace engine::detail
