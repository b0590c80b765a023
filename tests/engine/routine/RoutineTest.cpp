// Routines started on components: when each awaitable resumes, and when a
// routine stops.

#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

using engine::Object;
using engine::Routine;
using engine::RoutineEnd;
using engine::RoutineHandle;
using engine::Time;
using engine::World;

// Knows which frame it is in and whether LateUpdate has run yet.
class Probe : public engine::Component {
  public:
    // Cases that wait for the flag expect to resume in this very frame, with 4 LateUpdates behind
    // them.
    static constexpr std::int64_t kFlagFrame = 5;

    int lateUpdates = 0;
    bool flag = false;  // raised by the Update of kFlagFrame
    // Stays -1 if the routine is never resumed, the same value as kNever in the table below, so
    // one comparison covers both outcomes.
    std::int64_t resumedAt = -1;
    int lateUpdatesAtResume = -1;
    std::vector<std::string> notes;

    // Called by a routine right after its await. The frame number alone can't tell a resumption
    // before LateUpdate from one after it, so the LateUpdate count is kept as well.
    void Resumed() {
        resumedAt = Time::frameCount();
        lateUpdatesAtResume = lateUpdates;
    }

  protected:
    // Raising the flag here, and expecting the waiter in the same frame, pins down that conditions
    // are tested after Update and before LateUpdate.
    void Update() override {
        if (Time::frameCount() == kFlagFrame)
            flag = true;
    }
    void LateUpdate() override { ++lateUpdates; }
};

// Both parameters are taken by value, so they live in the coroutine's frame and are still there
// when it resumes. The awaitable can be a plain wait, a handle or a whole Routine.
template <class A>
Routine AwaitThenNote(Probe* probe, A awaitable) {
    co_await std::move(awaitable);
    probe->Resumed();
}

// Ends in the frame numbered by its argument when started before the first one: 3 gives frame 3.
// With 0 it would end without suspending at all.
Routine WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame{};
}

// The co_return is what makes this a coroutine. It has no await, so it is over before StartRoutine
// returns and gives a handle that has already ended.
Routine Done() {
    co_return;
}

// The routine that waits is older than the one it waits for.
Routine StartThenAwait(Probe* probe, int frames) {
    // The inner routine is started during the outer one's first step. The wait must still end in
    // the frame the inner one ends in: 3 frames give frame 3, not 4.
    co_await probe->StartRoutine(WaitFrames(frames));
    probe->Resumed();
}

TEST(Routine, EachAwaitableResumesWhenItPromises) {
    constexpr std::int64_t kNever = -1;
    struct Case {
        const char* awaitable;
        float timeScale;
        std::function<Routine(Probe*)> start;
        std::int64_t frame;     // frame of the resumption, 0 = inside StartRoutine
        int lateUpdatesBefore;  // LateUpdates that ran before it resumed
    };
    // Half a second is 30 frames at 60 to the second, and in frame 30 only 29 LateUpdates have
    // run. Double speed halves that to 15 frames, and a time scale of 0 means scaled time never
    // arrives, while WaitRealtime takes 30 frames in either case. NextFrame and EndOfFrame both
    // resume in frame 1 and differ only in whether that frame's LateUpdate came first.
    const std::vector<Case> cases = {
        {"NextFrame", 1, [](Probe* p) { return AwaitThenNote(p, engine::NextFrame{}); }, 1, 0},
        {"EndOfFrame", 1, [](Probe* p) { return AwaitThenNote(p, engine::EndOfFrame{}); }, 1, 1},
        {"WaitSeconds", 1, [](Probe* p) { return AwaitThenNote(p, engine::WaitSeconds{0.5f}); }, 30,
         29},
        {"WaitSeconds at double speed", 2,
         [](Probe* p) { return AwaitThenNote(p, engine::WaitSeconds{0.5f}); }, 15, 14},
        {"WaitSeconds while paused", 0,
         [](Probe* p) { return AwaitThenNote(p, engine::WaitSeconds{0.5f}); }, kNever, 0},
        {"WaitRealtime while paused", 0,
         [](Probe* p) { return AwaitThenNote(p, engine::WaitRealtime{0.5f}); }, 30, 29},
        {"WaitRealtime at double speed", 2,
         [](Probe* p) { return AwaitThenNote(p, engine::WaitRealtime{0.5f}); }, 30, 29},
        {"WaitUntil", 1,
         [](Probe* p) { return AwaitThenNote(p, engine::WaitUntil{[p] { return p->flag; }}); },
         Probe::kFlagFrame, Probe::kFlagFrame - 1},
        {"WaitWhile", 1,
         [](Probe* p) { return AwaitThenNote(p, engine::WaitWhile{[p] { return !p->flag; }}); },
         Probe::kFlagFrame, Probe::kFlagFrame - 1},
        {"WaitUntil already true", 1,
         [](Probe* p) { return AwaitThenNote(p, engine::WaitUntil{[] { return true; }}); }, 0, 0},
        {"a running RoutineHandle", 1,
         [](Probe* p) { return AwaitThenNote(p, p->StartRoutine(WaitFrames(10))); }, 10, 9},
        {"an ended RoutineHandle", 1,
         [](Probe* p) { return AwaitThenNote(p, p->StartRoutine(Done())); }, 0, 0},
        {"a RoutineHandle it started itself", 1, [](Probe* p) { return StartThenAwait(p, 3); }, 3,
         2},
        {"a child Routine", 1, [](Probe* p) { return AwaitThenNote(p, WaitFrames(3)); }, 3, 2},
    };
    for (const Case& c : cases) {
        // Each case needs its own World, because the expected frame numbers, and the Probe's test
        // for kFlagFrame, count from the start of the case.
        World world;
        // The time scale is static state of Time, so each case sets its own before starting the
        // routine.
        Time::SetTimeScale(c.timeScale);
        auto* probe = world.CreateObject("Probe")->AddComponent<Probe>();
        probe->StartRoutine(c.start(probe));
        // Twice the longest wait in the table, so a routine that has not resumed by now counts as
        // never resuming.
        world.Frames(60);
        EXPECT_EQ(probe->resumedAt, c.frame) << c.awaitable;
        // A routine that never resumed leaves the count at -1, so there is nothing to compare with
        // the table.
        if (c.frame != kNever) {
            EXPECT_EQ(probe->lateUpdatesAtResume, c.lateUpdatesBefore) << c.awaitable;
        }
    }
}

// Sets a flag when the routine's frame is destroyed, as any local would be.
struct Sentinel {
    explicit Sentinel(bool* destroyed) : destroyed_(destroyed) {}
    // A copy would set the flag when it was destroyed, while the routine's own sentinel was still
    // alive.
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    ~Sentinel() { *destroyed_ = true; }
    bool* destroyed_;
};

// Counts one for each frame it is resumed in and never ends by itself, so a count that stands
// still means that something stopped it. The flag tells whether its frame was destroyed too, and
// not just left suspended.
Routine CountFrames(int* frames, bool* localsDestroyed) {
    const Sentinel sentinel(localsDestroyed);
    for (;;) {
        co_await engine::NextFrame{};
        ++*frames;
    }
}

TEST(Routine, FirstStepRunsInsideStartRoutine) {
    World world;
    auto* probe = world.CreateObject("Probe")->AddComponent<Probe>();
    // The lambda captures nothing and takes the probe as a parameter: parameters are kept in the
    // coroutine's frame, whereas captures stay in the lambda object.
    auto steps = [](Probe* p) -> Routine {
        p->notes.push_back("first");
        co_await engine::NextFrame{};
        p->notes.push_back("second");
    };
    const RoutineHandle handle = probe->StartRoutine(steps(probe));
    EXPECT_EQ(probe->notes, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(handle.IsRunning());
    world.Frame();
    EXPECT_EQ(probe->notes, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(handle.End(), RoutineEnd::Finished);
}

TEST(Routine, StopsWhenItsObjectIsDeactivated) {
    struct Case {
        const char* what;
        bool deactivateParent;
    };
    // Deactivating the parent leaves the child's own setting alone, but the child becomes inactive
    // through it, and that must stop the routine just the same.
    for (const Case c : {Case{"the object itself", false}, Case{"its parent", true}}) {
        World world;
        Object* parent = world.CreateObject("Parent");
        Object* child = world.CreateObject("Child", parent);
        auto* probe = child->AddComponent<Probe>();
        int frames = 0;
        bool localsDestroyed = false;
        const RoutineHandle handle = probe->StartRoutine(CountFrames(&frames, &localsDestroyed));
        world.Frames(2);
        ASSERT_EQ(frames, 2);

        (c.deactivateParent ? parent : child)->SetActive(false);
        // The checks come before another frame is run, so the stop and the destruction of the
        // locals happen inside SetActive.
        EXPECT_FALSE(handle.IsRunning()) << c.what;
        EXPECT_EQ(handle.End(), RoutineEnd::Stopped) << c.what;
        EXPECT_TRUE(localsDestroyed) << c.what;
        (c.deactivateParent ? parent : child)->SetActive(true);
        // Activating the object again does not bring the routine back; the count stays at 2.
        world.Frames(2);
        EXPECT_EQ(frames, 2) << c.what;
    }
}

TEST(Routine, KeepsRunningUntilTheEndOfTheFrameItsObjectIsDestroyedIn) {
    World world;
    Object* holder = world.CreateObject("Holder");
    auto* probe = holder->AddComponent<Probe>();
    int frames = 0;
    bool localsDestroyed = false;
    const RoutineHandle handle = probe->StartRoutine(CountFrames(&frames, &localsDestroyed));
    world.Frame();
    world.Destroy(holder);
    // Destroy only marks the object. The routine still gets its step in the next frame, which
    // takes the count from 1 to 2, and is gone when that frame is over.
    EXPECT_TRUE(handle.IsRunning());
    world.Frame();
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(localsDestroyed);
}

TEST(Routine, KeepsRunningWhenOnlyItsComponentIsDisabled) {
    World world;
    auto* probe = world.CreateObject("Holder")->AddComponent<Probe>();
    int frames = 0;
    bool localsDestroyed = false;
    probe->StartRoutine(CountFrames(&frames, &localsDestroyed));
    // Disabling a component does not stop its routines, unlike deactivating its object, so all
    // three frames are counted.
    probe->SetEnabled(false);
    world.Frames(3);
    EXPECT_EQ(frames, 3);
}

TEST(Routine, StartingOneOnAnInactiveObjectIsRefusedWithAnError) {
    World world;
    Object* hidden = world.CreateObject("Hidden");
    auto* probe = hidden->AddComponent<Probe>();
    hidden->SetActive(false);
    engine::LogCapture log;
    int frames = 0;
    bool localsDestroyed = false;
    const RoutineHandle handle = probe->StartRoutine(CountFrames(&frames, &localsDestroyed));
    // A refused start gives an empty handle, which can still be asked whether it is running.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Hidden'"));
    // The refused routine is not kept for later: once the object is active, it still does not run.
    hidden->SetActive(true);
    world.Frames(2);
    EXPECT_EQ(frames, 0);
}

// Starts a routine on itself while it is being destroyed.
class LastWords : public engine::Component {
  public:
    int* frames = nullptr;

  protected:
    // Both callbacks run as the object goes away, so each tries to start a routine at a point
    // where the usual stopping may already be done.
    void OnDisable() override { StartRoutine(CountOn()); }
    void OnDestroy() override { StartRoutine(CountOn()); }

  private:
    // As a member coroutine it keeps using the component through its this pointer. Resuming it
    // after the component is gone would touch freed memory through counted_, so none may outlive
    // the object.
    Routine CountOn() {
        for (;;) {
            co_await engine::NextFrame{};
            ++*frames;
            ++counted_;
        }
    }
    int counted_ = 0;
};

TEST(Routine, StartedWhileItsObjectIsDestroyedDiesWithIt) {
    World world;
    Object* holder = world.CreateObject("Holder");
    int frames = 0;
    holder->AddComponent<LastWords>()->frames = &frames;
    world.Frame();
    world.Destroy(holder);
    world.Frames(3);
    EXPECT_EQ(frames, 0);
    // A frame count of 0 could also come from a routine that is left suspended; this shows that
    // none is still registered.
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

// Deactivates the object from inside a running step, so the stop arrives while this coroutine, and
// the parent awaiting it, are still on the way.
Routine HideThenWave(Probe* probe) {
    probe->notes.push_back("hide");
    probe->gameObject().SetActive(false);
    co_return;
}

Routine ShowAndHide(Probe* probe) {
    co_await engine::NextFrame{};
    co_await HideThenWave(probe);
    probe->notes.push_back("after hiding");
}

TEST(Routine, ParentStopsWhenItsChildDeactivatesTheObject) {
    World world;
    auto* probe = world.CreateObject("Holder")->AddComponent<Probe>();
    const RoutineHandle handle = probe->StartRoutine(ShowAndHide(probe));
    // Frame 1 resumes the parent and runs the child, which hides the object. Frame 2 would show a
    // parent that was resumed late, as "after hiding" in the notes.
    world.Frames(2);
    EXPECT_EQ(probe->notes, (std::vector<std::string>{"hide"}));
    EXPECT_EQ(handle.End(), RoutineEnd::Stopped);
}

// Suspends once before it throws, so the exception leaves a step run by the world's frame and not
// the StartRoutine call.
Routine Fails() {
    co_await engine::NextFrame{};
    throw std::runtime_error("the lid is stuck");
}

TEST(Routine, ReportsHowItEnded) {
    World world;
    engine::LogCapture log;
    auto* probe = world.CreateObject("Holder")->AddComponent<Probe>();
    int frames = 0;
    bool localsDestroyed = false;
    const RoutineHandle finished = probe->StartRoutine(WaitFrames(1));
    const RoutineHandle stopped = probe->StartRoutine(CountFrames(&frames, &localsDestroyed));
    const RoutineHandle failed = probe->StartRoutine(Fails());
    EXPECT_EQ(finished.End(), RoutineEnd::Running);
    probe->StopRoutine(stopped);
    EXPECT_TRUE(localsDestroyed);
    // The exception must not escape from here. It is logged and recorded as Failed, and the other
    // routine in the same frame still finishes.
    world.Frames(2);
    EXPECT_EQ(finished.End(), RoutineEnd::Finished);
    EXPECT_EQ(stopped.End(), RoutineEnd::Stopped);
    EXPECT_EQ(failed.End(), RoutineEnd::Failed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the lid is stuck"));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST(Routine, ALongRunRemembersHowTheLatestRoutinesEndedOnly) {
    World world;
    engine::LogCapture log;
    auto* probe = world.CreateObject("Holder")->AddComponent<Probe>();
    const RoutineHandle oldest = probe->StartRoutine(Fails());
    RoutineHandle latest;
    // Starting far more routines than are remembered pushes the oldest record out. A handle
    // without a record reports Stopped, so only a recent handle can be relied on to tell Failed or
    // Finished apart from it.
    for (int i = 0; i < 5000; ++i)
        latest = probe->StartRoutine(Fails());
    world.Frames(2);
    EXPECT_EQ(latest.End(), RoutineEnd::Failed);
    EXPECT_EQ(oldest.End(), RoutineEnd::Stopped) << "forgotten, so memory stays flat";
}

TEST(Routine, StopAllRoutinesStopsOnlyThatComponentsRoutines) {
    World world;
    Object* holder = world.CreateObject("Holder");
    auto* first = holder->AddComponent<Probe>();
    auto* second = holder->AddComponent<Probe>();
    int firstFrames = 0;
    int secondFrames = 0;
    bool destroyed = false;
    first->StartRoutine(CountFrames(&firstFrames, &destroyed));
    second->StartRoutine(CountFrames(&secondFrames, &destroyed));
    // Both components sit on the same object, so routines have to be told apart by the component
    // that started them: the second one counts its 2 frames undisturbed.
    first->StopAllRoutines();
    world.Frames(2);
    EXPECT_EQ(firstFrames, 0);
    EXPECT_EQ(secondFrames, 2);
}

}  // namespace
