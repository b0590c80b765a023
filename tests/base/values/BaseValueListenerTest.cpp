/*
 * Follows a write from a shared value asset through a listener component to the handlers wired to
 * that listener, and in the other direction from an interface event through a controller into the
 * asset. The listener is subscribed while it is enabled on an active object, and it remembers
 * which asset it subscribed to. The fixture's recorder writes each call as argument and stored
 * value, so a test can tell what was passed from what the asset held. A listener must have its
 * fields set before its object is activated, which the fixture's helper takes care of.
 */
#include "base/values/BaseValueListener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/values/BaseValueController.h"
#include "base/values/BoolValue.h"
#include "base/values/IntValue.h"
#include "base/values/ValueRecorder.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "engine/log/Log.h"

namespace {

using Tavrel::Base::BoolValue;
using Tavrel::Base::BoolValueController;
using Tavrel::Base::BoolValueListener;
using Tavrel::Base::IntValue;
using Tavrel::Base::IntValueListener;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using values_test::CallLog;
using values_test::ValueRecorder;

// Keeps a call count beside the last value, since a repeated equal value could not be seen from
// the value alone.
class BoolRecorder : public engine::Component {
  public:
    int calls = 0;
    bool last = false;
    void OnBool(bool v) {
        ++calls;
        last = v;
    }
};

// A listener of `asset` on its own object, wired in the "scene" to a recorder
// labelled L; the object is activated once the fields are authored.
class ValueListener : public ::testing::Test {
  protected:
    // The asset and the log are declared below but already exist here, as member initialisers run
    // before the constructor's body.
    ValueListener() {
        recorder = world.CreateObject("recorder")->AddComponent<ValueRecorder>();
        recorder->label = "L";
        recorder->log = log;
        recorder->asset = asset;
    }

    IntValueListener* MakeListener(std::shared_ptr<IntValue> followed) {
        engine::Object* object = world.CreateObject("listener");
        // Added to an active object, the listener would be enabled at once with no asset to
        // subscribe to; staying inactive until the fields are set lets the first enabling see
        // them.
        object->SetActive(false);
        auto* listener = object->AddComponent<IntValueListener>();
        listener->value = std::move(followed);
        listener->onValueChanged.AddListener(recorder, &ValueRecorder::OnInt);
        object->SetActive(true);
        return listener;
    }

    engine::World world;
    std::shared_ptr<IntValue> asset = std::make_shared<IntValue>();
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    ValueRecorder* recorder = nullptr;
};

// Writing 1 twice gives two entries: equal values are not filtered out on the way.
TEST_F(ValueListener, ReRaisesEveryWrite) {
    MakeListener(asset);
    asset->SetValue(1);
    asset->SetValue(1);
    EXPECT_THAT(*log, ElementsAre("L:1/1", "L:1/1"));
}

// Both ways of switching off and on are run in turn; a subscription left behind by either would
// show as a second "L:3/3".
TEST_F(ValueListener, DisablingAndEnablingAgainLeavesOneSubscription) {
    IntValueListener* listener = MakeListener(asset);
    listener->SetEnabled(false);
    listener->SetEnabled(true);
    listener->gameObject().SetActive(false);
    listener->gameObject().SetActive(true);
    world.Frame();
    asset->SetValue(3);
    EXPECT_THAT(*log, ElementsAre("L:3/3"));
}

// Enabling does not replay the earlier write, so code that needs the present state must read
// CurrentValue, which gives the stored 5 at once.
TEST_F(ValueListener, EnabledAfterAWriteItHearsNothingUntilTheNext) {
    asset->SetValue(5);
    IntValueListener* listener = MakeListener(asset);
    world.Frames(2);
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_EQ(listener->CurrentValue(), 5);
    asset->SetValue(6);
    EXPECT_THAT(*log, ElementsAre("L:6/6"));
}

// A silent write still counts as set and can be read through the listener; it just reaches no
// handler.
TEST_F(ValueListener, ASilentWriteBeforeEnablingNotifiesNobody) {
    asset->SetSilently(7);
    IntValueListener* listener = MakeListener(asset);
    world.Frame();
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_TRUE(asset->HasBeenSet());
    EXPECT_EQ(listener->CurrentValue(), 7);
}

struct SwitchOffCase {
    const char* name;
    std::function<void(engine::World&, IntValueListener&)> switchOff;
};

TEST_F(ValueListener, HearsNothingOnceDisabledDeactivatedOrDestroyed) {
    const SwitchOffCase cases[] = {
        {"component disabled", [](engine::World&, IntValueListener& l) { l.SetEnabled(false); }},
        {"object deactivated",
         [](engine::World&, IntValueListener& l) { l.gameObject().SetActive(false); }},
        {"object destroyed",
         [](engine::World& w, IntValueListener& l) { w.Destroy(&l.gameObject()); }},
        {"component destroyed", [](engine::World& w, IntValueListener& l) { w.Destroy(&l); }},
    };
    for (const SwitchOffCase& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        // Two of the cases destroy the listener, so it is held by a reference that can be tested
        // after the frame instead of a raw pointer.
        const engine::Ref<IntValueListener> listener(MakeListener(asset));
        c.switchOff(world, *listener);
        // The frame lets a requested destruction take place before the asset is written.
        world.Frame();
        asset->SetValue(1);
        EXPECT_THAT(*log, IsEmpty());
        // Leave nothing subscribed for the next case.
        if (listener) {
            // In the cases that only switch the listener off, its object is still there and is
            // removed here.
            world.Destroy(&listener->gameObject());
            world.Frame();
        }
    }
}

TEST_F(ValueListener, LeavesTheAssetItSubscribedToWhenTheFieldChanged) {
    auto other = std::make_shared<IntValue>();
    IntValueListener* listener = MakeListener(asset);
    listener->value = other;
    // Disabling must unsubscribe from the asset that was subscribed to, not from the one now in
    // the field; otherwise the write below would still be heard.
    listener->SetEnabled(false);
    asset->SetValue(1);
    EXPECT_THAT(*log, IsEmpty());

    listener->SetEnabled(true);
    asset->SetValue(2);
    other->SetValue(3);
    // The 3 comes from the new asset, while the part after the slash is read by the recorder from
    // the old one, which holds 2. The write of 2 itself is not heard.
    EXPECT_THAT(*log, ElementsAre("L:3/2"));
}

// Switching a listener without an asset on and off is quiet; reading its value logs an error and
// falls back to 0.
TEST_F(ValueListener, WithoutAnAssetItDoesNothingAndReadingIsAnError) {
    engine::LogCapture capture;
    IntValueListener* listener = MakeListener(nullptr);
    listener->SetEnabled(false);
    listener->SetEnabled(true);
    asset->SetValue(1);
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_TRUE(capture.Lines().empty());

    EXPECT_EQ(listener->CurrentValue(), 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "has no value asset"));
}

TEST(ValueListenerCopies, AnInstantiatedListenerSubscribesOnItsOwnAndCallsItsCopy) {
    engine::World world;
    auto flag = std::make_shared<BoolValue>();
    engine::Object* fab = world.CreateTemplate("Lamp");
    auto* fabRecorder = fab->AddComponent<BoolRecorder>();
    auto* fabListener = fab->AddComponent<BoolValueListener>();
    fabListener->value = flag;
    // The handler is wired to the template's own recorder; instantiating must point it at the
    // recorder of the copy.
    fabListener->onValueChanged.AddListener(fabRecorder, &BoolRecorder::OnBool);

    engine::Object* first = world.Instantiate(*fab);
    engine::Object* second = world.Instantiate(*fab);
    flag->SetValue(true);

    // A count here would mean that the copies still call the template's recorder, or that the
    // template itself had subscribed.
    EXPECT_EQ(fabRecorder->calls, 0);
    for (engine::Object* copy : {first, second}) {
        const BoolRecorder* r = copy->GetComponent<BoolRecorder>();
        // Exactly one call per copy also shows that neither lamp reaches the other's recorder.
        EXPECT_EQ(r->calls, 1);
        EXPECT_TRUE(r->last);
    }
}

TEST(ValueController, WritesItsAssetFromAnInterfaceEvent) {
    engine::World world;
    auto flag = std::make_shared<BoolValue>();
    auto* recorder = world.CreateObject("recorder")->AddComponent<BoolRecorder>();
    flag->AddListener(recorder, &BoolRecorder::OnBool);
    auto* controller = world.CreateObject("toggle")->AddComponent<BoolValueController>();
    controller->value = flag;
    EXPECT_EQ(controller->Value(), flag);

    engine::Event<bool> toggled;  // stands in for a toggle's change event
    // The handler is asked for again at removal, so two handlers from the same controller must
    // compare equal for that removal to work.
    toggled.AddListener(controller->SetValueHandler());
    toggled.Invoke(true);
    toggled.Invoke(true);
    EXPECT_TRUE(flag->Value());
    EXPECT_EQ(recorder->calls, 2);

    toggled.RemoveListener(controller->SetValueHandler());
    toggled.Invoke(false);
    // The event no longer reaches the controller, so the asset keeps true and the recorder stays
    // at two calls.
    EXPECT_TRUE(flag->Value());
    EXPECT_EQ(recorder->calls, 2);
}

TEST(ValueController, WithoutAnAssetAWriteIsAnError) {
    engine::World world;
    engine::LogCapture capture;
    auto* controller = world.CreateObject("toggle")->AddComponent<BoolValueController>();
    // The write has nowhere to go; it is logged as an error and the call returns normally.
    controller->SetValue(true);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "has no value asset"));
}

}  // namespace
