/*
 * Starts coroutine routines through a single runner component in a small engine world and checks
 * when each begins, ends and calls back. The test routines write to a journal that is passed along
 * by shared pointer, so the order of its entries is the order of events, and most tests compare
 * the whole list. The fixture puts the runner on an object before a test starts anything, because
 * the outer routine reaches it through the singleton. Time passes only when a test asks the world
 * for frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/TavrelRoutine.h"
#include "gameplay/level/TavrelRoutineRunner.h"

namespace {

using Journal = std::vector<std::string>;

// Copied freely between tests and routines. The copies still write to one list, because the
// journal is held by shared pointer.
struct WaitData {
    int frames = 0;  // frames to wait; 0 ends without waiting
    std::shared_ptr<Journal> journal;
    std::string label;
};

class WaitRoutine : public TavrelRoutine<WaitData> {
  protected:
    // The data comes by value, so the coroutine keeps its own copy across each wait; a reference
    // to the caller's temporary would dangle after the first one. With frames = 3 the loop
    // suspends three times and the end entry is written on the third frame.
    engine::Routine ExecuteCo(WaitData data) override {
        data.journal->push_back(data.label + ".begin");
        for (int i = 0; i < data.frames; ++i)
            co_await engine::NextFrame{};
        data.journal->push_back(data.label + ".end");
    }
};

// Another class over the same data: it gets its own component.
class OtherWaitRoutine : public WaitRoutine {};

// Starts a WaitRoutine and waits while it runs, as the level loop's
// routines wait for each other.
class OuterRoutine : public TavrelRoutine<WaitData> {
  protected:
    engine::Routine ExecuteCo(WaitData data) override {
        WaitData inner = data;
        inner.label = "inner";
        // The inner run keeps the outer frame count and differs only in its label. Its first step
        // has already run when the start returns, so inner.begin is the first entry in the
        // journal.
        auto* innerRun = TavrelRoutineRunner::Instance()->StartRoutine<WaitRoutine>(inner);
        // Captures the pointer itself, not a reference to the local. The condition reads the
        // component's own state, so this wait needs no callback from the inner run.
        co_await engine::WaitWhile{[innerRun] { return innerRun->Running(); }};
        data.journal->push_back(data.label + ".after inner");
    }
};

class RoutineRunnerTest : public ::testing::Test {
  protected:
    RoutineRunnerTest() {
        // The default member initialisers have already run here, so this body replaces the null
        // runner and finds the journal already made.
        engine::Object* host = world.CreateObject("TavrelRoutineRunner");
        runner = host->AddComponent<TavrelRoutineRunner>();
    }

    WaitData Data(int frames, const std::string& label) const { return {frames, journal, label}; }
    // The text is copied into the closure, since the callback can run long after the argument is
    // gone. The journal is reached through the fixture.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { journal->push_back(what); };
    }

    engine::World world;
    engine::LogCapture log;
    TavrelRoutineRunner* runner = nullptr;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(RoutineRunnerTest, ARoutineThatNeverWaitsHasEndedWhenTheStartReturns) {
    // Starts true, so a callback that did not run would fail the check as well.
    bool runningInCallback = true;
    auto* routine = runner->StartRoutine<WaitRoutine>(Data(0, "a"), [&] {
        // The callback runs inside the start, before the routine pointer is assigned, so it looks
        // the component up on the runner's object.
        runningInCallback = runner->gameObject().GetComponent<WaitRoutine>()->Running();
        journal->push_back("callback");
    });
    EXPECT_FALSE(routine->Running());
    EXPECT_FALSE(runningInCallback) << "Running turns false before the callback";
    EXPECT_EQ(*journal, (Journal{"a.begin", "a.end", "callback"}));
}

TEST_F(RoutineRunnerTest, ARoutineRunsUntilItsSequenceEndsThenCallsBackOnce) {
    auto* routine = runner->StartRoutine<WaitRoutine>(Data(3, "a"), Note("callback"));
    EXPECT_TRUE(routine->Running());
    EXPECT_EQ(*journal, (Journal{"a.begin"})) << "the first step runs inside the start";
    // Two of the three waits are over here; the third frame, below, ends the run.
    world.Frames(2);
    EXPECT_TRUE(routine->Running());
    world.Frame();
    EXPECT_FALSE(routine->Running());
    // Frames beyond the end would show a second callback in the journal.
    world.Frames(3);
    EXPECT_EQ(*journal, (Journal{"a.begin", "a.end", "callback"}));
}

TEST_F(RoutineRunnerTest, EachRoutineClassHasOneReusedComponent) {
    auto* first = runner->StartRoutine<WaitRoutine>(Data(0, "a"));
    auto* again = runner->StartRoutine<WaitRoutine>(Data(0, "b"));
    auto* other = runner->StartRoutine<OtherWaitRoutine>(Data(0, "c"));
    EXPECT_EQ(first, again);
    EXPECT_NE(static_cast<WaitRoutine*>(other), first) << "a subclass is a class of its own";
    // The lookup by base class also finds the subclass, so the two are one WaitRoutine, used
    // twice, and one OtherWaitRoutine.
    EXPECT_EQ(runner->gameObject().GetComponents<WaitRoutine>().size(), 2u);
    EXPECT_EQ(&first->gameObject(), &runner->gameObject());
}

TEST_F(RoutineRunnerTest, ACallbackThatRestartsItsClassStartsAFreshRun) {
    WaitRoutine* routine = nullptr;
    routine = runner->StartRoutine<WaitRoutine>(Data(2, "first"), [&] {
        journal->push_back("first.callback");
        // Restarts the class from within the end of its own first run, which is why second.begin
        // follows first.callback in the same frame.
        runner->StartRoutine<WaitRoutine>(Data(2, "second"), Note("second.callback"));
    });
    world.Frames(2);
    EXPECT_EQ(*journal, (Journal{"first.begin", "first.end", "first.callback", "second.begin"}));
    EXPECT_TRUE(routine->Running()) << "the fresh run goes on";
    world.Frames(5);
    EXPECT_EQ(*journal, (Journal{"first.begin", "first.end", "first.callback", "second.begin",
                                 "second.end", "second.callback"}))
        << "the finished run does not call the new callback";
    EXPECT_FALSE(routine->Running());
}

TEST_F(RoutineRunnerTest, ASynchronousCallbackRestartRunsToTheEndInsideTheStart) {
    int restarts = 0;
    // A named std::function lets the lambda pass itself on; it captures by reference, so it has to
    // outlive the runs, which here all end inside the outer start.
    std::function<void()> again = [&] {
        journal->push_back("callback");
        if (++restarts < 3)
            runner->StartRoutine<WaitRoutine>(Data(0, "r"), again);
    };
    auto* routine = runner->StartRoutine<WaitRoutine>(Data(0, "r"), again);
    EXPECT_EQ(restarts, 3);
    // Three nested runs write begin, end and callback each: 3 * 3 = 9.
    EXPECT_EQ(journal->size(), 9u);
    EXPECT_FALSE(routine->Running());
}

TEST_F(RoutineRunnerTest, TheLatestStartsCallbackWins) {
    runner->StartRoutine<WaitRoutine>(Data(0, "a"), Note("a.callback"));
    runner->StartRoutine<WaitRoutine>(Data(0, "b"), Note("b.callback"));
    EXPECT_EQ(*journal,
              (Journal{"a.begin", "a.end", "a.callback", "b.begin", "b.end", "b.callback"}));

    // Started again while the first run still goes on: the later run reports.
    journal->clear();
    auto* routine = runner->StartRoutine<WaitRoutine>(Data(2, "c"), Note("c.callback"));
    world.Frame();
    // The first run is not cancelled: c has one wait left and still writes c.end on the next
    // frame, but its callback has been replaced by d's.
    runner->StartRoutine<WaitRoutine>(Data(2, "d"), Note("d.callback"));
    world.Frame();
    EXPECT_EQ(*journal, (Journal{"c.begin", "d.begin", "c.end"}));
    EXPECT_TRUE(routine->Running()) << "the later run has not ended";
    world.Frames(3);
    EXPECT_EQ(*journal, (Journal{"c.begin", "d.begin", "c.end", "d.end", "d.callback"}));
    EXPECT_FALSE(routine->Running());
}

TEST_F(RoutineRunnerTest, ARoutineCanWaitWhileAnotherRuns) {
    auto* outer = runner->StartRoutine<OuterRoutine>(Data(4, "outer"), Note("outer.callback"));
    // The bound of 20 leaves ample room for an inner wait of four frames and turns a hang into a
    // failure.
    ASSERT_TRUE(world.RunUntil([&] { return !outer->Running(); }, 20));
    EXPECT_EQ(*journal,
              (Journal{"inner.begin", "inner.end", "outer.after inner", "outer.callback"}));
}

TEST_F(RoutineRunnerTest, DeactivatingTheRunnerEndsTheRunWithoutItsCallback) {
    auto* routine = runner->StartRoutine<WaitRoutine>(Data(3, "a"), Note("callback"));
    runner->gameObject().SetActive(false);
    EXPECT_FALSE(routine->Running()) << "a stopped run does not leave its waiters hanging";
    runner->gameObject().SetActive(true);
    // More frames than the run had left, so a run that resumed on reactivation would add a.end.
    world.Frames(5);
    EXPECT_EQ(*journal, (Journal{"a.begin"}));
}

}  // namespace
