// Game time as read through engine::Time while frames are stepped.

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace {

using engine::Time;
using engine::World;

// The expectations below rest on a World stepping 1/60 s of unscaled time per frame, so 30 frames
// come to 0.5 s.
constexpr float kFrame = 1.0f / 60.0f;

TEST(Time, ScaledValuesFollowTheTimeScaleAndUnscaledOnesDoNot) {
    struct Case {
        float timeScale;
        float deltaTime;
    };
    const std::vector<Case> cases = {
        {1.0f, kFrame}, {0.5f, kFrame / 2}, {2.0f, kFrame * 2}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        World world;
        // The scale goes to the clock of the world just made, so this call has to follow its
        // construction.
        Time::SetTimeScale(c.timeScale);
        world.Frames(30);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.deltaTime) << "time scale " << c.timeScale;
        // At scale 0.5 a frame lasts 1/120 s and 30 of them sum to 0.25 s. The tolerance allows
        // for rounding in the running sum.
        EXPECT_NEAR(Time::time(), 30 * c.deltaTime, 1e-5f) << "time scale " << c.timeScale;
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), kFrame);
        EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-5f);
        EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5f, 1e-5f);
        EXPECT_EQ(Time::frameCount(), 30);
        EXPECT_EQ(Time::timeScale(), c.timeScale);
    }
}

TEST(Time, ZeroTimeScaleFreezesGameTimeUntilItIsRestored) {
    World world;
    world.Frames(6);
    const float before = Time::time();
    Time::SetTimeScale(0.0f);
    world.Frames(6);
    // Exact equality holds because a frame of zero length leaves the accumulated float as it was.
    EXPECT_EQ(Time::time(), before);
    Time::SetTimeScale(1.0f);
    world.Frames(6);
    EXPECT_NEAR(Time::time(), before + 6 * kFrame, 1e-5f);
}

TEST(Time, NegativeTimeScaleIsTreatedAsZero) {
    World world;
    Time::SetTimeScale(-1.0f);
    world.Frames(3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Time::time(), 0.0f);
}

TEST(Time, EachWorldHasItsOwnClock) {
    World outer;
    outer.Frames(3);
    {
        World inner;
        // The newest living world answers for Time, so the count starts again at 0 here. Once the
        // inner world goes out of scope the outer clock answers again with its 3 frames.
        EXPECT_EQ(Time::frameCount(), 0);
        inner.Frames(1);
        EXPECT_EQ(Time::frameCount(), 1);
    }
    EXPECT_EQ(Time::frameCount(), 3);
}

}  // namespace
