/*
 * Pins down how a scene component becomes the single instance of its type, using a small counting
 * singleton and a component that asks for the instance from its own Awake. The first instance to
 * be created or found is kept, and a later one takes its whole object down with it. OnAwake runs
 * once for the kept instance, whichever of lookup and creation step comes first. Several tests
 * build their objects under an inactive parent, so that activating the parent starts the creation
 * steps together.
 */
#include "base/util/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

class Counter : public Tavrel::Base::Singleton<Counter> {
  public:
    int awakes = 0;

  protected:
    // Counts the hook runs, so a duplicate shows 0 and a hook run twice would show 2.
    void OnAwake() override { ++awakes; }
};

// Asks for the instance from its own creation step.
class EarlyCaller : public engine::Component {
  public:
    engine::Ref<Counter> found;

  protected:
    void Awake() override { found = engine::Ref<Counter>(Counter::Instance()); }
};

class SingletonTest : public ::testing::Test {
  protected:
    engine::World world;
    engine::LogCapture log;
};

TEST_F(SingletonTest, FirstCreatedWinsAndTheDuplicateDestroysItsWholeObject) {
    world.RegisterScene("Next", [](engine::World&) {});
    engine::Object* first = world.CreateObject("First");
    auto* a = first->AddComponent<Counter>();
    engine::Object* second = world.CreateObject("Second");
    auto* sibling = second->AddComponent<EarlyCaller>();
    auto* b = second->AddComponent<Counter>();
    // The raw pointers must not be used once the frame has destroyed their objects; these
    // references can still be tested and turn false.
    const engine::Ref<engine::Object> secondRef(second);
    const engine::Ref<EarlyCaller> siblingRef(sibling);

    // The duplicate is marked for destruction while it is being added and never gets its OnAwake.
    EXPECT_EQ(a->awakes, 1);
    EXPECT_EQ(b->awakes, 0);
    EXPECT_TRUE(second->IsDestroying());
    world.Frame();
    EXPECT_FALSE(secondRef) << "the duplicate's object goes at the end of the frame";
    EXPECT_FALSE(siblingRef) << "every other component of that object goes with it";
    EXPECT_EQ(Counter::Instance(), a);

    world.LoadScene("Next");
    world.Frame();
    EXPECT_EQ(Counter::Instance(), a) << "the instance survives scene loads";
    EXPECT_EQ(a->awakes, 1);
}

TEST_F(SingletonTest, InstanceFoundBeforeItsOwnCreationStepStillGetsOnAwakeOnce) {
    engine::Object* parent = world.CreateObject("Parent");
    // Under an inactive parent no creation step has run yet, so all objects and components exist
    // before the first Awake.
    parent->SetActive(false);
    engine::Object* caller = world.CreateObject("Caller", parent);
    auto* early = caller->AddComponent<EarlyCaller>();
    engine::Object* holder = world.CreateObject("Holder", parent);
    auto* counter = holder->AddComponent<Counter>();

    parent->SetActive(true);  // the caller's creation step runs first
    EXPECT_EQ(early->found.Get(), counter);
    // The lookup from the caller's Awake and the counter's own creation step both reach this
    // instance, yet the hook must run once.
    EXPECT_EQ(counter->awakes, 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Can't find any instance of singleton"));
}

TEST_F(SingletonTest, InstanceNeverCreatesAndLogsWhenThereIsNone) {
    EXPECT_EQ(Counter::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find any instance of singleton"));
    // The failed lookup must not have made an object as a side effect; the true argument is there
    // to list inactive ones too.
    EXPECT_TRUE(world.AllSceneObjects(true).empty());
}

// For code that does without the singleton: no log, inactive objects count.
TEST_F(SingletonTest, FindAnswersQuietlyAndSeesInactiveObjects) {
    EXPECT_EQ(Counter::Find(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    engine::Object* object = world.CreateObject("Counter");
    object->SetActive(false);
    auto* counter = object->AddComponent<Counter>();
    EXPECT_EQ(Counter::Find(), counter);
}

TEST_F(SingletonTest, InstanceListsEveryCandidateWhenSeveralAreFound) {
    engine::Object* parent = world.CreateObject("Parent");
    parent->SetActive(false);
    world.CreateObject("Caller", parent)->AddComponent<EarlyCaller>();
    auto* a = world.CreateObject("A", parent)->AddComponent<Counter>();
    world.CreateObject("B", parent)->AddComponent<Counter>();

    // The caller's Awake finds both counters before either has had its creation step, so the error
    // lists them by object name; A is kept and B's object goes by the end of the frame.
    parent->SetActive(true);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "There are more than one instances of singleton: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Instance 1  GameObject name: A"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Instance 2  GameObject name: B"));
    world.Frame();
    EXPECT_EQ(Counter::Instance(), a);
    EXPECT_EQ(world.Find("B"), nullptr);
}

TEST_F(SingletonTest, ADestroyedInstanceIsLookedForAgain) {
    engine::Object* first = world.CreateObject("First");
    first->AddComponent<Counter>();
    world.Destroy(first);
    world.Frame();
    // After the frame the lookup must not hand out the destroyed component, and the next counter
    // created takes the place as a first one would.
    EXPECT_EQ(Counter::Instance(), nullptr);
    auto* next = world.CreateObject("Next")->AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), next);
    EXPECT_EQ(next->awakes, 1);
}

}  // namespace
