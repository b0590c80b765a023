// The update modes of both transform followers, driven by real frames.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "base/follow/PositionAndRotationUpdater.h"
#include "base/follow/RotationUpdater.h"
#include "base/values/PositionAndRotation.h"
#include "base/values/PositionAndRotationValue.h"
#include "base/values/QuaternionValue.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/MathTestUtil.h"
#include "engine/math/Quaternion.h"

namespace {

using engine::test::Near;
using engine::test::SameRotation;
using Tavrel::Base::PositionAndRotation;
using Tavrel::Base::PositionAndRotationUpdater;
using Tavrel::Base::PositionAndRotationValue;
using Tavrel::Base::QuaternionValue;
using Tavrel::Base::RotationUpdater;

// Where every follower is authored before it follows anything.
const engine::Vector3 kStartPosition{7.0f, 7.0f, 7.0f};
const engine::Quaternion kStartRotation = engine::AngleAxis(-33.0f, {1.0f, 0.0f, 0.0f});

// Write number k of a test: a distinct pose for every k >= 1.
engine::Vector3 PositionOf(int k) {
    const float f = static_cast<float>(k);
    return {f, 2.0f * f, -3.0f * f};
}
engine::Quaternion RotationOf(int k) {
    return engine::AngleAxis(10.0f * static_cast<float>(k), {0.0f, 1.0f, 1.0f});
}

struct PoseFollowing {
    using Follower = PositionAndRotationUpdater;
    using Asset = PositionAndRotationValue;
    static void Wire(Follower& f, std::shared_ptr<Asset> asset) {
        f.positionAndRotation = std::move(asset);
    }
    static PositionAndRotation ValueOf(int k) {
        return PositionAndRotation(PositionOf(k), RotationOf(k));
    }
    // k = 0: the authored start pose.
    static ::testing::AssertionResult Shows(const engine::Transform& t, int k) {
        const auto position = Near(t.position(), k == 0 ? kStartPosition : PositionOf(k), 1e-4f);
        if (!position)
            return position;
        return SameRotation(t.rotation(), k == 0 ? kStartRotation : RotationOf(k), 1e-4f);
    }
};

struct RotationFollowing {
    using Follower = RotationUpdater;
    using Asset = QuaternionValue;
    static void Wire(Follower& f, std::shared_ptr<Asset> asset) {
        f.quaternionValue = std::move(asset);
    }
    static engine::Quaternion ValueOf(int k) { return RotationOf(k); }
    static ::testing::AssertionResult Shows(const engine::Transform& t, int k) {
        const auto position = Near(t.position(), kStartPosition, 1e-4f);
        if (!position)
            return position;
        return SameRotation(t.rotation(), k == 0 ? kStartRotation : RotationOf(k), 1e-4f);
    }
};

// Runs `onUpdate` in Update and counts physics steps.
class FrameHook : public engine::Component {
  public:
    std::function<void()> onUpdate;
    int fixedSteps = 0;

  protected:
    void Update() override {
        if (onUpdate)
            onUpdate();
    }
    void FixedUpdate() override { ++fixedSteps; }
};

template <class Following>
class FollowerModes : public ::testing::Test {
  protected:
    using Follower = typename Following::Follower;
    using Asset = typename Following::Asset;
    using UpdateType = typename Follower::UpdateType;

    FollowerModes() { hook = world.CreateObject("hook")->AddComponent<FrameHook>(); }

    // A follower authored at the start pose, activated once its fields are set.
    Follower* Make(UpdateType mode, std::shared_ptr<Asset> followed,
                   engine::Object* parent = nullptr) {
        engine::Object* object = world.CreateObject("follower", parent);
        object->SetActive(false);
        object->transform().SetPositionAndRotation(kStartPosition, kStartRotation);
        auto* follower = object->AddComponent<Follower>();
        follower->update = mode;
        Following::Wire(*follower, std::move(followed));
        object->SetActive(true);
        return follower;
    }
    Follower* Make(UpdateType mode) { return Make(mode, asset); }

    void Write(int k) { asset->SetValue(Following::ValueOf(k)); }
    ::testing::AssertionResult Shows(const Follower* f, int k) { return Shows(f->transform(), k); }
    ::testing::AssertionResult Shows(const engine::Transform& t, int k) {
        return Following::Shows(t, k);
    }
    void PutBack(Follower* f) {
        f->transform().SetPositionAndRotation(kStartPosition, kStartRotation);
    }
    // Steps frames until at least one more physics step ran.
    void StepUntilNextPhysicsStep() {
        const int before = hook->fixedSteps;
        ASSERT_TRUE(world.RunUntil([&] { return hook->fixedSteps > before; }, 10));
    }

    engine::World world;
    std::shared_ptr<Asset> asset = std::make_shared<Asset>();
    FrameHook* hook = nullptr;
};

using Followings = ::testing::Types<PoseFollowing, RotationFollowing>;
TYPED_TEST_SUITE(FollowerModes, Followings);

TYPED_TEST(FollowerModes, EventUpdateMovesOnEveryWriteAndAtNoOtherTime) {
    using Mode = typename TestFixture::UpdateType;
    this->Write(1);
    auto* follower = this->Make(Mode::EventUpdate);
    this->world.Frames(3);
    EXPECT_TRUE(this->Shows(follower, 0)) << "a value written before creation is not replayed";

    this->Write(2);
    EXPECT_TRUE(this->Shows(follower, 2)) << "moves inside the write, before any frame";

    this->PutBack(follower);
    this->world.Frames(3);
    EXPECT_TRUE(this->Shows(follower, 0)) << "nothing happens between writes";

    this->Write(2);
    EXPECT_TRUE(this->Shows(follower, 2)) << "the same value written again moves it again";
}

TYPED_TEST(FollowerModes, EventUpdateFollowsWhileDisabledOrInactive) {
    using Mode = typename TestFixture::UpdateType;
    auto* follower = this->Make(Mode::EventUpdate);
    follower->SetEnabled(false);
    this->Write(1);
    EXPECT_TRUE(this->Shows(follower, 1));

    follower->SetEnabled(true);
    follower->gameObject().SetActive(false);
    this->Write(2);
    EXPECT_TRUE(this->Shows(follower, 2));
}

TYPED_TEST(FollowerModes, EventUpdateSubscribesOnceForItsWholeLife) {
    using Mode = typename TestFixture::UpdateType;
    using Handler = typename TestFixture::Asset::HandlerType;
    auto* follower = this->Make(Mode::EventUpdate);
    // Subscribed after the follower, this puts it back on every write; a second
    // subscription of the follower, made by a re-enable, would move it again.
    const engine::Ref<typename TestFixture::Follower> ref(follower);
    this->asset->AddListener(Handler([this, ref](auto) {
        if (ref)
            this->PutBack(ref.Get());
    }));

    follower->SetEnabled(false);
    follower->SetEnabled(true);
    follower->gameObject().SetActive(false);
    follower->gameObject().SetActive(true);
    this->Write(1);
    EXPECT_TRUE(this->Shows(follower, 0));
}

TYPED_TEST(FollowerModes, EventUpdateStopsWhenDestroyed) {
    using Mode = typename TestFixture::UpdateType;
    auto* removed = this->Make(Mode::EventUpdate);
    const engine::Ref<engine::Object> kept(&removed->gameObject());
    auto* gone = this->Make(Mode::EventUpdate);

    this->world.Destroy(removed);  // the follower only; its object stays
    this->world.Destroy(&gone->gameObject());
    this->Write(1);
    EXPECT_TRUE(this->Shows(kept->transform(), 1)) << "marked, still working this frame";

    this->world.Frame();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->template GetComponent<typename TestFixture::Follower>(), nullptr);
    this->Write(2);  // the destroyed follower's memory is freed: ASan watches this write
    EXPECT_TRUE(this->Shows(kept->transform(), 1)) << "destroyed, no longer moves";
}

TYPED_TEST(FollowerModes, EventUpdateWithoutAnAssetNeverMovesAndSaysNothing) {
    using Mode = typename TestFixture::UpdateType;
    engine::LogCapture logs;
    auto* follower = this->Make(Mode::EventUpdate, nullptr);
    this->Write(1);
    this->world.Frames(5);
    EXPECT_TRUE(this->Shows(follower, 0));
    EXPECT_TRUE(logs.Lines().empty());
}

TYPED_TEST(FollowerModes, CopiesOfATemplateFollowOnTheirOwn) {
    using Mode = typename TestFixture::UpdateType;
    engine::Object* original = this->world.CreateTemplate("template");
    original->transform().SetPositionAndRotation(kStartPosition, kStartRotation);
    auto* templateFollower = original->AddComponent<typename TestFixture::Follower>();
    templateFollower->update = Mode::EventUpdate;
    TypeParam::Wire(*templateFollower, this->asset);

    auto* first = this->world.Instantiate(*templateFollower);
    auto* second = this->world.Instantiate(*first);
    this->Write(1);
    EXPECT_TRUE(this->Shows(templateFollower, 0)) << "a template runs no hooks";
    EXPECT_TRUE(this->Shows(first, 1));
    EXPECT_TRUE(this->Shows(second, 1));

    this->world.Destroy(&first->gameObject());
    this->world.Frame();
    this->Write(2);
    EXPECT_TRUE(this->Shows(second, 2)) << "the original's removal left the copy subscribed";
}

TYPED_TEST(FollowerModes, AfterFrameCopiesAtTheEndOfEachFrame) {
    using Mode = typename TestFixture::UpdateType;
    auto* follower = this->Make(Mode::AfterFrame);
    // Created after the follower, so it updates after the follower's own Update.
    auto* writer = this->world.CreateObject("writer")->template AddComponent<FrameHook>();
    writer->onUpdate = [this] { this->Write(1); };
    this->world.Frame();
    EXPECT_TRUE(this->Shows(follower, 1)) << "a write during Update is copied the same frame";

    writer->onUpdate = nullptr;
    this->PutBack(follower);
    this->world.Frame();
    EXPECT_TRUE(this->Shows(follower, 1)) << "copies every frame, not only after writes";

    follower->SetEnabled(false);
    this->Write(2);
    this->world.Frames(3);
    EXPECT_TRUE(this->Shows(follower, 1)) << "a disabled follower stays";
}

TYPED_TEST(FollowerModes, PhysicsStepCopiesOnlyOnPhysicsSteps) {
    using Mode = typename TestFixture::UpdateType;
    auto* follower = this->Make(Mode::PhysicsStep);
    this->Write(1);
    engine::Time::SetTimeScale(0.0f);  // frames go on, physics steps stop
    this->world.Frames(5);
    ASSERT_EQ(this->hook->fixedSteps, 0);
    EXPECT_TRUE(this->Shows(follower, 0));

    engine::Time::SetTimeScale(1.0f);
    this->StepUntilNextPhysicsStep();
    EXPECT_TRUE(this->Shows(follower, 1));

    // The physics steps of a frame come before its Update.
    this->hook->onUpdate = [this] { this->Write(2); };
    this->world.Frame();
    this->hook->onUpdate = nullptr;
    EXPECT_TRUE(this->Shows(follower, 1));
    this->StepUntilNextPhysicsStep();
    EXPECT_TRUE(this->Shows(follower, 2));
}

TYPED_TEST(FollowerModes, PerFrameModesWaitForTheFirstStoredValue) {
    using Mode = typename TestFixture::UpdateType;
    for (const Mode mode : {Mode::AfterFrame, Mode::PhysicsStep}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto fresh = std::make_shared<typename TestFixture::Asset>();
        auto* follower = this->Make(mode, fresh);
        this->world.Frames(6);
        EXPECT_TRUE(this->Shows(follower, 0)) << "the never-written placeholder is no pose";

        fresh->SetSilently(TypeParam::ValueOf(1));
        this->world.Frames(6);
        EXPECT_TRUE(this->Shows(follower, 1)) << "a value stored silently is followed";
    }
}

TYPED_TEST(FollowerModes, PerFrameModesWithoutAnAssetSayItOnce) {
    using Mode = typename TestFixture::UpdateType;
    engine::LogCapture logs;
    auto* afterFrame = this->Make(Mode::AfterFrame, nullptr);
    auto* physicsStep = this->Make(Mode::PhysicsStep, nullptr);
    this->world.Frames(12);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "has no value asset"), 2);
    EXPECT_TRUE(this->Shows(afterFrame, 0));
    EXPECT_TRUE(this->Shows(physicsStep, 0));
}

TYPED_TEST(FollowerModes, SetsTheWorldPoseUnderAMovedParent) {
    using Mode = typename TestFixture::UpdateType;
    engine::Object* parent = this->world.CreateObject("parent");
    parent->transform().SetPositionAndRotation({1.0f, -2.0f, 3.0f},
                                               engine::AngleAxis(70.0f, {1.0f, 0.0f, 0.0f}));
    parent->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* follower = this->Make(Mode::EventUpdate, this->asset, parent);
    this->Write(3);
    EXPECT_TRUE(this->Shows(follower, 3));
}

}  // namespace
