// The lifecycle of components: which hooks run, when and in which order.

#include "engine/core/Component.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/HookRecorder.h"
#include "engine/core/World.h"

namespace {

using engine::Object;
using engine::World;
using namespace testing_support;

TEST(Lifecycle, ActiveComponentGetsEveryHookInOrder) {
    World world;
    auto log = NewHookLog();
    Object* player = world.CreateObject("Player");
    player->AddComponent<HookRecorder>(log, "p");
    // Both hooks ran inside AddComponent, before any frame.
    EXPECT_EQ(Drain(*log), (HookLog{"p.Awake", "p.OnEnable"}));

    // 1/60 s of game time is not yet a 0.02 s fixed step.
    world.Frame();
    EXPECT_EQ(Drain(*log), (HookLog{"p.Start", "p.Update", "p.LateUpdate"}));
    world.Frame();
    // Two frames make 0.033 s, enough for one fixed step with 0.013 s left over. The third frame
    // brings that to 0.03 s, so it has one step as well.
    EXPECT_EQ(Drain(*log), (HookLog{"p.FixedUpdate", "p.Update", "p.LateUpdate"}));

    // Destruction is put off: the object still gets its hooks of the next frame, and only then
    // OnDisable and OnDestroy.
    world.Destroy(player);
    world.Frame();
    EXPECT_EQ(Drain(*log),
              (HookLog{"p.FixedUpdate", "p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
    world.Frame();
    EXPECT_TRUE(log->empty());
}

TEST(Lifecycle, EachPhaseReachesEveryComponentBeforeTheNextPhaseBegins) {
    World world;
    world.Frame();  // so that the next frame has a fixed step
    auto log = NewHookLog();
    Object* first = world.CreateObject("First");
    first->AddComponent<HookRecorder>(log, "a");
    first->AddComponent<HookRecorder>(log, "b");
    world.CreateObject("Second")->AddComponent<HookRecorder>(log, "c");
    // Awake and OnEnable come in pairs, because each AddComponent runs both before it returns.
    // From Start on, the hooks are grouped by phase instead.
    EXPECT_EQ(Drain(*log),
              (HookLog{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));

    world.Frame();
    EXPECT_EQ(*log, (HookLog{"a.Start", "b.Start", "c.Start", "a.FixedUpdate", "b.FixedUpdate",
                             "c.FixedUpdate", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                             "b.LateUpdate", "c.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectIsAwokenAtItsFirstActivationOnly) {
    World world;
    auto log = NewHookLog();
    Object* hidden = world.CreateObject("Hidden");
    // Has to come before AddComponent, which on an active object would run Awake straight away.
    hidden->SetActive(false);
    hidden->AddComponent<HookRecorder>(log, "h");
    world.Frames(3);
    EXPECT_TRUE(log->empty());

    hidden->SetActive(true);
    EXPECT_EQ(Drain(*log), (HookLog{"h.Awake", "h.OnEnable"}));
    world.Frame();
    // FixedUpdate is filtered out, as it depends on how much time the earlier frames have left
    // over.
    EXPECT_EQ(OnlyHooks(Drain(*log), {"Start", "Update", "LateUpdate"}),
              (HookLog{"h.Start", "h.Update", "h.LateUpdate"}));

    // Off and on again with no frame in between still gives both hooks, but neither Awake nor
    // Start a second time.
    hidden->SetActive(false);
    hidden->SetActive(true);
    world.Frame();
    EXPECT_EQ(OnlyHooks(*log, {"Awake", "OnEnable", "Start", "OnDisable"}),
              (HookLog{"h.OnDisable", "h.OnEnable"}));
}

TEST(Lifecycle, ChildOfAnInactiveParentIsAwokenWhenTheParentIsActivated) {
    World world;
    auto log = NewHookLog();
    Object* parent = world.CreateObject("Parent");
    parent->SetActive(false);
    // The child's own flag stays on; only the parent keeps it inactive in the hierarchy.
    Object* child = world.CreateObject("Child", parent);
    child->AddComponent<HookRecorder>(log, "c");
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    world.Frame();
    EXPECT_TRUE(log->empty());

    parent->SetActive(true);
    // The hooks run within the parent's SetActive, without waiting for a frame.
    EXPECT_EQ(Drain(*log), (HookLog{"c.Awake", "c.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentIsAwokenButStartsWhenFirstEnabled) {
    World world;
    auto log = NewHookLog();
    Object* holder = world.CreateObject("Holder");
    holder->SetActive(false);
    auto* recorder = holder->AddComponent<HookRecorder>(log, "r");
    // Disabled while the holder is still inactive, so that the activation below finds a component
    // that was never awoken and is not enabled.
    recorder->SetEnabled(false);
    holder->SetActive(true);
    EXPECT_EQ(Drain(*log), (HookLog{"r.Awake"}));
    world.Frames(2);
    EXPECT_TRUE(log->empty());
    EXPECT_FALSE(recorder->isActiveAndEnabled());

    recorder->SetEnabled(true);
    EXPECT_EQ(Drain(*log), (HookLog{"r.OnEnable"}));
    world.Frame();
    EXPECT_EQ(OnlyHooks(*log, {"Start", "Update"}), (HookLog{"r.Start", "r.Update"}));
}

// OnEnable/OnDisable follow "enabled and active in hierarchy", whatever changes it.
TEST(Lifecycle, EnableHooksFollowEveryChangeOfEnabledAndActiveInHierarchy) {
    World world;
    auto log = NewHookLog();
    Object* parent = world.CreateObject("Parent");
    Object* child = world.CreateObject("Child", parent);
    Object* shelf = world.CreateObject("Shelf");
    shelf->SetActive(false);
    auto* recorder = child->AddComponent<HookRecorder>(log, "c");
    // Throws away the Awake and OnEnable from adding the component, so that the first step sees
    // only its own hooks.
    Drain(*log);

    // One change and the hooks it alone must cause; `what` names the step when a check fails.
    struct Step {
        const char* what;
        std::function<void()> act;
        HookLog expected;
    };
    // The steps share their objects, and each starts from the state the one before it left, so
    // moving or inserting one alters what later ones should expect. An empty list means the
    // combined state did not change: enabling under an inactive parent gives nothing, and OnEnable
    // follows only when the parent is activated.
    const std::vector<Step> steps = {
        {"disable the component", [&] { recorder->SetEnabled(false); }, {"c.OnDisable"}},
        {"disable it again", [&] { recorder->SetEnabled(false); }, {}},
        {"deactivate the parent", [&] { parent->SetActive(false); }, {}},
        {"enable under an inactive parent", [&] { recorder->SetEnabled(true); }, {}},
        {"activate the parent", [&] { parent->SetActive(true); }, {"c.OnEnable"}},
        {"deactivate the parent again", [&] { parent->SetActive(false); }, {"c.OnDisable"}},
        {"deactivate the child itself", [&] { child->SetActive(false); }, {}},
        {"activate the parent, child still off", [&] { parent->SetActive(true); }, {}},
        {"activate the child", [&] { child->SetActive(true); }, {"c.OnEnable"}},
        {"move under an inactive object",
         [&] { child->transform().SetParent(&shelf->transform()); },
         {"c.OnDisable"}},
        {"move back to the root", [&] { child->transform().SetParent(nullptr); }, {"c.OnEnable"}},
    };
    for (const Step& step : steps) {
        step.act();
        // No frame runs between act and check, so the hooks must come from within the change
        // itself. Draining keeps them out of the next step's list.
        EXPECT_EQ(Drain(*log), step.expected) << step.what;
    }
}

// Adds a recorder to its own object during its first Update.
class Grower : public engine::Component {
  public:
    explicit Grower(std::shared_ptr<HookLog> log) : log_(std::move(log)) {}

  protected:
    void Update() override {
        // Update runs again in the second frame; without this guard it would add a second recorder
        // and spoil the expected list.
        if (grown_)
            return;
        grown_ = true;
        gameObject().AddComponent<HookRecorder>(log_, "new");
    }

  private:
    std::shared_ptr<HookLog> log_;
    bool grown_ = false;
};

TEST(Lifecycle, ComponentAddedDuringUpdateStartsAtTheNextFrame) {
    World world;
    auto log = NewHookLog();
    world.CreateObject("Plant")->AddComponent<Grower>(log);
    world.Frame();
    // The new component is awoken and enabled on the spot, but gets no LateUpdate in this frame
    // either, although that phase comes after the Update that added it.
    EXPECT_EQ(Drain(*log), (HookLog{"new.Awake", "new.OnEnable"}));
    world.Frame();
    EXPECT_EQ(OnlyHooks(*log, {"Start", "Update", "LateUpdate"}),
              (HookLog{"new.Start", "new.Update", "new.LateUpdate"}));
}

}  // namespace
