// Events: handlers known by target and method, notifications on a snapshot.

#include "engine/event/Event.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace {

using engine::Event;
using engine::Handler;
using engine::Object;
using engine::World;

// Records each value it receives. OnOther stores the negated value, so the sign in the list tells
// which of the two methods was called.
class Listener : public engine::Component {
  public:
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void OnOther(int v) { got.push_back(-v); }
};

// Gives each test a fresh world and an empty event. Listeners are components owned by the world,
// so the raw pointers the tests hold are valid only while their objects exist.
class EventTest : public testing::Test {
  protected:
    Listener* NewListener(const char* name) {
        return world.CreateObject(name)->AddComponent<Listener>();
    }
    World world;
    Event<int> event;
};

// A handler is identified by target and method together. Removing a newly built handler for A's
// OnValue must leave both A's OnOther, with the same target, and B's OnValue, with the same
// method. Invoking with 3 therefore gives A only -3 and B only 3.
TEST_F(EventTest, FreshlyMadeHandlerForTheSameTargetAndMethodRemovesTheEarlierOne) {
    Listener* a = NewListener("A");
    Listener* b = NewListener("B");
    event.AddListener(Handler<int>(a, &Listener::OnValue));
    event.AddListener(a, &Listener::OnOther);
    event.AddListener(b, &Listener::OnValue);

    event.RemoveListener(Handler<int>(a, &Listener::OnValue));
    event.Invoke(3);
    EXPECT_EQ(a->got, (std::vector<int>{-3}));
    EXPECT_EQ(b->got, (std::vector<int>{3}));
    EXPECT_FALSE(event.Contains(Handler<int>(a, &Listener::OnValue)));
    EXPECT_TRUE(event.Contains(Handler<int>(b, &Listener::OnValue)));
}

// Adds nothing of its own, so that &Listener::OnValue is a pointer to a base-class method while
// the target is of the derived type.
class LoudListener : public Listener {};

// Adding through the target and method overload and removing through an explicit Handler must
// produce equal identities, even though the method belongs to the base class of the target.
TEST_F(EventTest, HandlerOfAnInheritedMethodIsKnownByItsTarget) {
    auto* loud = world.CreateObject("Loud")->AddComponent<LoudListener>();
    event.AddListener(loud, &Listener::OnValue);
    event.Invoke(4);
    EXPECT_EQ(loud->got, (std::vector<int>{4}));
    event.RemoveListener(Handler<int>(loud, &Listener::OnValue));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

// Adding does not filter duplicates, so one Invoke reaches the listener twice. A single removal
// drops every equal entry, which is why the second Invoke adds nothing to the list.
TEST_F(EventTest, DuplicatesAreCalledEachTimeAndRemovedTogether) {
    Listener* a = NewListener("A");
    event.AddListener(a, &Listener::OnValue);
    event.AddListener(a, &Listener::OnValue);
    event.Invoke(1);
    EXPECT_EQ(a->got, (std::vector<int>{1, 1}));

    event.RemoveListener(a, &Listener::OnValue);
    event.Invoke(2);
    EXPECT_EQ(a->got, (std::vector<int>{1, 1}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

// The three removals each miss in a different way: another target, another method of the same
// target, and a free function that has no target at all.
TEST_F(EventTest, RemovingAHandlerThatWasNeverAddedChangesNothing) {
    Listener* a = NewListener("A");
    Listener* b = NewListener("B");
    event.AddListener(a, &Listener::OnValue);
    event.RemoveListener(b, &Listener::OnValue);
    event.RemoveListener(a, &Listener::OnOther);
    event.RemoveListener(Handler<int>([](int) {}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

// A handler made from a bare callable has no target or method to compare, so two handlers built
// from the same lambda are different. To remove one later, the caller has to keep the handler or a
// copy of it.
TEST_F(EventTest, FreeHandlerEqualsOnlyItsOwnCopies) {
    int calls = 0;
    auto count = [&calls](int) { ++calls; };
    const Handler<int> first(count);
    const Handler<int> second(count);
    event.AddListener(first);
    event.AddListener(second);
    event.RemoveListener(Handler<int>(count));
    EXPECT_EQ(event.ListenerCount(), 2u);

    // Removing the copy takes out only first. The lambda counts through a reference shared by both
    // handlers, so the one call shows that second is still registered.
    const Handler<int> copy = first;
    event.RemoveListener(copy);
    event.Invoke(0);
    EXPECT_EQ(calls, 1);
}

// Changes the event it listens to while that event is being invoked.
class Meddler : public engine::Component {
  public:
    Event<int>* event = nullptr;
    Listener* late = nullptr;
    Listener* removed = nullptr;
    void OnValue(int) {
        event->AddListener(late, &Listener::OnValue);
        event->RemoveListener(removed, &Listener::OnValue);
    }
};

// The meddler is added first, so its changes happen before the removed listener's turn in the same
// Invoke. That listener is still called with 1 and the late one is not; the changes show from the
// next Invoke on.
TEST_F(EventTest, InvokeCallsTheHandlersAsTheyStoodWhenItBegan) {
    auto* meddler = world.CreateObject("Meddler")->AddComponent<Meddler>();
    Listener* removed = NewListener("Removed");
    Listener* late = NewListener("Late");
    meddler->event = &event;
    meddler->late = late;
    meddler->removed = removed;
    event.AddListener(meddler, &Meddler::OnValue);
    event.AddListener(removed, &Listener::OnValue);

    event.Invoke(1);
    EXPECT_EQ(removed->got, (std::vector<int>{1}));
    EXPECT_TRUE(late->got.empty());

    // Without this the second Invoke would run the meddler again and change the list once more.
    event.RemoveListener(meddler, &Meddler::OnValue);
    event.Invoke(2);
    EXPECT_EQ(removed->got, (std::vector<int>{1}));
    EXPECT_EQ(late->got, (std::vector<int>{2}));
}

TEST_F(EventTest, SkipsHandlersWhoseTargetIsDestroyed) {
    Object* doomed = world.CreateObject("Doomed");
    Listener* listener = doomed->AddComponent<Listener>();
    Listener* survivor = NewListener("Survivor");
    int ownedCalls = 0;
    event.AddListener(listener, &Listener::OnValue);
    // A free callable can be tied to a target. It then shares the target's lifetime while counting
    // outside it, so the count can still be read once the listener is gone.
    event.AddListener(Handler<int>(listener, [&ownedCalls](int) { ++ownedCalls; }));
    event.AddListener(survivor, &Listener::OnValue);

    world.Destroy(doomed);
    event.Invoke(1);  // still working until the end of the frame
    EXPECT_EQ(listener->got, (std::vector<int>{1}));
    EXPECT_EQ(ownedCalls, 1);

    // The frame carries out the pending destruction, so listener must not be read after it. Only
    // ownedCalls and the survivor are checked from here.
    world.Frame();
    event.Invoke(2);
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(survivor->got, (std::vector<int>{1, 2}));
}

// Unlike Destroy, DestroyImmediate takes effect inside the running Invoke. The snapshot still
// holds the victim's handler, so the target must be checked just before each call and not only
// when the snapshot is taken. The destroying handler has to be added first for this to be tested.
TEST_F(EventTest, HandlerDestroyingAnotherTargetMidInvokeSkipsIt) {
    Listener* victim = NewListener("Victim");
    int calls = 0;
    event.AddListener(Handler<int>([&](int) { world.DestroyImmediate(&victim->gameObject()); }));
    event.AddListener(Handler<int>(victim, [&calls](int) { ++calls; }));
    event.Invoke(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
