// One frame: the order of its phases, its fixed steps and its message queue.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HookRecorder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"

namespace {

using engine::Object;
using engine::World;
using namespace testing_support;

// Records the phases an engine system is stepped in.
class PhaseRecorder : public engine::WorldSystem {
  public:
    explicit PhaseRecorder(World&) {}
    // Null until the test sets it after GetSystem has handed out the system. Note stays silent up
    // to then.
    std::shared_ptr<HookLog> log;

    void EarlyFrame() override { Note("EarlyFrame"); }
    void FixedStep(float) override { Note("FixedStep"); }
    void AfterRoutines() override { Note("AfterRoutines"); }
    void EndFrame() override { Note("EndFrame"); }

  private:
    void Note(const char* phase) const {
        if (log)
            log->push_back(std::string("system.") + phase);
    }
};

// Destroys its own object in LateUpdate, so the frame ends with destruction.
class FrameProbe : public HookRecorder {
  public:
    using HookRecorder::HookRecorder;

    // Waits once and then notes its line, so the line's place in the log shows when the world
    // resumes that kind of wait.
    engine::Routine WaitCo(bool endOfFrame) {
        if (endOfFrame) {
            co_await engine::EndOfFrame{};
            Note("EndOfFrameRoutine");
        } else {
            co_await engine::NextFrame{};
            Note("NextFrameRoutine");
        }
    }

  protected:
    void LateUpdate() override {
        // The base class records the hook, so it is called before the object is given up.
        HookRecorder::LateUpdate();
        // The object is just marked here. Its end of frame routine can still resume before
        // OnDisable and OnDestroy run.
        gameObject().world().Destroy(&gameObject());
    }
};

TEST(Frame, RunsItsPhasesInOrder) {
    World world;
    // One frame of 1/60 s is about 0.0167 s, short of the 0.02 s fixed step. The second brings the
    // total to about 0.0333 s, which gives exactly one step.
    world.Frame();  // so that the next frame has a fixed step
    auto log = NewHookLog();
    world.GetSystem<PhaseRecorder>().log = log;
    auto* probe = world.CreateObject("Probe")->AddComponent<FrameProbe>(log, "probe");
    probe->StartRoutine(probe->WaitCo(true));
    probe->StartRoutine(probe->WaitCo(false));
    world.SendMessage("Probe", "Ping", "1");
    // Drops what AddComponent logged on waking, so the log holds the coming frame alone.
    Drain(*log);

    world.Frame();
    // Points that are easy to break: messages come before Start, and Start before the first fixed
    // step. A NextFrame wait resumes between Update and LateUpdate, an EndOfFrame wait after
    // LateUpdate but ahead of destruction. The systems' EndFrame comes after the objects are gone.
    EXPECT_EQ(*log, (HookLog{
                        "probe.Message Ping 1",
                        "system.EarlyFrame",
                        "probe.Start",
                        "system.FixedStep",
                        "probe.FixedUpdate",
                        "probe.Update",
                        "probe.NextFrameRoutine",
                        "system.AfterRoutines",
                        "probe.LateUpdate",
                        "probe.EndOfFrameRoutine",
                        "probe.OnDisable",
                        "probe.OnDestroy",
                        "system.EndFrame",
                    }));
}

class FixedCounter : public engine::Component {
  public:
    int steps = 0;
    std::vector<float> deltas;

  protected:
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime reads as the length of that step, not of the frame around
        // it. The test below checks this.
        deltas.push_back(engine::Time::deltaTime());
    }
};

TEST(Frame, RunsAsManyFixedStepsAsTheElapsedGameTimeAsks) {
    struct Case {
        float timeScale;
        int frames;
        int steps;
    };
    const std::vector<Case> cases = {
        {1.0f, 1, 0}, {1.0f, 6, 5}, {1.0f, 60, 50}, {0.5f, 60, 25}, {2.0f, 60, 100}, {0.0f, 60, 0},
    };
    // The count is elapsed game time over 0.02 s. Six frames make 0.1 s and 5 steps, and 60 frames
    // at scale 0.5 make 0.5 s and 25 steps. Several cases end right on a step boundary, so
    // rounding in the summed time must not lose the last step.
    for (const Case& c : cases) {
        World world;
        auto* counter = world.CreateObject("Body")->AddComponent<FixedCounter>();
        engine::Time::SetTimeScale(c.timeScale);
        world.Frames(c.frames);
        EXPECT_EQ(counter->steps, c.steps) << c.frames << " frames at time scale " << c.timeScale;
        // The time scale changes how many steps run, not their length, so the value is compared
        // exactly.
        for (const float dt : counter->deltas)
            EXPECT_EQ(dt, 0.02f);
    }
}

TEST(Messages, AreDeliveredAtTheStartOfTheNextFrame) {
    World world;
    auto log = NewHookLog();
    world.CreateObject("Receiver")->AddComponent<HookRecorder>(log, "r");
    Drain(*log);

    world.SendMessage("Receiver", "OnReply", "ok");
    // SendMessage just queues. The receiver hears nothing before the next frame.
    EXPECT_TRUE(log->empty());
    world.Frame();
    // The receiver has not started yet, and the message still reaches it ahead of its Start.
    EXPECT_EQ(OnlyHooks(*log, {"Message OnReply ok", "Start", "Update"}),
              (HookLog{"r.Message OnReply ok", "r.Start", "r.Update"}));
    Drain(*log);
    world.Frame();
    // A delivered message leaves the queue and is not given out a second time.
    EXPECT_TRUE(OnlyHooks(*log, {"Message OnReply ok"}).empty());
}

// Answers a message with another one, as a device bridge would.
class Echo : public engine::Component {
  public:
    int received = 0;
    // Returning true reports the message as handled, false that this component does not know the
    // method.
    bool OnMessage(std::string_view method, const std::string&) override {
        if (method != "Ping")
            return false;
        ++received;
        // This adds to the queue while it is being delivered. Delivery that went on until the
        // queue was empty would not come to an end here.
        gameObject().world().SendMessage("Echo", "Ping", "");
        return true;
    }
};

TEST(Messages, SentWhileDeliveringWaitForTheFollowingFrame) {
    World world;
    auto* echo = world.CreateObject("Echo")->AddComponent<Echo>();
    world.SendMessage("Echo", "Ping", "");
    world.Frames(3);
    // Each frame delivers the one message waiting and queues its successor, so three frames give
    // three.
    EXPECT_EQ(echo->received, 3);
}

TEST(Messages, ForAMissingInactiveOrDeafObjectAreDroppedWithAWarning) {
    World world;
    // In place before the messages are sent, so a warning is caught whether it comes on sending or
    // on delivery.
    engine::LogCapture log;
    world.CreateObject("Sleeper")->SetActive(false);
    world.CreateObject("Deaf");
    world.SendMessage("Nobody", "OnReply", "");
    world.SendMessage("Sleeper", "OnReply", "");
    // Deaf is active but has no component that could answer, which sets it apart from the missing
    // and the inactive object.
    world.SendMessage("Deaf", "OnReply", "");
    world.Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Nobody'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Sleeper'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Deaf'"));
}

}  // namespace

namespace {

// Templates sit outside the frame; a copy runs, and so does a template's tree
// once it is moved under a scene object.
TEST(Frame, TemplatesDoNotRunUntilTheyJoinAScene) {
    World world;
    auto log = std::make_shared<HookLog>();
    Object* mould = world.CreateTemplate("Mould");
    mould->AddComponent<HookRecorder>(log, "mould");
    world.Frame();
    EXPECT_TRUE(OnlyHooks(*log, {"Update"}).empty());

    world.Instantiate(*mould);
    world.Frame();
    // The copy writes to the same log under the same label as its template. A single entry
    // therefore means that just one of the two ran.
    EXPECT_EQ(OnlyHooks(*log, {"Update"}), (HookLog{"mould.Update"})) << "the copy runs";

    Object* floor = world.CreateObject("Floor");
    // Joining the tree of a scene object ends the template's exemption from the frame, so two
    // equal entries are expected next.
    mould->transform().SetParent(&floor->transform(), false);
    log->clear();
    world.Frame();
    EXPECT_EQ(OnlyHooks(*log, {"Update"}), (HookLog{"mould.Update", "mould.Update"}))
        << "the copy and the moved template";
}

// Runs a test's action in its Update.
class Switcher : public HookRecorder {
  public:
    using HookRecorder::HookRecorder;
    // May be empty, in which case Update does no more than record itself.
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        // Recorded before the action runs, so hooks that the action sets off appear after this one
        // in the log.
        HookRecorder::Update();
        if (onUpdate)
            onUpdate();
    }
};

// Update goes by the order the components were made in, however often they
// were switched off and on: one switched on later in the order than the one
// running runs in the same pass, one earlier waits for the next frame, and
// none runs twice.
TEST(Frame, UpdatesKeepTheirOrderWhateverIsSwitchedOnAndOffMeanwhile) {
    World world;
    auto log = std::make_shared<HookLog>();
    Object* row = world.CreateObject("Row");
    // The order made here is first, early, late, last, tail. It is what the two expected logs
    // below are built on.
    auto* first = row->AddComponent<Switcher>(log, "first");
    auto* early = row->AddComponent<HookRecorder>(log, "early");
    auto* late = row->AddComponent<HookRecorder>(log, "late");
    auto* last = row->AddComponent<Switcher>(log, "last");
    row->AddComponent<HookRecorder>(log, "tail");
    world.Frame();
    early->SetEnabled(false);
    late->SetEnabled(false);
    world.Frame();

    log->clear();
    // Late lies after first, so it is still ahead in the running pass. Going on, off and on again
    // must leave a single entry for it, not one per switch.
    first->onUpdate = [late] {
        late->SetEnabled(true);
        late->SetEnabled(false);
        late->SetEnabled(true);
    };
    // The pass is already beyond early when last runs, so early is enabled now but does not update
    // until the next frame.
    last->onUpdate = [early] { early->SetEnabled(true); };
    world.Frame();
    EXPECT_EQ(OnlyHooks(*log, {"Update"}),
              (HookLog{"first.Update", "late.Update", "last.Update", "tail.Update"}));

    log->clear();
    // With the actions gone nothing is switched in this frame. Early must be back between first
    // and late, not at the end where a plain append on enabling would put it.
    first->onUpdate = nullptr;
    last->onUpdate = nullptr;
    world.Frame();
    EXPECT_EQ(OnlyHooks(*log, {"Update"}), (HookLog{"first.Update", "early.Update", "late.Update",
                                                    "last.Update", "tail.Update"}));
}

}  // namespace
