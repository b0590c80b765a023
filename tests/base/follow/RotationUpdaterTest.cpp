#include "base/follow/RotationUpdater.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/values/QuaternionValue.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathTestUtil.h"
#include "engine/math/Quaternion.h"

namespace {

using engine::test::Near;
using Tavrel::Base::QuaternionValue;
using Tavrel::Base::RotationUpdater;

class RotationOffset : public ::testing::Test {
  protected:
    RotationUpdater* Make(const engine::Vector3& offset) {
        engine::Object* object = world.CreateObject("turned");
        object->SetActive(false);
        auto* follower = object->AddComponent<RotationUpdater>();
        follower->update = RotationUpdater::UpdateType::EventUpdate;
        follower->quaternionValue = asset;
        follower->offset = offset;
        object->SetActive(true);
        return follower;
    }

    engine::World world;
    std::shared_ptr<QuaternionValue> asset = std::make_shared<QuaternionValue>();
};

// Each case tells the right order apart from the wrong one: the written
// rotation times the offset (offset first, in the object's own frame), and the
// offset's Euler angles applied z, then x, then y.
struct OffsetCase {
    const char* what;
    engine::Vector3 offset;
    engine::Quaternion written;
    engine::Vector3 forward;
    engine::Vector3 up;
};

TEST_F(RotationOffset, IsAppliedFirstInTheObjectsOwnFrame) {
    const engine::Quaternion identity = engine::kQuaternionIdentity;
    const engine::Quaternion pitchDown = engine::AngleAxis(90.0f, {1.0f, 0.0f, 0.0f});
    const OffsetCase cases[] = {
        {"a quarter turn about the vertical", {0, 90, 0}, identity, {1, 0, 0}, {0, 1, 0}},
        {"offset before the written turn", {0, 90, 0}, pitchDown, {1, 0, 0}, {0, 0, 1}},
        {"x before y", {90, 90, 0}, identity, {0, -1, 0}, {1, 0, 0}},
        {"z before y", {0, 90, 90}, identity, {1, 0, 0}, {0, 0, 1}},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.what);
        RotationUpdater* follower = Make(c.offset);
        asset->SetValue(c.written);
        EXPECT_TRUE(Near(follower->transform().forward(), c.forward, 1e-5f));
        EXPECT_TRUE(Near(follower->transform().up(), c.up, 1e-5f));
    }
}

TEST_F(RotationOffset, IsTakenWhenTheFollowerIsCreated) {
    RotationUpdater* follower = Make({0, 90, 0});
    follower->offset = {0, 0, 0};
    asset->SetValue(engine::kQuaternionIdentity);
    EXPECT_TRUE(Near(follower->transform().forward(), {1, 0, 0}, 1e-5f));

    // A copy takes it from its own offset when it is created.
    RotationUpdater* copy = world.Instantiate(*follower);
    asset->SetValue(engine::kQuaternionIdentity);
    EXPECT_TRUE(Near(copy->transform().forward(), {0, 0, 1}, 1e-5f));
    EXPECT_TRUE(Near(follower->transform().forward(), {1, 0, 0}, 1e-5f));
}

}  // namespace
