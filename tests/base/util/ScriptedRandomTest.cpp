// The random helpers against a scripted global source: the source is placed
// where its next draw is a chosen 64-bit value, so the thresholds and the ends
// of the ranges are met exactly instead of by luck.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/util/ListExtensions.h"
#include "base/util/MoxelRandomHelper.h"
#include "engine/random/Random.h"
#include "engine/random/Xoshiro256.h"

namespace {

namespace Moxel = Tavrel::Base::MoxelRandomHelper;
namespace List = Tavrel::Base::ListExtensions;
using engine::Random;

// The multiplicative inverse of an odd number modulo 2^64 (Newton's method).
constexpr std::uint64_t InverseOf(std::uint64_t odd) {
    std::uint64_t x = odd;
    for (int i = 0; i < 6; ++i)
        x *= 2 - odd * x;
    return x;
}

// The generator's next output is rotl(s1 * 5, 7) * 9; solve it for s1.
void ScriptNextDraw(std::uint64_t bits) {
    const std::uint64_t s1 = engine::detail::RotateLeft(bits * InverseOf(9), 64 - 7) * InverseOf(5);
    Random::SetState(engine::RandomState{
        {0x243F6A8885A308D3ull, s1, 0x13198A2E03707344ull, 0xA4093822299F31D0ull}});
}

// The draw whose Value() is the k-th of the 2^24 steps from 0 to 1.
std::uint64_t ValueStep(std::uint64_t k) {
    return k << 40;
}

TEST(ScriptedRandom, TheScriptGivesTheChosenDraw) {
    for (const std::uint64_t bits :
         {0ull, 1ull, 0x8000000000000000ull, ~0ull, 0x0123456789ABCDEFull}) {
        ScriptNextDraw(bits);
        EXPECT_EQ(Random::Value(), Random::ValueFromBits(bits)) << bits;
    }
}

TEST(ScriptedRandom, SignAndBoolAroundOneHalf) {
    constexpr std::uint64_t kHalf = 1ull << 23;  // the first step above one half
    // One half itself lies between two steps (it would need k = (2^24 - 1) / 2),
    // so the two rules, "v - 0.5 >= 0" and "v > 0.5", always agree on a draw.
    ASSERT_LT(Random::ValueFromBits(ValueStep(kHalf - 1)), 0.5f);
    ASSERT_GT(Random::ValueFromBits(ValueStep(kHalf)), 0.5f);
    struct Case {
        std::uint64_t step;
        float sign;
        bool flag;
    };
    const Case cases[] = {
        {0, -1.0f, false},
        {kHalf - 1, -1.0f, false},
        {kHalf, 1.0f, true},
        {(1ull << 24) - 1, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Random::ValueFromBits(ValueStep(c.step)));
        ScriptNextDraw(ValueStep(c.step));
        EXPECT_EQ(Moxel::Sign(), c.sign);
        ScriptNextDraw(ValueStep(c.step));
        EXPECT_EQ(Moxel::SignAsInt(), static_cast<int>(c.sign));
        ScriptNextDraw(ValueStep(c.step));
        EXPECT_EQ(Moxel::Bool(), c.flag);
    }
}

TEST(ScriptedRandom, GetRandomReachesBothEndsAndNeverPastThem) {
    const std::vector<std::string> list = {"first", "middle", "last"};
    struct Case {
        std::uint64_t bits;
        const char* expected;
    };
    const Case cases[] = {
        {0, "first"},
        {0x5555555555555555ull, "first"},  // just below a third of the range
        {0x5555555555555556ull, "middle"},
        {0xAAAAAAAAAAAAAAABull, "last"},
        {~0ull, "last"},
    };
    for (const Case& c : cases) {
        ScriptNextDraw(c.bits);
        EXPECT_EQ(List::GetRandom(list), c.expected) << c.bits;
    }

    // A one-element shuffle takes its one draw even though it cannot move anything.
    std::vector<int> one{7};
    ScriptNextDraw(~0ull);
    List::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    ScriptNextDraw(~0ull);
    Random::Value();
    const engine::RandomState afterOne = Random::GetState();
    ScriptNextDraw(~0ull);
    List::Shuffle(one);
    EXPECT_EQ(Random::GetState(), afterOne);
}

}  // namespace
