// Routines waiting for the end of a tween or a sequence.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Routine;
using engine::Tween;
using engine::World;

class Mover : public engine::Component {
  public:
    // -1 means the routine has not passed its wait; frame numbers are not negative.
    std::int64_t resumedIn = -1;
    float xAtResume = 0.0f;

    Routine MoveCo(float duration) {
        co_await engine::TweenLocalMoveX(transform(), 3.0f, duration).AwaitCompletion();
        Resumed();
    }
    // The handle is taken by value, so the suspended routine holds its own copy and doesn't refer
    // to the caller's variable.
    Routine AwaitCo(Tween tween) {
        co_await tween.AwaitCompletion();
        Resumed();
    }

  private:
    void Resumed() {
        resumedIn = engine::Time::frameCount();
        // Recorded at the moment of resuming, which shows that the tween had already written its
        // end value.
        xAtResume = transform().localPosition().x;
    }
};

TEST(TweenAwait, ARoutineResumesInTheFrameAfterTheTweenEnds) {
    World world;
    auto* mover = world.CreateObject("Mover")->AddComponent<Mover>();
    mover->StartRoutine(mover->MoveCo(0.5f));
    // 0.5 s are 30 frames. The tween ends in the last of them, and the waiting routine goes on in
    // frame 31.
    world.Frames(30);
    EXPECT_EQ(mover->resumedIn, -1);
    world.Frame();
    EXPECT_EQ(mover->resumedIn, 31);
    EXPECT_EQ(mover->xAtResume, 3.0f);
}

TEST(TweenAwait, AKilledSequenceOrADeadHandleEndsTheWait) {
    World world;
    auto* mover = world.CreateObject("Mover")->AddComponent<Mover>();
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::TweenLocalMoveX(mover->transform(), 3.0f, 1.0f));
    mover->StartRoutine(mover->AwaitCo(sequence));
    world.Frames(10);
    // The kill happens between frames 10 and 11, so the routine notices it in frame 11 without the
    // tween reaching its end.
    sequence.Kill();
    world.Frame();
    EXPECT_EQ(mover->resumedIn, 11);

    auto* second = world.CreateObject("Second")->AddComponent<Mover>();
    // An empty handle has nothing to wait for, so the routine runs through inside StartRoutine,
    // with no frame in between.
    second->StartRoutine(second->AwaitCo(Tween{}));
    EXPECT_EQ(second->resumedIn, world.time().frameCount);  // at once
}

TEST(TweenAwait, AKeptTweenEndsTheWaitWhenComplete) {
    World world;
    auto* mover = world.CreateObject("Mover")->AddComponent<Mover>();
    const Tween kept = engine::TweenLocalMoveX(mover->transform(), 3.0f, 0.25f).SetAutoKill(false);
    mover->StartRoutine(mover->AwaitCo(kept));
    // 0.25 s are 15 frames, and the routine resumes in the 16th. A kept tween stays active, so the
    // wait has to end on completion and not on the handle going dead.
    world.Frames(16);
    EXPECT_EQ(mover->resumedIn, 16);
    EXPECT_TRUE(kept.IsActive());
}

}  // namespace
