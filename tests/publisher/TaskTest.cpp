/*
 * Tests the frame-driven machinery: tasks that step coroutines, timers counted in seconds or
 * frames, and promises. Nothing advances on its own, so each test starts work, runs a chosen
 * number of frames and compares counters that the work has changed. Tasks are followed through
 * completion, stopping, pausing and chaining, and then in groups, where a stopped member can make
 * the goal unreachable. Promise groups settle while frames run and must leave no frame timer
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "android/StandInWorld.h"
#include "publisher/GameTimer.h"
#include "publisher/Promise.h"
#include "publisher/Task.h"
#include "publisher/TaskManager.h"

namespace {

// Counts its steps, one a frame, for `steps` frames.
engine::Routine CountCo(int* count, int steps) {
    // The step comes before the wait, so the count reaches n on the n-th run, and the routine ends
    // only when it is resumed once more after its last step. The pointer is kept across the waits,
    // so the counter must outlive the task.
    for (int i = 0; i < steps; ++i) {
        ++*count;
        co_await engine::NextFrame{};
    }
}

class TaskTest : public ::testing::Test {
  protected:
    sdk_test::StandInWorld w;
};

TEST_F(TaskTest, AStartedTasksRoutineFirstRunsInTheNextFrame) {
    int steps = 0;
    std::vector<std::string> events;
    auto task = Kz::Task::Create(CountCo(&steps, 2),
                                 [&](Kz::Task& t) { events.push_back("completed " + t.Name()); });
    // A task created without a name gets a numbered one, which the completion event below repeats.
    EXPECT_EQ(task->Name(), "Task1");
    EXPECT_EQ(steps, 0);
    w.world.Frame();
    EXPECT_EQ(steps, 1);
    w.world.Frames(4);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_FALSE(task->IsRunning());
    EXPECT_EQ(events, (std::vector<std::string>{"completed Task1"}));
    // The manager may still list a finished task in the frame of its completion; after one more
    // frame its list is empty.
    w.world.Frame();
    EXPECT_TRUE(Kz::TaskManager::inst()->TaskInfos().empty());
}

TEST_F(TaskTest, AStoppedTaskRaisesStopAndNeverComplete) {
    int steps = 0;
    std::vector<std::string> events;
    auto task = Kz::Task::Start(CountCo(&steps, 100));
    // Both handlers are attached after the start. That is early enough, since the routine first
    // runs in the next frame, and each call returns the task so that they can be chained.
    task->OnComplete([&](Kz::Task&) { events.push_back("completed"); })->OnStop([&](Kz::Task&) {
        events.push_back("stopped");
    });
    w.world.Frames(3);
    task->Stop();
    const int atStop = steps;
    w.world.Frames(3);
    EXPECT_EQ(steps, atStop);
    EXPECT_EQ(events, (std::vector<std::string>{"stopped"}));
    EXPECT_FALSE(task->IsCompleted());
}

TEST_F(TaskTest, APausedTaskDoesNotAdvance) {
    int steps = 0;
    auto task = Kz::Task::Start(CountCo(&steps, 100));
    w.world.Frames(2);
    task->Pause();
    // The count is compared with its own value at the pause, so the test doesn't depend on the
    // exact number of steps taken before it.
    const int atPause = steps;
    w.world.Frames(2);
    EXPECT_EQ(steps, atPause);
    task->Unpause();
    w.world.Frames(2);
    EXPECT_GT(steps, atPause);
}

TEST_F(TaskTest, AContinuationRunsOnlyAfterItsTaskCompleted) {
    int first = 0;
    int second = 0;
    auto task = Kz::Task::Start(CountCo(&first, 3));
    auto next = task->ContinueWith(CountCo(&second, 1));
    // After two frames the first routine has made two of its three steps, so the continuation may
    // not have begun.
    w.world.Frames(2);
    EXPECT_EQ(second, 0);
    w.world.Frames(8);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(next->IsCompleted());

    int third = 0;
    auto stopped = Kz::Task::Start(CountCo(&first, 100));
    // The false keeps this task from starting by itself, so only the link made by Then could start
    // it. Stopping the earlier task is not completion, so the held one never runs.
    auto held = Kz::Task::Create(CountCo(&third, 1), false);
    stopped->Then(held);
    stopped->Stop();
    w.world.Frames(5);
    EXPECT_EQ(third, 0);
    EXPECT_FALSE(held->IsRunning());
}

TEST_F(TaskTest, WhenAnyOfFiveOverThreeTasksWaitsForAllThree) {
    int a = 0, b = 0, c = 0;
    // Five completions can't come from three tasks, so the wanted number is held to three. After
    // four frames the task with six steps is still running, which keeps the group open; ten frames
    // are enough for all.
    auto any =
        Kz::Task::WhenAny(5, {Kz::Task::Start(CountCo(&a, 1)), Kz::Task::Start(CountCo(&b, 3)),
                              Kz::Task::Start(CountCo(&c, 6))});
    w.world.Frames(4);
    EXPECT_FALSE(any->IsCompleted());
    w.world.Frames(6);
    EXPECT_TRUE(any->IsCompleted());
}

TEST_F(TaskTest, WhenAllAndWhenAnyStopOnceAStoppedTaskMakesThemImpossible) {
    int a = 0, b = 0;
    auto quick = Kz::Task::Start(CountCo(&a, 1));
    auto slow = Kz::Task::Start(CountCo(&b, 1000));
    auto all = Kz::Task::WhenAll({quick, slow});
    auto both = Kz::Task::WhenAny(2, {quick, slow});
    auto either = Kz::Task::WhenAny({quick, slow});
    // These frames let the quick task complete before the slow one is stopped. One completion and
    // one stop leave "all" and "both" short of the two they need, so they stop, while "either" is
    // content with the quick task.
    w.world.Frames(3);
    slow->Stop();
    w.world.Frames(3);
    EXPECT_TRUE(all->IsStoped());
    EXPECT_TRUE(both->IsStoped());
    EXPECT_TRUE(either->IsCompleted());
}

TEST_F(TaskTest, SecondsTimersRunTheirLoopsAndAreThenRemoved) {
    Kz::GameTimer* timer = Kz::GameTimer::inst();
    int three = 0;
    int forever = 0;
    timer->AddTimer(0.5f, 3, [&] { ++three; });
    auto endless = timer->AddTimer(0.5f, -1, [&] { ++forever; });
    // An interval of zero is refused with a null result, for seconds and for frames alike, so
    // callers must check before chaining onto it.
    EXPECT_EQ(timer->AddTimer(0.0f, [] {}), nullptr);
    EXPECT_EQ(timer->AddFrameTimer(0, 1, [] {}), nullptr);
    // In 2.6 seconds a half-second timer is due at 0.5, 1.0, 1.5, 2.0 and 2.5. The endless one,
    // marked by a loop count of -1, runs five times; the other stops after its three loops and is
    // removed.
    w.Seconds(2.6f);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(forever, 5);
    EXPECT_EQ(timer->SecondsTimerCount(), 1u);
    timer->RemoveTimer(endless);
    EXPECT_EQ(timer->SecondsTimerCount(), 0u);
}

TEST_F(TaskTest, ATimerBoundToADestroyedObjectIsDroppedWithoutRunning) {
    Kz::GameTimer* timer = Kz::GameTimer::inst();
    engine::Object* owner = w.world.CreateObject("Owner");
    int ran = 0;
    timer->AddFrameTimer(2, 1, [&] { ++ran; })->Bind(owner);
    // The owner goes before the second frame, when the timer would have been due. Four frames
    // leave ample time for a wrong run to show.
    w.world.Destroy(owner);
    w.world.Frames(4);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(timer->FrameTimerCount(), 0u);
}

TEST_F(TaskTest, ATimerAddedDuringAPassIsServedFromTheNextFrame) {
    Kz::GameTimer* timer = Kz::GameTimer::inst();
    int inner = 0;
    // The outer callback adds to the timer list while that list is being served. The inner timer
    // must wait for the next frame rather than join the current pass.
    timer->AddFrameTimer([&] { timer->AddFrameTimer([&] { ++inner; }); });
    w.world.Frame();
    EXPECT_EQ(inner, 0);
    w.world.Frame();
    EXPECT_EQ(inner, 1);
}

TEST_F(TaskTest, PromisesResolveOnceEveryChainHasAndRejectOnceOneCannot) {
    EXPECT_EQ(Kz::Promise::Any({}), nullptr);
    // Keeps the resolve function outside the promise, so the test decides when "later" settles.
    Kz::Promise::ResolveCallback keepResolve;
    auto later = Kz::Promise::Create([&](Kz::Promise::ResolveCallback resolve,
                                         Kz::Promise::ResolveCallback) { keepResolve = resolve; });
    auto now = Kz::Promise::Create(
        [](Kz::Promise::ResolveCallback resolve, Kz::Promise::ResolveCallback) { resolve({}); });
    int thenRan = 0;
    // The promise is already resolved, so the handler runs inside Then without a frame in between.
    now->Then([&](const Kz::Promise::Values&) { ++thenRan; });
    EXPECT_EQ(thenRan, 1);
    auto all = Kz::Promise::All({later, now});
    auto any = Kz::Promise::Any({later, now});
    // With "now" resolved and "later" open, Any is satisfied and All has to wait until keepResolve
    // is called.
    w.world.Frames(2);
    EXPECT_EQ(all->status(), Kz::Promise::Status::None);
    EXPECT_EQ(any->status(), Kz::Promise::Status::Resolved);
    keepResolve({});
    w.world.Frames(2);
    EXPECT_EQ(all->status(), Kz::Promise::Status::Resolved);

    auto refused = Kz::Promise::Create(
        [](Kz::Promise::ResolveCallback, Kz::Promise::ResolveCallback reject) { reject({}); });
    int rejectedCalls = 0;
    // The second promise has nothing that could settle it, so All must reject on the first refusal
    // alone instead of waiting for every member.
    auto doomed = Kz::Promise::All({refused, Kz::Promise::Create()});
    doomed->Then({}, [&](const Kz::Promise::Values&) { ++rejectedCalls; });
    w.world.Frames(3);
    EXPECT_EQ(doomed->status(), Kz::Promise::Status::Rejected);
    EXPECT_EQ(rejectedCalls, 1);
    // Groups that are resolved or rejected must not go on being checked in each frame.
    EXPECT_EQ(Kz::GameTimer::inst()->FrameTimerCount(), 0u);
}

}  // namespace
