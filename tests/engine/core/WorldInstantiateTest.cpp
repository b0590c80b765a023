// Instantiate: deep copies of object trees with their references remapped.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/HookRecorder.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"

namespace {

using engine::Object;
using engine::Ref;
using engine::World;
using namespace testing_support;

class Target : public engine::Component {
  public:
    int hits = 0;
    void Hit(int n) { hits += n; }
};

// Holds references of every kind a scene wires up.
class Wiring : public engine::Component {
  public:
    Ref<Object> child;
    Ref<Target> sibling;
    Ref<Object> outside;
    // Points to the component that holds it, so a copy has to point to itself and not to its
    // original.
    Ref<Wiring> self;
    engine::Event<int> onHit;
    int value = 0;
};

// Raw pointers into the template, kept so that the copy's parts can be told from the originals and
// the originals checked afterwards.
struct CrateTemplate {
    Object* root;
    Object* lid;
    Target* lidTarget;
    Wiring* wiring;
};

// The floor may be null, which leaves the outside reference empty.
CrateTemplate MakeCrate(World& world, Object* floor) {
    CrateTemplate t{};
    t.root = world.CreateTemplate("Crate");
    // Made with CreateObject, but under a template root, so it becomes part of the template's tree
    // and is copied along with it.
    t.lid = world.CreateObject("Lid", t.root);
    t.lidTarget = t.lid->AddComponent<Target>();
    t.wiring = t.root->AddComponent<Wiring>();
    t.wiring->child = t.lid;
    t.wiring->sibling = t.lidTarget;
    t.wiring->outside = floor;
    t.wiring->self = t.wiring;
    // The listener is bound to the template's own Target. Copying the component has to rebind it
    // as well as the plain references.
    t.wiring->onHit.AddListener(t.lidTarget, &Target::Hit);
    t.wiring->value = 7;
    return t;
}

TEST(Instantiate, RemapsReferencesInsideTheTreeAndKeepsThoseOutside) {
    World world;
    Object* floor = world.CreateObject("Floor");
    const CrateTemplate crate = MakeCrate(world, floor);

    Object* copy = world.Instantiate(*crate.root);
    ASSERT_NE(copy, nullptr);
    // The suffix goes on the root of the copy. Children keep their names, as the lid shows below.
    EXPECT_EQ(copy->name(), "Crate(Clone)");
    ASSERT_EQ(copy->transform().childCount(), 1);
    Object* lidCopy = &copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(lidCopy->name(), "Lid");
    EXPECT_NE(lidCopy, crate.lid);

    auto* wiring = copy->GetComponent<Wiring>();
    ASSERT_NE(wiring, nullptr);
    EXPECT_EQ(wiring->value, 7);
    EXPECT_EQ(wiring->child.Get(), lidCopy);
    EXPECT_EQ(wiring->sibling.Get(), lidCopy->GetComponent<Target>());
    EXPECT_EQ(wiring->self.Get(), wiring);
    // The floor is not part of the copied tree, so there is no counterpart to remap to and the
    // reference stays.
    EXPECT_EQ(wiring->outside.Get(), floor);

    // Goes through the copied event. Had its listener stayed bound to the template, the 2 would be
    // counted on the template's lid and not on the copy's.
    wiring->onHit.Invoke(2);
    EXPECT_EQ(lidCopy->GetComponent<Target>()->hits, 2);
    EXPECT_EQ(crate.lidTarget->hits, 0);

    // The template is untouched.
    EXPECT_EQ(crate.wiring->child.Get(), crate.lid);
    EXPECT_EQ(crate.wiring->sibling.Get(), crate.lidTarget);
    EXPECT_TRUE(copy->GetComponent<Wiring>() != crate.wiring);
}

TEST(Instantiate, CopiesTheCurrentValuesOfTheOriginal) {
    World world;
    const CrateTemplate crate = MakeCrate(world, nullptr);
    // These changes come after the template was built, so the copy must reflect its state at the
    // moment of the Instantiate call.
    crate.wiring->value = 11;
    crate.root->transform().SetLocalScale(glm::vec3(2.0f));
    crate.lid->SetLayer(5);
    Object* copy = world.Instantiate(*crate.root);
    EXPECT_EQ(copy->GetComponent<Wiring>()->value, 11);
    EXPECT_EQ(copy->transform().localScale(), glm::vec3(2.0f));
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().layer(), 5);
    EXPECT_FALSE(copy->IsTemplate());
}

// Notes the world position it had when it woke.
class PoseProbe : public engine::Component {
  public:
    // Starts at a value the test does not expect, so a copy that was not awoken fails the check.
    glm::vec3 positionAtAwake{-1.0f};

  protected:
    void Awake() override { positionAtAwake = transform().position(); }
};

TEST(Instantiate, ActiveCopyIsAwokenAtOnceAtItsGivenPose) {
    World world;
    Object* mould = world.CreateTemplate("Mould");
    mould->AddComponent<PoseProbe>();
    Object* parent = world.CreateObject("Table");
    // The offset tells world from local coordinates. Were the given pose taken as local to the
    // table, the copy would end up at x = 11 instead of 1.
    parent->transform().SetPosition({10.0f, 0.0f, 0.0f});

    // glm takes the quaternion's w first, so this is no rotation. The pose has to be applied
    // before Awake runs within this call, or the probe would note another position.
    Object* copy = world.Instantiate(*mould, parent, {1.0f, 2.0f, 3.0f}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(&copy->transform().parent()->gameObject(), parent);
    EXPECT_EQ(copy->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copy->GetComponent<PoseProbe>()->positionAtAwake, glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(Instantiate, InactiveCopyWaitsForActivationToWake) {
    World world;
    auto log = NewHookLog();
    Object* mould = world.CreateTemplate("Mould");
    mould->AddComponent<HookRecorder>(log, "m");
    mould->SetActive(false);
    // A template's components do not wake, neither when added while it is active nor when it is
    // switched off.
    EXPECT_TRUE(log->empty());

    Object* copy = world.Instantiate(*mould);
    world.Frame();
    EXPECT_TRUE(log->empty());
    // Activation wakes the copy within the call, with no frame needed in between.
    copy->SetActive(true);
    EXPECT_EQ(Drain(*log), (HookLog{"m.Awake", "m.OnEnable"}));
}

class Counter : public engine::Component {
  public:
    int updates = 0;

  protected:
    void Update() override { ++updates; }
};

TEST(Instantiate, CopiesOfALiveObjectAndTheOriginalUpdateOncePerFrame) {
    World world;
    Object* original = world.CreateObject("Coin");
    original->AddComponent<Counter>();
    std::vector<Object*> coins = {original};
    for (int i = 0; i < 9; ++i)
        coins.push_back(world.Instantiate(*original));
    // The copies were made before a frame ran, so every counter starts at 0. Exactly 1 afterwards
    // means that no coin was left out and none was updated twice.
    world.Frame();
    for (const Object* coin : coins) {
        EXPECT_EQ(coin->GetComponent<Counter>()->updates, 1) << coin->name();
    }
}

// Spawns a copy of another template as soon as it wakes.
class Spawner : public engine::Component {
  public:
    Ref<Object> spawn;

  protected:
    void Awake() override {
        // Runs while the Instantiate that made this component is still under way, so that call has
        // to cope with a nested one.
        if (Object* o = spawn.Get())
            gameObject().world().Instantiate(*o);
    }
};

TEST(Instantiate, ComponentOverloadReturnsTheCopyOfThatComponent) {
    World world;
    Object* spark = world.CreateTemplate("Spark");
    Object* mould = world.CreateTemplate("Mould");
    mould->AddComponent<Target>()->hits = 1;
    // With two components of one type on the object, the copy has to be matched to its original by
    // more than its type. Taking the first Target would give 1 hit instead of 2.
    auto* second = mould->AddComponent<Target>();
    second->hits = 2;
    // Spark lies outside Mould, so the copy's reference still names the Spark template. Its nested
    // copy must not upset the result of the outer call.
    mould->AddComponent<Spawner>()->spawn = spark;

    Target* copy = world.Instantiate(*second);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->hits, 2);
    EXPECT_EQ(copy->gameObject().name(), "Mould(Clone)");
    EXPECT_NE(world.Find("Spark(Clone)"), nullptr);
}

}  // namespace
