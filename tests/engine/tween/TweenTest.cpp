// Single tweens driven by world frames: where they are at each frame, delays,
// loops, time scales, callbacks, kills, targets that go away, handles.

#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/log/Log.h"
#include "engine/math/MathTestUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Object;
using engine::Transform;
using engine::Tween;
using engine::Vector3;
using engine::World;
using engine::test::Near;
using engine::test::SameRotation;

// Something with plain fields that tweens write through getters and setters.
class Gauge : public engine::Component {
  public:
    float value = 0.0f;
    int writes = 0;
};

// Each test gets its own world with one object in it. The world is declared before the box because
// members are initialised in that order and the box is created from it.
class TweenTest : public ::testing::Test {
  protected:
    World world;
    Object* box = world.CreateObject("Box");
    Transform& transform() { return box->transform(); }
    engine::TweenSystem& tweens() { return world.GetSystem<engine::TweenSystem>(); }

    // A float tween of `field` from its value to `end`.
    Tween FieldTo(float* field, float end, float duration) {
        // The tween knows just a raw pointer and no target, so the field must outlive it; tests
        // that need a target or a link add one themselves.
        return engine::TweenTo<float>([field] { return *field; }, [field](float v) { *field = v; },
                                      end, duration);
    }
};

// A frame is 1/60 s, so each case lists its duration times 60 as its frame count. The eases differ
// because the landing must be exact whatever the shape.
TEST_F(TweenTest, ReachesItsEndExactlyAtItsDuration) {
    struct Case {
        float duration;
        int frames;
        Ease ease;
    };
    for (const Case c : {Case{1.0f, 60, Ease::Linear}, Case{0.5f, 30, Ease::OutQuad},
                         Case{0.3f, 18, Ease::InCubic}, Case{0.2f, 12, Ease::OutBounce},
                         Case{0.05f, 3, Ease::InOutSine}}) {
        // The box is moved back for each case, as the previous one left it at the end point.
        transform().SetPosition({1, 2, 3});
        const Vector3 end{4, -2, 7};
        int completions = 0;
        const Tween tween = engine::TweenMove(transform(), end, c.duration)
                                .SetEase(c.ease)
                                .OnComplete([&completions] { ++completions; });
        // One frame short of the duration, the tween must still be running and away from its end.
        world.Frames(c.frames - 1);
        EXPECT_TRUE(tween.IsPlaying()) << c.duration;
        EXPECT_NE(transform().position(), end) << c.duration;
        world.Frame();
        // Exact equality: the end value itself is written in the last frame, not a rounded
        // interpolation.
        EXPECT_EQ(transform().position(), end) << c.duration;
        EXPECT_EQ(completions, 1) << c.duration;
        EXPECT_FALSE(tween.IsActive()) << c.duration;
        // Extra frames show that a finished tween doesn't complete a second time.
        world.Frames(5);
        EXPECT_EQ(completions, 1) << c.duration;
    }
}

TEST_F(TweenTest, FollowsItsEaseOnTheWay) {
    transform().SetLocalPosition({0, 0, 0});
    engine::TweenLocalMove(transform(), {10, 0, 0}, 1.0f).SetEase(Ease::InQuad);
    world.Frames(30);
    // Half-way, InQuad gives 0.5^2 = 0.25, which is 2.5 of 10.
    EXPECT_NEAR(transform().localPosition().x, 2.5f, 1e-4f);
    // No ease named: OutQuad.
    Gauge* gauge = box->AddComponent<Gauge>();
    FieldTo(&gauge->value, 1.0f, 1.0f);
    // 15 frames are a quarter of a second: OutQuad gives 1 - 0.75^2 = 0.4375.
    world.Frames(15);
    EXPECT_NEAR(gauge->value, 1.0f - 0.75f * 0.75f, 1e-4f);
}

// The parent is shifted and turned, so writing the same numbers as local values would put the box
// somewhere else in the world.
TEST_F(TweenTest, WorldMovesAndRotationsOfAChildLandInWorldSpace) {
    Object* parent = world.CreateObject("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(engine::Euler(0, 90, 0));
    box->transform().SetParent(&parent->transform(), false);
    engine::TweenMove(transform(), {0, 5, 0}, 0.5f);
    engine::TweenRotateQuaternion(transform(), engine::Euler(30, 0, 0), 0.5f);
    world.Frames(30);
    EXPECT_TRUE(Near(transform().position(), {0, 5, 0}, 1e-4f));
    EXPECT_TRUE(SameRotation(transform().rotation(), engine::Euler(30, 0, 0), 1e-4f));
}

// The start value is read when the delay ends, not when the tween is created, so a change made
// during the delay is respected.
TEST_F(TweenTest, StartsFromWhereThePropertyStandsWhenItsDelayEnds) {
    bool started = false;
    transform().SetLocalPosition({0, 0, 0});
    const Tween tween = engine::TweenLocalMoveX(transform(), 1.0f, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetDelay(0.5f)
                            .OnStart([&started] { started = true; });
    // The delay lasts 30 frames; 29 keep the tween just before its start.
    world.Frames(29);
    EXPECT_FALSE(started);
    // Elapsed does not count the delay.
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    // Moved by someone else during the delay: the tween starts from there.
    transform().SetLocalPosition({-1, 3, 0});
    world.Frames(2);
    EXPECT_TRUE(started);
    // Now at frame 45, 0.25 s into a 0.5 s move from -1 to 1, so x passes 0.
    world.Frames(14);
    EXPECT_NEAR(transform().localPosition().x, 0.0f, 1e-4f);
    EXPECT_EQ(transform().localPosition().y, 3.0f);  // only x is tweened
    world.Frames(15);
    EXPECT_EQ(transform().localPosition().x, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoOrAddUp) {
    struct Case {
        LoopType type;
        // At the end of the first loop the value already stands where the second begins.
        float atQuarter, atHalf, atThreeQuarters, atEnd;
    };
    // Each loop is 30 frames, and the samples fall at the middle and end of both. Restart repeats
    // 0 to 1, Yoyo goes back to 0, and Incremental starts the second loop from 1 and ends at 2.
    for (const Case c : {Case{LoopType::Restart, 0.5f, 0.0f, 0.5f, 1.0f},
                         Case{LoopType::Yoyo, 0.5f, 1.0f, 0.5f, 0.0f},
                         Case{LoopType::Incremental, 0.5f, 1.0f, 1.5f, 2.0f}}) {
        float value = 0.0f;
        int steps = 0;
        FieldTo(&value, 1.0f, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&steps] { ++steps; });
        const int type = static_cast<int>(c.type);
        world.Frames(15);
        EXPECT_NEAR(value, c.atQuarter, 1e-4f) << type;
        world.Frames(15);
        // On the frame that ends the first loop, Restart already shows 0, the start of the second,
        // and not the 1 it has just reached.
        EXPECT_NEAR(value, c.atHalf, 1e-4f) << type;
        EXPECT_EQ(steps, 1) << type;
        world.Frames(15);
        EXPECT_NEAR(value, c.atThreeQuarters, 1e-4f) << type;
        world.Frames(15);
        // Only the last loop has to land without tolerance, on the value its loop type ends with:
        // 1, 0 or 2.
        EXPECT_EQ(value, c.atEnd) << type;
        EXPECT_EQ(steps, 2) << type;
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    float value = 0.0f;
    const Tween tween = FieldTo(&value, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    world.Frames(600);
    EXPECT_TRUE(tween.IsPlaying());
    // 600 frames are 10 s, and loops of 0.5 s make 20 of them.
    EXPECT_EQ(tween.CompletedLoops(), 20);
    // Endless loops give an infinite total length, so callers can't use Duration as a plain number
    // of seconds without checking it.
    EXPECT_TRUE(std::isinf(tween.Duration()));
    tween.Complete();  // an endless tween has no end to jump to
    EXPECT_TRUE(tween.IsPlaying());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

// The tween lasts 1 s, so the frame count is 60 divided by the scale: 30 at 2 and 120 at 0.5.
// Unscaled tweens take 60 whatever the scale is, even at 0.
TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesIgnoreIt) {
    struct Case {
        float timeScale;
        bool unscaled;
        int framesToEnd;  // -1: never moves
    };
    for (const Case c : {Case{0.0f, false, -1}, Case{0.0f, true, 60}, Case{2.0f, false, 30},
                         Case{2.0f, true, 60}, Case{0.5f, false, 120}}) {
        // Each case has a world of its own, and the tween runs in this newer one, as stepping it
        // is what moves the value.
        World local;
        engine::Time::SetTimeScale(c.timeScale);
        float value = 0.0f;
        const Tween tween = FieldTo(&value, 1.0f, 1.0f).SetUpdate(c.unscaled);
        if (c.framesToEnd < 0) {
            // With time stopped the tween waits and stays in the playing state; it is neither
            // paused nor killed.
            local.Frames(200);
            EXPECT_EQ(value, 0.0f) << c.timeScale;
            EXPECT_TRUE(tween.IsPlaying()) << c.timeScale;
            continue;
        }
        local.Frames(c.framesToEnd - 1);
        EXPECT_LT(value, 1.0f) << c.timeScale << " " << c.unscaled;
        local.Frame();
        EXPECT_EQ(value, 1.0f) << c.timeScale << " " << c.unscaled;
    }
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndCompleteJumpsToTheEnd) {
    struct Case {
        const char* action;
        float expected;  // where the value stands after it
        std::vector<std::string> calls;
    };
    // Kill(true) and Complete give the same result: a final update at the end value, then step,
    // complete and kill. A plain Kill reports just the kill and leaves the value where it was.
    const std::vector<Case> cases = {
        {"Kill", 0.5f, {"kill"}},
        {"Kill(true)", 1.0f, {"update", "step", "complete", "kill"}},
        {"Complete", 1.0f, {"update", "step", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        float value = 0.0f;
        std::vector<std::string> calls;
        Tween tween = FieldTo(&value, 1.0f, 1.0f).SetEase(Ease::Linear);
        world.Frames(30);
        // The callbacks are attached after half the tween has run, so the list holds what the
        // action itself causes and none of the earlier updates.
        tween.OnUpdate([&calls] { calls.push_back("update"); })
            .OnStepComplete([&calls] { calls.push_back("step"); })
            .OnComplete([&calls] { calls.push_back("complete"); })
            .OnKill([&calls] { calls.push_back("kill"); });
        const std::string action = c.action;
        if (action == "Kill")
            tween.Kill();
        else if (action == "Kill(true)")
            tween.Kill(true);
        else
            tween.Complete();
        EXPECT_NEAR(value, c.expected, 1e-4f) << action;
        EXPECT_EQ(calls, c.calls) << action;
        EXPECT_FALSE(tween.IsActive()) << action;
        // 40 more frames would pass the natural end at frame 60, so a tween that was still running
        // would show up here.
        world.Frames(40);
        EXPECT_NEAR(value, c.expected, 1e-4f) << action;
        EXPECT_EQ(calls, c.calls) << action;
    }
}

TEST_F(TweenTest, CallbacksComeInOrderOncePerEvent) {
    std::vector<std::string> calls;
    float value = 0.0f;
    // A loop takes 2 frames, so two loops give four updates. Each step follows the update that
    // ends its loop, and complete and kill close the list after the last step.
    FieldTo(&value, 1.0f, 2.0f / 60.0f)
        .SetLoops(2)
        .OnStart([&calls] { calls.push_back("start"); })
        .OnUpdate([&calls] { calls.push_back("update"); })
        .OnStepComplete([&calls] { calls.push_back("step"); })
        .OnComplete([&calls] { calls.push_back("complete"); })
        .OnKill([&calls] { calls.push_back("kill"); });
    // Two frames more than needed, to show that nothing is reported after the kill.
    world.Frames(6);
    const std::vector<std::string> expected = {"start",  "update", "update",   "step", "update",
                                               "update", "step",   "complete", "kill"};
    EXPECT_EQ(calls, expected);
}

// A tween made while the system is updating must not move in that same frame, or it would gain a
// frame over one made outside.
TEST_F(TweenTest, ATweenCreatedInATweenCallbackMovesFromTheNextFrame) {
    float first = 0.0f;
    float second = 0.0f;
    Tween follower;
    FieldTo(&first, 1.0f, 1.0f / 60.0f).OnComplete([&] {
        follower = FieldTo(&second, 1.0f, 2.0f / 60.0f).SetEase(Ease::Linear);
    });
    world.Frame();
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(second, 0.0f);
    EXPECT_TRUE(follower.IsPlaying());
    world.Frame();
    // One of its two frames has passed, so it stands half-way.
    EXPECT_NEAR(second, 0.5f, 1e-4f);
    world.Frame();
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenTest, RelativeAndFromTweensTravelFromWhereTheyAre) {
    transform().SetLocalPosition({2, 0, 0});
    // Relative adds the given vector to the start: (2, 0, 0) + (1, 1, 0) = (3, 1, 0).
    engine::TweenLocalMove(transform(), {1, 1, 0}, 0.5f).SetRelative();
    world.Frames(30);
    EXPECT_EQ(transform().localPosition(), Vector3(3, 1, 0));

    // From swaps the direction: the given value becomes the start, and the tween travels back to
    // where the property stood, (3, 1, 0).
    engine::TweenLocalMove(transform(), {5, 5, 5}, 0.5f).From();
    EXPECT_EQ(transform().localPosition(), Vector3(5, 5, 5));  // jumps at once
    world.Frames(30);
    EXPECT_EQ(transform().localPosition(), Vector3(3, 1, 0));

    engine::TweenScale(transform(), 0.0f, 0.5f).From();
    // The jump to 0 happens on the call to From, before a frame runs, so the object isn't drawn
    // once at its old scale.
    EXPECT_EQ(transform().localScale(), Vector3(0.0f));
    world.Frames(30);
    EXPECT_EQ(transform().localScale(), Vector3(1.0f));
}

TEST_F(TweenTest, EulerRotationsGoTheShortWayUnlessToldOtherwise) {
    struct Case {
        engine::RotateMode mode;
        Vector3 end;
        bool relative;
        float yAtHalf;  // degrees about y, half-way (linear)
        float yAtEnd;
    };
    using engine::RotateMode;
    // Fast to 350 degrees turns 10 degrees backwards, passing -5 half-way, while FastBeyond360
    // covers all 350 and passes 175. A relative turn of 360 is kept whole; since its end looks
    // like no turn at all, the 180 half-way is what proves it.
    for (const Case& c : {Case{RotateMode::Fast, {0, 350, 0}, false, -5, -10},
                          Case{RotateMode::FastBeyond360, {0, 350, 0}, false, 175, 350},
                          Case{RotateMode::Fast, {0, 360, 0}, true, 180, 360},
                          Case{RotateMode::FastBeyond360, {0, 720, 0}, false, 360, 720},
                          Case{RotateMode::LocalAxisAdd, {0, 270, 0}, false, 135, 270}}) {
        // Each case starts from no rotation, so the listed angles can be compared directly.
        transform().SetLocalRotation(engine::kQuaternionIdentity);
        engine::TweenLocalRotate(transform(), c.end, 1.0f, c.mode)
            .SetEase(Ease::Linear)
            .SetRelative(c.relative);
        world.Frames(30);
        // Rotations are compared as orientations, so 350 and -10 degrees count as equal.
        EXPECT_TRUE(
            SameRotation(transform().localRotation(), engine::Euler(0, c.yAtHalf, 0), 1e-3f))
            << static_cast<int>(c.mode) << " to " << c.end.y;
        world.Frames(30);
        EXPECT_TRUE(SameRotation(transform().localRotation(), engine::Euler(0, c.yAtEnd, 0), 1e-3f))
            << static_cast<int>(c.mode) << " to " << c.end.y;
    }
}

TEST_F(TweenTest, QuaternionTweensSlerpAndLandExactly) {
    const engine::Quaternion end = engine::Euler(40, 70, -20);
    engine::TweenLocalRotateQuaternion(transform(), end, 1.0f).SetEase(Ease::Linear);
    world.Frames(30);
    // With a linear ease, half the time must match a direct Slerp at 0.5.
    EXPECT_TRUE(SameRotation(transform().localRotation(),
                             engine::Slerp(engine::kQuaternionIdentity, end, 0.5f), 1e-4f));
    world.Frames(30);
    // The end is compared exactly, so the last frame must write the given quaternion and not the
    // result of the interpolation.
    EXPECT_EQ(transform().localRotation(), end);
}

// Each blendable tween adds its own share to the current value and does not set it outright, so
// tweens of different lengths and eases can run on the same property without overwriting each
// other.
TEST_F(TweenTest, BlendableTweensAddUpOnOneObject) {
    transform().SetPosition({0, 0, 0});
    engine::TweenBlendableMoveBy(transform(), {1, 0, 0}, 0.5f);
    engine::TweenBlendableMoveBy(transform(), {0, 2, 0}, 1.0f).SetEase(Ease::InCubic);
    engine::TweenBlendableRotateBy(transform(), {0, 90, 0}, 0.5f);
    engine::TweenBlendableRotateBy(transform(), {0, 45, 0}, 1.0f);
    world.Frames(60);
    EXPECT_TRUE(Near(transform().position(), {1, 2, 0}, 1e-4f));
    // Both turns are about y, so they simply add up: 90 + 45 = 135.
    EXPECT_TRUE(SameRotation(transform().rotation(), engine::Euler(0, 135, 0), 1e-4f));
}

TEST_F(TweenTest, PunchesSwingAndComeBackToRest) {
    transform().SetLocalPosition({1, 1, 1});
    transform().SetLocalScale({2, 2, 2});
    engine::TweenPunchPosition(transform(), {0, 1, 0}, 0.5f, 6, 0.5f);
    engine::TweenPunchScale(transform(), {0.5f, 0.5f, 0.5f}, 0.5f);
    engine::TweenPunchRotation(transform(), {0, 0, 30}, 0.5f);
    float highest = 1.0f;
    float lowest = 1.0f;
    // Covers 29 of the 30 frames, so the swing is measured before the last frame puts everything
    // back.
    for (int i = 0; i < 29; ++i) {
        world.Frame();
        highest = std::max(highest, transform().localPosition().y);
        lowest = std::min(lowest, transform().localPosition().y);
    }
    // The rest height is 1 and the punch is 1 upwards, so the swing has to pass half of its full
    // size.
    EXPECT_GT(highest, 1.5f);
    EXPECT_LT(lowest, 1.0f);
    EXPECT_GT(lowest, 1.0f - 0.5f);  // swings back at most half as far (elasticity 0.5)
    world.Frame();
    // A punch must leave no offset behind, or repeated ones would make the object drift; position
    // and scale are therefore compared exactly.
    EXPECT_EQ(transform().localPosition(), Vector3(1, 1, 1));
    EXPECT_EQ(transform().localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(SameRotation(transform().localRotation(), engine::kQuaternionIdentity));
}

TEST_F(TweenTest, ColoursFadesAndPlainValues) {
    engine::Color colour{1, 0, 0, 0};
    // Both functions refer to the local colour, so they stay valid as long as the test runs, and
    // the fade below uses them too.
    auto get = [&colour] { return colour; };
    auto set = [&colour](const engine::Color& c) { colour = c; };
    engine::TweenTo<engine::Color>(get, set, engine::Color{0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
    world.Frames(15);
    // Half-way, red falls from 1 to 0 and blue rises from 0 to 1, so both are at 0.5.
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.b, 0.5f, 1e-4f);
    world.Frames(15);
    EXPECT_EQ(colour, (engine::Color{0, 0, 1, 1}));

    engine::TweenFade(get, set, 0.0f, 0.5f);
    world.Frames(30);
    // The fade changes alpha from 1 to 0 and leaves the other channels alone.
    EXPECT_EQ(colour, (engine::Color{0, 0, 1, 0}));

    std::vector<float> seen;
    engine::TweenValue<float>(0.0f, 3.0f, 3.0f / 60.0f, [&seen](float v) {
        seen.push_back(v);
    }).SetEase(Ease::Linear);
    world.Frames(5);
    // 3 / 60 s gives three calls, with 1, 2 and 3. Creating the tween doesn't call the setter, and
    // the two frames after the end add no call.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 1.0f, 1e-4f);
    EXPECT_EQ(seen[2], 3.0f);
}

TEST_F(TweenTest, AKeptTweenPlaysAgainWithNewValues) {
    float fill = 0.0f;
    // Turning auto-kill off keeps the tween after it completes, and pausing it at once lets it be
    // set up long before it first plays.
    Tween bar = FieldTo(&fill, 1.0f, 0.2f).SetEase(Ease::Linear).SetAutoKill(false).Pause();
    world.Frames(10);
    EXPECT_EQ(fill, 0.0f);
    // The arguments are the new start, end and duration, so the bar leaves from where it stands
    // and takes 0.5 s, or 30 frames, in place of 0.2 s.
    bar.ChangeValues(fill, 0.6f, 0.5f).Play();
    world.Frames(30);
    EXPECT_EQ(fill, 0.6f);
    EXPECT_TRUE(bar.IsActive());
    // A kept tween at its end is active and complete but not playing, so the three states must not
    // be treated as one.
    EXPECT_TRUE(bar.IsComplete());
    EXPECT_FALSE(bar.IsPlaying());
    bar.ChangeValues(fill, 0.3f, 0.25f).Play();
    world.Frames(15);
    EXPECT_EQ(fill, 0.3f);
    bar.Restart();
    // Restart writes the start value straight away, and it is the one from the latest
    // ChangeValues, 0.6, not the original 0.
    EXPECT_EQ(fill, 0.6f);
    world.Frames(15);
    EXPECT_EQ(fill, 0.3f);

    engine::LogCapture log;
    // The tween was made for a float, so vectors are refused with a warning.
    bar.ChangeValues(Vector3(0.0f), Vector3(1.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "value type"));
}

TEST_F(TweenTest, PauseHoldsItAndPlayGoesOn) {
    float value = 0.0f;
    Tween tween = FieldTo(&value, 1.0f, 0.5f).SetEase(Ease::Linear);
    world.Frames(15);
    tween.Pause();
    // 100 frames would be far more than the 15 still needed if the pause did not hold.
    world.Frames(100);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    tween.Play();
    // The other 15 frames finish it, so the time spent paused isn't counted.
    world.Frames(15);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, StopsQuietlyWhenItsTargetIsDestroyed) {
    Gauge* gauge = box->AddComponent<Gauge>();
    int callbacks = 0;
    auto count = [&callbacks] { ++callbacks; };
    // This tween takes its target from the transform, while the one below has to be given the
    // gauge as its last argument.
    const Tween move =
        engine::TweenLocalMove(transform(), {5, 0, 0}, 1.0f).OnComplete(count).OnKill(count);
    // The setter writes through a raw pointer: it must never run once the gauge is gone.
    const Tween field = engine::TweenTo<float>([gauge] { return gauge->value; },
                                               [gauge](float v) {
                                                   gauge->value = v;
                                                   ++gauge->writes;
                                               },
                                               1.0f, 1.0f, gauge)
                            .OnComplete(count)
                            .OnKill(count);
    world.Frames(10);
    world.Destroy(box);
    world.Frame();  // the object lives until the end of this frame
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(field.IsActive());
    world.Frames(60);
    // Both OnComplete and OnKill are counted, and neither may run when the target is lost.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, DiesWithItsLinkEvenWhenTheTargetLives) {
    Object* owner = world.CreateObject("Owner");
    int completions = 0;
    // The tween moves the box but is tied to another object, so it must end with that owner
    // although its target is still there.
    const Tween tween = engine::TweenLocalMove(transform(), {5, 0, 0}, 1.0f)
                            .SetLink(owner)
                            .OnComplete([&completions] { ++completions; });
    world.Frames(10);
    world.Destroy(owner);
    world.Frames(60);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    // It stops part-way; losing the link does not jump to the end.
    EXPECT_LT(transform().localPosition().x, 5.0f);
}

TEST_F(TweenTest, KillTweensOfFindsTheTargetOrItsObject) {
    Object* other = world.CreateObject("Other");
    Gauge* gauge = box->AddComponent<Gauge>();
    const Tween move = engine::TweenLocalMove(transform(), {1, 0, 0}, 1.0f);
    const Tween scale = engine::TweenScale(transform(), 2.0f, 1.0f);
    // FieldTo knows just a pointer, so without SetTarget the search by object below could not find
    // this tween.
    const Tween field = FieldTo(&gauge->value, 1.0f, 1.0f).SetTarget(gauge);
    const Tween elsewhere = engine::TweenLocalMove(other->transform(), {1, 0, 0}, 1.0f);
    world.Frames(10);

    EXPECT_TRUE(tweens().IsTweening(transform()));
    // Finds the move and the scale, whose target is the transform. The field tween belongs to the
    // same object but has the gauge as its target, so it survives.
    EXPECT_EQ(engine::KillTweensOf(transform()), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(field.IsActive());
    EXPECT_FALSE(tweens().IsTweening(transform()));

    // By the object: every component of it counts.
    EXPECT_EQ(engine::KillTweensOf(*box, true), 1);
    EXPECT_EQ(gauge->value, 1.0f);
    EXPECT_TRUE(elsewhere.IsPlaying());
    EXPECT_EQ(tweens().ActiveCount(), 1);
}

TEST_F(TweenTest, MovingBelowSeesEndingTweensOnTheTreeNestedOnesIncluded) {
    Object* child = world.CreateObject("Flap", box);
    Object* other = world.CreateObject("Other");
    Gauge* gauge = child->AddComponent<Gauge>();
    // Asks about the box's transform and what hangs below it, and is evaluated anew at each call.
    const auto below = [this] { return tweens().IsMovingBelow(transform()); };
    EXPECT_FALSE(below());

    // Three tweens stay alive in the background through all the cases, each excluded for a
    // different reason: one has no end, one is paused, one is on another object.
    const Tween endless =
        engine::TweenLocalMove(child->transform(), {0, 1, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    const Tween paused = engine::TweenScale(transform(), 2.0f, 0.5f).Pause();
    const Tween elsewhere = engine::TweenLocalMove(other->transform(), {1, 0, 0}, 5.0f);
    world.Frame();
    EXPECT_FALSE(below()) << "endless, paused and elsewhere: nothing will come to rest";

    struct Case {
        const char* what;
        std::function<void()> start;
    };
    // The starters are stored as functions so that each tween begins in its own turn, after the
    // one before has ended.
    const Case cases[] = {
        {"a move of a child",
         [&] {
             engine::TweenLocalMove(child->transform(), {1, 0, 0}, 0.5f);
         }},
        {"a sequence without a target, nesting a scale of the root",
         [&] {
             engine::Sequence::Create().AppendInterval(0.1f).Append(
                 engine::TweenScale(transform(), 1.5f, 0.4f));
         }},
        {"a tween of a field linked to a component below",
         [&] { FieldTo(&gauge->value, 1.0f, 0.5f).SetLink(gauge); }},
    };
    for (const Case& c : cases) {
        c.start();
        world.Frame();
        EXPECT_TRUE(below()) << c.what;
        // Each case lasts 0.5 s, or 30 frames, so 40 more are enough for it to end.
        world.Frames(40);
        EXPECT_FALSE(below()) << c.what << " has ended";
    }
    // The background tweens are still there at the end, so the false results above did not come
    // from their having died.
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_TRUE(paused.IsActive());
    EXPECT_TRUE(elsewhere.IsPlaying());
}

// Covers three ways to hold a dead handle: the tween finished and was killed, the handle never had
// one, or its world is gone.
TEST_F(TweenTest, EveryMethodIsSafeOnADeadHandle) {
    float value = 0.0f;
    Tween finished = FieldTo(&value, 1.0f, 0.1f);
    world.Frames(10);
    Tween never;
    Tween fromGoneWorld;
    {
        World gone;
        // Made while this inner world exists, so its destruction at the end of the block leaves
        // the handle pointing at nothing.
        fromGoneWorld = engine::Sequence::Create();
    }
    for (Tween* t : {&finished, &never, &fromGoneWorld}) {
        EXPECT_FALSE(t->IsActive());
        EXPECT_FALSE(t->IsPlaying());
        EXPECT_FALSE(t->IsComplete());
        EXPECT_EQ(t->Elapsed(), 0.0f);
        EXPECT_EQ(t->Duration(), 0.0f);
        // The setters hand back something to chain on even when dead, so a long set-up chain needs
        // no check in between.
        t->SetEase(Ease::InBack).SetDelay(1).SetLoops(3).SetRelative().From().SetUpdate(true);
        // These callbacks fail the test if they run, so neither Complete nor Kill(true) below may
        // call them.
        t->OnComplete([] { FAIL(); }).OnKill([] { FAIL(); }).Pause().Play();
        t->ChangeValues(0.0f, 1.0f, 1.0f);
        t->Restart();
        t->Rewind();
        t->Complete();
        t->Kill(true);
        EXPECT_FALSE(static_cast<bool>(*t));
    }
    world.Frames(3);
    // The finished tween had left 1 here, and ChangeValues, Restart and Rewind on its dead handle
    // must not write to the field.
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, SetUpAfterItMovedIsRefusedWithAWarning) {
    float value = 0.0f;
    Tween tween = FieldTo(&value, 1.0f, 1.0f);
    world.Frame();
    engine::LogCapture log;
    // Each refused call gives its own warning, and the chain goes on after the first.
    tween.SetLoops(5).SetDelay(3.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "before it moves"), 2);
    // The refused values are not kept: the tween still has one loop and no delay.
    EXPECT_EQ(tween.Loops(), 1);
    EXPECT_EQ(tween.Delay(), 0.0f);
}

TEST_F(TweenTest, EasesFromACurveOrAFunction) {
    float byCurve = 0.0f;
    float byFunction = 0.0f;
    // A curve that goes up and comes back: the tween ends where it started.
    const engine::AnimationCurve bump({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    FieldTo(&byCurve, 10.0f, 1.0f).SetEase(bump);
    FieldTo(&byFunction, 10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    world.Frames(30);
    // The curve is at its peak of 1 half-way, so the whole distance of 10 is covered; the cube
    // gives 0.5^3 = 0.125, or 1.25.
    EXPECT_NEAR(byCurve, 10.0f, 1e-3f);
    EXPECT_NEAR(byFunction, 1.25f, 1e-3f);
    world.Frames(30);
    // The last value comes from the curve's end, 0, so a tween can complete without standing at
    // its end value.
    EXPECT_NEAR(byCurve, 0.0f, 1e-6f);
    EXPECT_EQ(byFunction, 10.0f);
}

}  // namespace
