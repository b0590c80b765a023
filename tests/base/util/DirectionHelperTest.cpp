/*
 * Checks IsOpposite for the sixteen ordered pairs of four directions against a written table,
 * which covers both argument orders and each direction paired with itself.
 */
#include <gtest/gtest.h>

#include "base/util/Direction.h"

namespace {

using Tavrel::Base::Direction;
using Tavrel::Base::DirectionHelper::IsOpposite;

TEST(DirectionHelper, OnlyUpDownAndLeftRightAreOpposite) {
    const Direction all[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
    // expected[a][b], in the enum's order.
    const bool expected[4][4] = {
        {false, true, false, false},
        {true, false, false, false},
        {false, false, false, true},
        {false, false, true, false},
    };
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(IsOpposite(all[a], all[b]), expected[a][b]) << a << " vs " << b;
        }
    }
    // Stops the build, rather than failing at run time, if Right moves from 3.
    static_assert(static_cast<int>(Direction::Right) == 3);
}

}  // namespace
