// Deferred destruction: marked at once, working until the end of the frame,
// then OnDisable, OnDestroy and handles that read null.

#include <gtest/gtest.h>

#include "engine/core/HookRecorder.h"
#include "engine/core/World.h"

namespace {

using engine::Object;
using engine::Ref;
using engine::World;
using namespace testing_support;

// Destroys its target during its Update and notes what it sees then.
class Destroyer : public engine::Component {
  public:
    // May stay unset. It reads null once the target is gone, so Update can go on running in later
    // frames.
    Ref<Object> target;
    bool sawDestroying = false;

  protected:
    void Update() override {
        // A target marked for destruction is still reachable until the frame ends, so a null check
        // alone would let Destroy be called on it again.
        if (Object* o = target.Get(); o != nullptr && !o->IsDestroying()) {
            gameObject().world().Destroy(o);
            // The pointer is still valid here, because Destroy sets the mark during the call and
            // leaves removal to the end of the frame.
            sawDestroying = o->IsDestroying();
        }
    }
};

TEST(Destroy, MarksTheTreeAtOnceAndRemovesItAtTheEndOfTheFrame) {
    World world;
    auto log = NewHookLog();
    Object* crate = world.CreateObject("Crate");
    Object* lid = world.CreateObject("Lid", crate);
    auto* crateHooks = crate->AddComponent<HookRecorder>(log, "crate");
    lid->AddComponent<HookRecorder>(log, "lid");
    world.Frame();
    // The handles are taken while the objects live. After the second frame the raw pointers
    // dangle, so the later checks go through these or through a search by name.
    const Ref<Object> crateRef(crate);
    const Ref<Object> lidRef(lid);
    const Ref<HookRecorder> hooksRef(crateHooks);
    Drain(*log);

    world.Destroy(crate);
    EXPECT_TRUE(crate->IsDestroying());
    EXPECT_TRUE(lid->IsDestroying());
    EXPECT_TRUE(crateHooks->IsDestroying());
    EXPECT_EQ(crateRef.Get(), crate);
    EXPECT_EQ(world.Find("Lid"), lid);

    world.Frame();
    // Update and LateUpdate are separate passes over the components, so crate and lid alternate.
    // The teardown goes object by object instead: the parent gets both OnDisable and OnDestroy
    // before its child gets either.
    EXPECT_EQ(OnlyHooks(*log, {"Update", "LateUpdate", "OnDisable", "OnDestroy"}),
              (HookLog{"crate.Update", "lid.Update", "crate.LateUpdate", "lid.LateUpdate",
                       "crate.OnDisable", "crate.OnDestroy", "lid.OnDisable", "lid.OnDestroy"}));
    EXPECT_EQ(crateRef.Get(), nullptr);
    EXPECT_EQ(lidRef.Get(), nullptr);
    EXPECT_EQ(hooksRef.Get(), nullptr);
    // A handle whose target has gone converts to false, yet IsSet still tells it apart from one
    // that was not assigned.
    EXPECT_FALSE(crateRef);
    EXPECT_TRUE(crateRef.IsSet());
    EXPECT_EQ(world.Find("Lid"), nullptr);
}

TEST(Destroy, ObjectDestroyedDuringUpdateStillGetsItsLateUpdate) {
    World world;
    auto log = NewHookLog();
    // The hammer is made before the vase, so its Update comes first in the pass. The vase is
    // therefore already marked when its own turn comes, and has to get both Update and LateUpdate
    // all the same.
    auto* destroyer = world.CreateObject("Hammer")->AddComponent<Destroyer>();
    Object* vase = world.CreateObject("Vase");
    vase->AddComponent<HookRecorder>(log, "vase");
    world.Frame();
    Drain(*log);

    // Left unset through the first frame, so that the vase has started and its startup hooks are
    // drained before it is destroyed.
    destroyer->target = vase;
    world.Frame();
    EXPECT_TRUE(destroyer->sawDestroying);
    EXPECT_EQ(OnlyHooks(*log, {"Update", "LateUpdate", "OnDisable", "OnDestroy"}),
              (HookLog{"vase.Update", "vase.LateUpdate", "vase.OnDisable", "vase.OnDestroy"}));
    EXPECT_EQ(destroyer->target.Get(), nullptr);
}

TEST(Destroy, ObjectDestroyedBeforeItsFirstFrameNeverStarts) {
    World world;
    auto log = NewHookLog();
    Object* spark = world.CreateObject("Spark");
    spark->AddComponent<HookRecorder>(log, "s");
    world.Destroy(spark);
    world.Frame();
    // Awake and OnEnable ran inside AddComponent, before the Destroy. The whole log is compared,
    // without a filter, so that a stray Start or Update would show up.
    EXPECT_EQ(*log, (HookLog{"s.Awake", "s.OnEnable", "s.OnDisable", "s.OnDestroy"}));
}

TEST(Destroy, ObjectThatWasNeverActiveGetsNoHooks) {
    World world;
    auto log = NewHookLog();
    Object* ghost = world.CreateObject("Ghost");
    // Switched off before the component is added, so the component does not wake. A component that
    // has not woken gets no OnDisable or OnDestroy either, which leaves the log empty.
    ghost->SetActive(false);
    ghost->AddComponent<HookRecorder>(log, "g");
    world.Destroy(ghost);
    world.Frame();
    EXPECT_TRUE(log->empty());
}

TEST(Destroy, DestroyingAComponentKeepsItsObject) {
    World world;
    auto log = NewHookLog();
    Object* lamp = world.CreateObject("Lamp");
    auto* first = lamp->AddComponent<HookRecorder>(log, "first");
    lamp->AddComponent<HookRecorder>(log, "second");
    world.Frame();
    Drain(*log);

    const Ref<HookRecorder> firstRef(first);
    world.Destroy(first);
    world.Frame();
    EXPECT_EQ(OnlyHooks(*log, {"OnDisable", "OnDestroy"}),
              (HookLog{"first.OnDisable", "first.OnDestroy"}));
    EXPECT_EQ(firstRef.Get(), nullptr);
    // The lookup on the surviving object must have dropped the destroyed component, leaving the
    // second one, which goes on updating below.
    EXPECT_EQ(lamp->GetComponents<HookRecorder>().size(), 1u);
    Drain(*log);
    world.Frame();
    EXPECT_EQ(OnlyHooks(*log, {"Update"}), (HookLog{"second.Update"}));
}

TEST(Destroy, HandleOfAReusedSlotStaysNull) {
    World world;
    Object* old = world.CreateObject("Old");
    const Ref<Object> oldRef(old);
    world.Destroy(old);
    world.Frame();
    // Several new objects give the freed slot a chance to be taken again. A handle that knew its
    // target by slot alone would then find one of them.
    for (int i = 0; i < 8; ++i)
        world.CreateObject("New");
    EXPECT_EQ(oldRef.Get(), nullptr);
}

// What is below a destroyed object at the end of the frame goes with it; a
// child moved out before then lives on, and one destroyed itself does not.
TEST(Destroy, AChildMovedOutOfTheTreeBeforeTheFrameEndsLivesOn) {
    World world;
    auto log = std::make_shared<HookLog>();
    Object* holder = world.CreateObject("Holder");
    Object* kept = world.CreateObject("Kept", holder);
    Object* grandchild = world.CreateObject("Grandchild", kept);
    Object* doomed = world.CreateObject("Doomed", kept);
    Object* floor = world.CreateObject("Floor");
    world.Frame();

    // This marks the whole tree, Kept, Grandchild and Doomed included. The next call marks Doomed
    // by itself, and that mark has to outlast the move below.
    world.Destroy(holder);
    world.Destroy(doomed);
    ASSERT_TRUE(kept->IsDestroying());
    // Leaving the doomed tree lifts the mark that Kept and Grandchild had through Holder. It has
    // to happen before the frame ends, since that is when the tree is removed.
    kept->transform().SetParent(&floor->transform(), true);
    EXPECT_FALSE(kept->IsDestroying());
    EXPECT_FALSE(grandchild->IsDestroying());
    EXPECT_TRUE(doomed->IsDestroying()) << "destroyed in its own right";

    // A component added now wakes: its object is no longer being destroyed.
    kept->AddComponent<HookRecorder>(log, "kept");
    world.Frame();
    EXPECT_EQ(world.Find("Holder"), nullptr);
    EXPECT_EQ(world.Find("Doomed"), nullptr);
    EXPECT_EQ(world.Find("Kept"), kept);
    EXPECT_EQ(world.Find("Grandchild"), grandchild);
    EXPECT_FALSE(OnlyHooks(*log, {"Awake", "Update"}).empty());
}

}  // namespace
