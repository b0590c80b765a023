/*
 * Checks rounding to multiples of a step, a single-wrap angle helper and a rotation that points up
 * along a 2D direction. Most cases are rows of a table with the expected result beside the input,
 * including ties, negative values and zero steps.
 */
#include "base/util/MiscMath.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

namespace {

using Tavrel::Base::MiscMath;

TEST(MiscMath, RoundToIntRoundsHalvesToTheEvenMultiple) {
    struct Case {
        float f;
        int step, expected;
    };
    // The quotient is rounded, then multiplied back: 25 / 10 = 2.5 goes to 2 and gives 20, while
    // 35 / 10 = 3.5 goes to 4 and gives 40. Step 0 yields 0, and 3 / -2 = -1.5 goes to -2 and
    // gives 4. The last result would not fit an int and ends at the largest one.
    const Case cases[] = {
        {2.5f, 1, 2},      {3.5f, 1, 4},    {25.0f, 10, 20}, {35.0f, 10, 40},
        {-2.5f, 1, -2},    {24.9f, 10, 20}, {26.0f, 5, 25},  {27.6f, 5, 30},
        {149.0f, 50, 150}, {7.0f, 0, 0},    {3.0f, -2, 4},   {1e12f, 1000, 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiscMath::RoundToInt(c.f, c.step), c.expected) << c.f << " to " << c.step;
    }
}

TEST(MiscMath, RoundToFloorToAndCeilToUseTheStep) {
    struct Case {
        float f, step, round, floor, ceil;
    };
    // For -0.3 with step 0.25 the quotient is -1.2: round and ceil give -1, so -0.25, and floor
    // gives -2, so -0.5.
    const Case cases[] = {
        {0.75f, 0.5f, 1.0f, 0.5f, 1.0f}, {0.25f, 0.5f, 0.0f, 0.0f, 0.5f},
        {1.25f, 0.5f, 1.0f, 1.0f, 1.5f}, {-0.3f, 0.25f, -0.25f, -0.5f, -0.25f},
        {7.0f, 2.0f, 8.0f, 6.0f, 8.0f},  {4.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " step " << c.step);
        EXPECT_FLOAT_EQ(MiscMath::RoundTo(c.f, c.step), c.round);
        EXPECT_FLOAT_EQ(MiscMath::FloorTo(c.f, c.step), c.floor);
        EXPECT_FLOAT_EQ(MiscMath::CeilTo(c.f, c.step), c.ceil);
    }
    EXPECT_EQ(MiscMath::FloorToInt(19.0f, 5), 15);
    EXPECT_EQ(MiscMath::CeilToInt(16.0f, 5), 20);
    // -16 / 5 is -3.2, so ceil moves up to -3 and floor down to -4.
    EXPECT_EQ(MiscMath::CeilToInt(-16.0f, 5), -15);
    EXPECT_EQ(MiscMath::FloorToInt(-16.0f, 5), -20);
    EXPECT_EQ(MiscMath::FloorToInt(3.0f, 0), 0);
}

TEST(MiscMath, GetShortAngleWrapsOnceAbove180) {
    struct Case {
        float angle, expected;
    };
    // Only angles above 180 lose 360, and only once: 720 becomes 360, while 180 and -270 stay as
    // they are.
    const Case cases[] = {{270.0f, -90.0f},   {180.0f, 180.0f}, {180.5f, -179.5f},
                          {-270.0f, -270.0f}, {720.0f, 360.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(MiscMath::GetShortAngle(c.angle), c.expected) << c.angle;
}

TEST(MiscMath, LookRotation2DKeepsForwardAndTurnsUpTowardTheDirection) {
    struct Case {
        engine::Vector2 direction;
        engine::Vector3 up;
    };
    // The direction need not have unit length, and a zero direction leaves up unturned.
    const Case cases[] = {
        {{1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{0.0f, 3.0f}, {0.0f, 1.0f, 0.0f}},
        {{-1.0f, -1.0f}, {-0.70710677f, -0.70710677f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << ", " << c.direction.y);
        const engine::Quaternion q = MiscMath::LookRotation2D(c.direction);
        const engine::Vector3 forward = engine::Rotate(q, engine::kVector3Forward);
        const engine::Vector3 up = engine::Rotate(q, engine::kVector3Up);
        EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
        EXPECT_NEAR(up.x, c.up.x, 1e-5f);
        EXPECT_NEAR(up.y, c.up.y, 1e-5f);
        EXPECT_NEAR(up.z, c.up.z, 1e-5f);
    }
}

}  // namespace
