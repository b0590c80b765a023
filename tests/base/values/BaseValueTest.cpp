/*
 * Fixes the notification rules of value assets: a write stores first, then calls its handlers in
 * subscription order before it returns. Three recorders share one log, so the order of calls
 * across them can be read off as one list of "label:argument/stored" entries. A recorder's
 * follow-up function lets a test change subscriptions, destroy objects or write again in the
 * middle of a notification. The last test covers what assets of different types hold before any
 * write.
 */
#include "base/values/BaseValue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/values/BoolValue.h"
#include "base/values/ColorValue.h"
#include "base/values/FloatValue.h"
#include "base/values/IntValue.h"
#include "base/values/PositionAndRotationValue.h"
#include "base/values/QuaternionValue.h"
#include "base/values/StringValue.h"
#include "base/values/ValueRecorder.h"
#include "base/values/Vector3Value.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace {

using Tavrel::Base::IntValue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using values_test::CallLog;
using values_test::ValueRecorder;

// Three recorders a, b, c on their own objects, subscribed in that order.
class ValueNotification : public ::testing::Test {
  protected:
    ValueNotification() {
        for (const char* label : {"a", "b", "c"})
            recorders.push_back(MakeRecorder(label));
        for (ValueRecorder* r : recorders)
            asset->AddListener(r, &ValueRecorder::OnInt);
    }

    // The new recorder is not subscribed here, so a test can choose when and how often it is.
    ValueRecorder* MakeRecorder(const std::string& label) {
        auto* r = world.CreateObject(label)->AddComponent<ValueRecorder>();
        r->label = label;
        r->log = log;
        r->asset = asset;
        return r;
    }
    ValueRecorder& a() { return *recorders[0]; }
    ValueRecorder& b() { return *recorders[1]; }
    ValueRecorder& c() { return *recorders[2]; }

    engine::World world;
    std::shared_ptr<IntValue> asset = std::make_shared<IntValue>();
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::vector<ValueRecorder*> recorders;
};

TEST_F(ValueNotification, RunsBeforeTheWriteReturnsInSubscriptionOrder) {
    asset->SetValue(4);
    EXPECT_THAT(*log, ElementsAre("a:4/4", "b:4/4", "c:4/4"));
    EXPECT_EQ(asset->Value(), 4);
    EXPECT_TRUE(asset->HasBeenSet());
}

TEST_F(ValueNotification, AnEqualValueNotifiesAgain) {
    auto flag = std::make_shared<Tavrel::Base::BoolValue>();
    int first = 0;
    int second = 0;
    // A true adds 1 and a false adds 100, so a sum of 2 means two calls, both with true.
    flag->AddListener(engine::Handler<bool>([&](bool v) { first += v ? 1 : 100; }));
    flag->AddListener(engine::Handler<bool>([&](bool v) { second += v ? 1 : 100; }));
    flag->SetValue(true);
    flag->SetValue(true);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

TEST_F(ValueNotification, AHandlerRemovedMidwayIsStillCalledOnceMore) {
    // The removal happens while the first write is being delivered and c is still called in it;
    // from the second write on c is gone. The repeated removal during that write has no effect.
    a().then = [&](int) { asset->RemoveListener(&c(), &ValueRecorder::OnInt); };
    asset->SetValue(1);
    asset->SetValue(2);
    EXPECT_THAT(*log, ElementsAre("a:1/1", "b:1/1", "c:1/1", "a:2/2", "b:2/2"));
}

TEST_F(ValueNotification, AHandlerAddedMidwayIsFirstCalledByTheNextOne) {
    ValueRecorder* d = MakeRecorder("d");
    bool added = false;
    a().then = [&](int) {
        // The follow-up runs on every write, so without this check the second write would
        // subscribe d once more.
        if (added)
            return;
        added = true;
        asset->AddListener(d, &ValueRecorder::OnInt);
    };
    asset->SetValue(1);
    asset->SetValue(2);
    EXPECT_THAT(*log, ElementsAre("a:1/1", "b:1/1", "c:1/1", "a:2/2", "b:2/2", "c:2/2", "d:2/2"));
}

TEST_F(ValueNotification, AHandlerOfADestroyedComponentIsSkipped) {
    // Nothing removes b's handler by hand; the asset must notice that its target is gone.
    world.Destroy(&b());
    world.Frame();
    asset->SetValue(1);
    EXPECT_THAT(*log, ElementsAre("a:1/1", "c:1/1"));
}

TEST_F(ValueNotification, AHandlerDestroyedDuringTheNotificationIsSkippedInIt) {
    // The object is looked up beforehand, and c stands after a in the order, so its call is still
    // due when it is destroyed. Unlike a removed handler, a handler whose target is gone is not
    // called even in the running notification.
    engine::Object* cObject = &c().gameObject();
    a().then = [&](int) { world.DestroyImmediate(cObject); };
    asset->SetValue(1);
    EXPECT_THAT(*log, ElementsAre("a:1/1", "b:1/1"));
}

TEST_F(ValueNotification, AReentrantWriteRunsFirstAndTheRestKeepTheOlderArgument) {
    b().then = [&](int v) {
        // Only the first value starts another write; without the check b would write again from
        // inside its own write without end.
        if (v == 1)
            asset->SetValue(2);
    };
    asset->SetValue(1);
    // While b handles 1, the inner write delivers 2 to all three. Then the outer one goes on to c
    // with its own argument 1, though the asset already holds 2, hence "c:1/2". A handler that
    // needs the latest value must read the asset.
    EXPECT_THAT(*log, ElementsAre("a:1/1", "b:1/1", "a:2/2", "b:2/2", "c:2/2", "c:1/2"));
    EXPECT_EQ(asset->Value(), 2);
}

TEST_F(ValueNotification, RemovalMatchesTargetAndMethodOnly) {
    ValueRecorder* d = MakeRecorder("d");
    asset->AddListener(d, &ValueRecorder::OnInt);
    // The same handler may be subscribed twice; a single removal then takes both away.
    asset->AddListener(d, &ValueRecorder::OnInt);
    asset->AddListener(d, &ValueRecorder::OnOtherInt);
    int freeCalls = 0;
    const engine::Handler<int> free([&](int) { ++freeCalls; });
    asset->AddListener(free);

    // A freshly made handler for d's OnInt removes both of its subscriptions,
    // and only those; a lookalike free handler removes nothing.
    asset->RemoveListener(engine::Handler<int>(d, &ValueRecorder::OnInt));
    // Function objects have no target and method to compare, so equal code is not enough: this one
    // is a different handler, and the original stays subscribed until it is passed itself.
    asset->RemoveListener(engine::Handler<int>([&](int) { ++freeCalls; }));
    asset->SetValue(1);
    EXPECT_THAT(*log, ElementsAre("a:1/1", "b:1/1", "c:1/1", "d other:1"));
    EXPECT_EQ(freeCalls, 1);

    asset->RemoveListener(free);
    // The target a is subscribed, but with the other method, so both parts have to match for a
    // removal.
    asset->RemoveListener(&a(), &ValueRecorder::OnOtherInt);  // not subscribed: no effect
    log->clear();
    asset->SetValue(2);
    EXPECT_THAT(*log, ElementsAre("a:2/2", "b:2/2", "c:2/2", "d other:2"));
    EXPECT_EQ(freeCalls, 1);
}

TEST_F(ValueNotification, SetSilentlyStoresWithoutNotifying) {
    asset->SetSilently(9);
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_EQ(asset->Value(), 9);
    EXPECT_TRUE(asset->HasBeenSet());
}

// Reading before any write is allowed and gives zeros; HasBeenSet is what tells such a value from
// a zero that was written.
TEST(ValueDefaults, ANeverSetValueHoldsItsTypesZero) {
    using namespace Tavrel::Base;
    EXPECT_EQ(std::make_shared<BoolValue>()->Value(), false);
    EXPECT_EQ(std::make_shared<IntValue>()->Value(), 0);
    EXPECT_EQ(std::make_shared<FloatValue>()->Value(), 0.0f);
    EXPECT_EQ(std::make_shared<StringValue>()->Value(), "");
    EXPECT_EQ(std::make_shared<ColorValue>()->Value(), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(std::make_shared<Vector3Value>()->Value(), engine::kVector3Zero);

    // Four zeros, not the identity rotation.
    const engine::Quaternion q = std::make_shared<QuaternionValue>()->Value();
    // The parts are checked one by one, so that w, which would be 1 in an identity rotation, is
    // plainly seen to be 0.
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.y, 0.0f);
    EXPECT_EQ(q.z, 0.0f);
    EXPECT_EQ(q.w, 0.0f);

    const PositionAndRotation pose = std::make_shared<PositionAndRotationValue>()->Value();
    EXPECT_EQ(pose.position, engine::kVector3Zero);
    // The rotation inside the pose starts as four zeros too, so it is no usable rotation until a
    // pose has been written.
    EXPECT_EQ(pose.rotation, engine::Quaternion(0, 0, 0, 0));

    EXPECT_FALSE(std::make_shared<QuaternionValue>()->HasBeenSet());
}

}  // namespace
