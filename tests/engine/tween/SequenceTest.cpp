// Sequences: the timeline stays exact whatever the frame step, callbacks fire
// at their times and in order, the whole can be eased, looped, delayed and
// killed, and it dies with any of its tweens' targets.

#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Object;
using engine::Sequence;
using engine::Tween;
using engine::World;

// Works in double so that the expected positions add no float rounding of their own to the
// comparison.
double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Keeps a raw pointer to the field and names no target, so the field must outlive the tween. The
// linear ease makes the value proportional to time, which lets the tests compute it by hand.
Tween FieldTo(float* field, float end, float duration) {
    return engine::TweenTo<float>([field] { return *field; }, [field](float v) { *field = v; }, end,
                                  duration)
        .SetEase(Ease::Linear);
}

// Compares four fields with their closed forms after each frame. The time scale changes the step:
// a frame of 1/60 s becomes about 0.042 s at 2.5 and 0.0017 s at 0.1, so tween borders fall inside
// frames at different places.
TEST(Sequence, StaysExactAtAnyFrameStep) {
    // 0.00-0.25 a: 0 -> 1; 0.10-0.15 d: 0 -> 1 (inserted); 0.25-0.35 pause;
    // 0.35 callback; 0.35-0.65 b: 0 -> 1, joined by c: 1 -> 2 over 0.15.
    for (const float timeScale : {1.0f, 2.5f, 0.37f, 0.1f}) {
        World world;
        engine::Time::SetTimeScale(timeScale);
        float a = 0.0f;
        float b = 0.0f;
        float c = 1.0f;
        float d = 0.0f;
        // Negative means not called yet. The callback runs inside world.Frame(), before elapsed is
        // advanced below, so it adds the current deltaTime itself.
        double calledAt = -1.0;
        double elapsed = 0.0;
        Sequence sequence = Sequence::Create();
        // Append puts an item at the end, Join starts one together with the last appended tween,
        // and Insert uses an absolute time. The length is 0.25 + 0.1 + 0.3 = 0.65 s, since c and d
        // end earlier.
        sequence.Append(FieldTo(&a, 1.0f, 0.25f))
            .AppendInterval(0.1f)
            .AppendCallback([&] { calledAt = elapsed + world.time().deltaTime; })
            .Append(FieldTo(&b, 1.0f, 0.3f))
            .Join(FieldTo(&c, 2.0f, 0.15f))
            .Insert(0.1f, FieldTo(&d, 1.0f, 0.05f));
        EXPECT_FLOAT_EQ(sequence.Duration(), 0.65f);
        bool completed = false;
        sequence.OnComplete([&completed] { completed = true; });
        // The bound on elapsed ends the loop if the sequence never completes; the slowest scale
        // needs about 390 frames.
        while (!completed && elapsed < 2.0) {
            world.Frame();
            elapsed += static_cast<double>(world.time().deltaTime);
            // The last frame usually passes the end, so the expected values are taken no later
            // than 0.65.
            const double tau = std::min(elapsed, 0.65);
            ASSERT_NEAR(a, Clamp01(tau / 0.25), 1e-4) << timeScale << " at " << elapsed;
            ASSERT_NEAR(d, Clamp01((tau - 0.1) / 0.05), 1e-4) << timeScale << " at " << elapsed;
            ASSERT_NEAR(b, Clamp01((tau - 0.35) / 0.3), 1e-4) << timeScale << " at " << elapsed;
            ASSERT_NEAR(c, 1.0 + Clamp01((tau - 0.35) / 0.15), 1e-4) << timeScale;
            // The small margin absorbs rounding in the summed frame times, so a frame that lands
            // on 0.35 isn't judged as being before it.
            if (elapsed + 1e-5 < 0.35) {
                ASSERT_LT(calledAt, 0.0) << timeScale << " at " << elapsed;
            }
        }
        EXPECT_TRUE(completed) << timeScale;
        // The callback ran in the first frame that reached 0.35 s.
        const double step = static_cast<double>(world.time().deltaTime);
        EXPECT_GE(calledAt + 1e-5, 0.35) << timeScale;
        EXPECT_LT(calledAt, 0.35 + step) << timeScale;
        EXPECT_EQ(a, 1.0f);
        EXPECT_EQ(b, 1.0f);
        EXPECT_EQ(c, 2.0f);
        EXPECT_EQ(d, 1.0f);
        // A finished sequence is killed by default, which leaves its handle inactive.
        EXPECT_FALSE(sequence.IsActive());
    }
}

// The three moves take 0.012 s together, less than one frame of about 0.0167 s, so a single frame
// has to start and finish them all.
TEST(Sequence, AFrameThatCrossesSeveralTweensRunsEachInOrder) {
    World world;
    Object* box = world.CreateObject("Box");
    engine::Transform& t = box->transform();
    std::vector<std::string> calls;
    // Three moves of the same axis, each shorter than a frame: the last one wins.
    Sequence sequence = Sequence::Create();
    sequence
        .Append(engine::TweenLocalMoveX(t, 1.0f, 0.004f).OnComplete([&] { calls.push_back("1"); }))
        .AppendCallback([&] { calls.push_back("callback"); })
        .Append(engine::TweenLocalMoveX(t, 2.0f, 0.004f).OnComplete([&] { calls.push_back("2"); }))
        .Append(engine::TweenLocalMoveX(t, 3.0f, 0.004f).OnComplete([&] { calls.push_back("3"); }))
        .OnComplete([&] { calls.push_back("sequence"); });
    world.Frame();
    EXPECT_EQ(t.localPosition().x, 3.0f);
    // The callback sits between the first two moves on the timeline and has to run between their
    // completions, not after the whole frame. The sequence's own completion comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "callback", "2", "3", "sequence"}));
}

// The second move must read its start when its turn comes. Read at creation, x would start from 0
// again and stand at 0.5 here, not 1.
TEST(Sequence, NextTweenStartsFromWhereThePreviousEnded) {
    World world;
    engine::Transform& t = world.CreateObject("Box")->transform();
    Sequence sequence = Sequence::Create();
    sequence.Append(engine::TweenLocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(engine::TweenLocalMove(t, {1, 1, 0}, 0.5f).SetEase(Ease::Linear));
    // 45 frames are 0.75 s, half-way through the second move.
    world.Frames(45);
    EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-4f);
}

TEST(Sequence, CallbacksAtOneTimeKeepTheirOrder) {
    World world;
    std::vector<int> order;
    Sequence sequence = Sequence::Create();
    // A callback has no length, so prepending one shifts nothing. The times are 0, 0.05, 0.05 and
    // 0.1 s, and the two that tie run in the order they were inserted.
    sequence.AppendInterval(0.1f)
        .InsertCallback(0.05f, [&] { order.push_back(2); })
        .InsertCallback(0.05f, [&] { order.push_back(3); })
        .PrependCallback([&] { order.push_back(1); })
        .AppendCallback([&] { order.push_back(4); });
    world.Frame();
    EXPECT_EQ(order, (std::vector<int>{1}));
    // Three frames in total reach 0.05 s, enough for both tied callbacks but not for the one at
    // 0.1 s.
    world.Frames(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    world.Frames(10);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Sequence, DelayStartsItLaterAndOnStartRunsThen) {
    World world;
    float value = 0.0f;
    std::int64_t startedIn = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(FieldTo(&value, 1.0f, 0.2f));
    // 0.1 s are six frames, so OnStart is expected in frame 6 and not when the sequence is
    // created.
    sequence.SetDelay(0.1f).OnStart([&startedIn] { startedIn = engine::Time::frameCount(); });
    world.Frames(5);
    EXPECT_EQ(startedIn, 0);
    EXPECT_EQ(value, 0.0f);
    world.Frame();
    EXPECT_EQ(startedIn, 6);
    // The 0.2 s of the timeline count from the end of the delay, giving 6 + 12 = 18 frames in all.
    world.Frames(12);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST(Sequence, AnEaseEasesTheWholeTimeline) {
    World world;
    float first = 0.0f;
    float second = 0.0f;
    Sequence sequence = Sequence::Create();
    sequence.Append(FieldTo(&first, 1.0f, 0.5f)).Append(FieldTo(&second, 1.0f, 0.5f));
    // The ease maps the sequence's overall progress before the tweens see it: 0.8^3 = 0.512.
    sequence.SetEase(Ease::InCubic);
    world.Frames(48);  // 0.8 of the way: the timeline stands at 0.512 s
    EXPECT_NEAR(first, 1.0f, 1e-5f);
    // The second tween starts at 0.5 s and is 0.012 s in, and 0.012 / 0.5 = 0.024.
    EXPECT_NEAR(second, 0.024f, 1e-3f);
    world.Frames(12);
    EXPECT_EQ(second, 1.0f);
}

TEST(Sequence, LoopsReplayTheTimeline) {
    struct Case {
        LoopType type;
        float atQuarterOfSecondLoop;
        float atEnd;
    };
    // One pass lasts 0.5 s, so 30 frames end the first loop. The pause in the second half makes
    // the passes differ: 0.133 s into the second loop, Restart has risen to about 0.53 while Yoyo,
    // running backwards, is still in the pause at 1.
    for (const Case c : {Case{LoopType::Restart, 0.5f, 1.0f}, Case{LoopType::Yoyo, 1.0f, 0.0f}}) {
        World world;
        float value = 0.0f;
        int callbacks = 0;
        int steps = 0;
        Sequence sequence = Sequence::Create();
        // 0-0.25 value 0 -> 1, 0.25-0.5 holds; a callback at 0.
        sequence.AppendCallback([&callbacks] { ++callbacks; })
            .Append(FieldTo(&value, 1.0f, 0.25f))
            .AppendInterval(0.25f);
        sequence.SetLoops(2, c.type).OnStepComplete([&steps] { ++steps; });
        // Frame 30 ends the first loop exactly, so one step is reported before the second loop
        // moves on.
        world.Frames(30);
        EXPECT_EQ(steps, 1);
        world.Frames(8);  // 0.633 s: a quarter into the second loop + 1/120
        EXPECT_NEAR(value, c.atQuarterOfSecondLoop, 0.07f) << static_cast<int>(c.type);
        world.Frames(22);
        EXPECT_EQ(value, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        // Restart fires it at the start of each loop; Yoyo on the forward pass only.
        EXPECT_EQ(callbacks, c.type == LoopType::Restart ? 2 : 1) << static_cast<int>(c.type);
    }
}

TEST(Sequence, NestedSequencesPlayInsideTheirParent) {
    World world;
    float a = 0.0f;
    float b = 0.0f;
    Sequence inner = Sequence::Create();
    inner.Append(FieldTo(&a, 1.0f, 0.25f)).Append(FieldTo(&b, 1.0f, 0.25f));
    Sequence outer = Sequence::Create();
    // The inner sequence counts as one item of 0.5 s starting at 0.5 s, which makes the outer one
    // 1 s long.
    outer.AppendInterval(0.5f).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    EXPECT_TRUE(inner.IsNested());
    // 0.75 s outside is 0.25 s inside: a has just ended and b stands at its start.
    world.Frames(45);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    world.Frames(15);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    // The inner sequence goes away with its parent, although no one killed it directly.
    EXPECT_FALSE(inner.IsActive());
}

TEST(Sequence, KillingItKillsItsTweensAndCompletingRunsThemAll) {
    World world;
    float a = 0.0f;
    float b = 0.0f;
    int called = 0;
    const Tween first = FieldTo(&a, 1.0f, 0.5f);
    Sequence sequence = Sequence::Create();
    sequence.Append(first).AppendCallback([&called] { ++called; }).Append(FieldTo(&b, 1.0f, 0.5f));
    world.Frames(10);
    // Its tweens are controlled by the sequence.
    first.Complete();
    // Completing the nested tween through its own handle has no effect; its value stays where the
    // sequence's time puts it.
    EXPECT_LT(a, 1.0f);
    // Completing the sequence carries the tweens to their ends and also runs the callback it jumps
    // over, once.
    sequence.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(first.IsActive());

    Sequence other = Sequence::Create();
    const Tween nested = FieldTo(&a, 0.0f, 0.5f);
    other.Append(nested);
    world.Frames(10);
    other.Kill();
    EXPECT_FALSE(nested.IsActive());
    // Killing leaves the field part-way between 1 and 0 and does not finish the move.
    EXPECT_GT(a, 0.0f);
}

TEST(Sequence, AKilledNestedTweenIsLeftOutAndTheRestGoesOn) {
    World world;
    float a = 0.0f;
    float b = 0.0f;
    const Tween first = FieldTo(&a, 1.0f, 0.5f);
    Sequence sequence = Sequence::Create();
    sequence.Append(first).Join(FieldTo(&b, 1.0f, 0.5f));
    world.Frames(15);
    // The kill comes at 0.25 s of 0.5 s, so a freezes at 0.5 while b, joined at the same time,
    // still reaches its end.
    first.Kill();
    world.Frames(15);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.0f);
}

TEST(Sequence, DiesQuietlyWhenATargetOfItsTweensIsDestroyed) {
    World world;
    Object* box = world.CreateObject("Box");
    Object* other = world.CreateObject("Other");
    int callbacks = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(engine::TweenLocalMove(other->transform(), {1, 0, 0}, 0.2f))
        .Append(engine::TweenScale(box->transform(), 2.0f, 0.2f))
        .AppendCallback([&callbacks] { ++callbacks; });
    sequence.OnComplete([&callbacks] { ++callbacks; }).OnKill([&callbacks] { ++callbacks; });
    world.Frames(5);
    // After 5 frames only the first move, on the other object, is running. Losing the target of
    // the scale that has yet to start is enough to end the whole sequence.
    world.Destroy(box);
    world.Frames(30);
    EXPECT_FALSE(sequence.IsActive());
    // Neither OnComplete nor OnKill runs here, so code that relies on OnKill for cleanup isn't
    // told when a target is destroyed.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(world.GetSystem<engine::TweenSystem>().ActiveCount(), 0);
}

TEST(Sequence, RefusesAdditionsOnceItMovesOrThatWouldBreakIt) {
    World world;
    float a = 0.0f;
    engine::LogCapture log;
    Sequence sequence = Sequence::Create();
    sequence.Append(FieldTo(&a, 1.0f, 0.5f));
    // Nesting a sequence in itself would make a cycle, so it is refused with an error and the
    // timeline stays as it was.
    sequence.Append(sequence);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "itself"));

    Sequence other = Sequence::Create();
    const Tween shared = FieldTo(&a, 1.0f, 0.5f);
    other.Append(shared);
    // A tween has one parent at most. The shared one stays in the other sequence and adds nothing
    // here.
    sequence.Append(shared);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "already in a sequence"));

    // An endless tween inside a sequence loops once.
    sequence.Append(FieldTo(&a, 1.0f, 0.5f).SetLoops(-1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "loops once"));
    // Two tweens of 0.5 s were accepted, the endless one being counted as a single loop; the
    // refused ones add no length.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    const Tween moving = FieldTo(&a, 1.0f, 0.5f);
    world.Frame();
    // Both calls are refused once the sequence has moved, giving two errors and an unchanged
    // length.
    sequence.AppendInterval(1.0f).Append(FieldTo(&a, 1.0f, 0.5f));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "already playing"), 2);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    // A tween that already moves on its own stays on its own.
    Sequence fresh = Sequence::Create();
    fresh.Append(moving);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "already moving"));
    EXPECT_FALSE(moving.IsNested());
}

TEST(Sequence, PrependMovesEverythingLater) {
    World world;
    float a = 0.0f;
    float b = 0.0f;
    Sequence sequence = Sequence::Create();
    // Each prepend pushes what is already there, so the last one comes first: pause 0-0.25 s, b
    // 0.25-0.5 s, a 0.5-0.75 s.
    sequence.Append(FieldTo(&a, 1.0f, 0.25f))
        .Prepend(FieldTo(&b, 1.0f, 0.25f))
        .PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.75f);
    // 14 frames are about 0.233 s, still inside the pause; the next 16 bring the time to 0.5 s,
    // where b ends and a begins.
    world.Frames(14);
    EXPECT_EQ(b, 0.0f);
    world.Frames(16);
    EXPECT_EQ(b, 1.0f);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    world.Frames(15);
    EXPECT_EQ(a, 1.0f);
}

}  // namespace
