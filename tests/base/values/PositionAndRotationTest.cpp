/*
 * Reads one child's pose in its parent's space and in world space, with a parent that is both
 * moved and turned so that the two results differ. A separate small test covers reading a test
 * variable.
 */
#include "base/values/PositionAndRotation.h"

#include <gtest/gtest.h>

#include "base/values/TestVariable.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Types.h"

namespace {

using Tavrel::Base::PositionAndRotation;
using Tavrel::Base::Space;

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Same rotation (q and -q both count).
void ExpectSameRotation(const engine::Quaternion& actual, const engine::Quaternion& expected) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so its
    // size is 1 just when the rotations agree.
    EXPECT_NEAR(std::abs(engine::Dot(actual, expected)), 1.0f, 1e-5f);
}

TEST(PositionAndRotation, ReadsTheLocalPoseForSelfAndTheWorldPoseOtherwise) {
    engine::World world;
    engine::Object* parent = world.CreateObject("parent");
    parent->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    parent->transform().SetLocalRotation(engine::AngleAxis(90.0f, engine::kVector3Up));
    engine::Object* child = world.CreateObject("child", parent);
    const engine::Quaternion tilt = engine::AngleAxis(30.0f, engine::kVector3Right);
    child->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    child->transform().SetLocalRotation(tilt);

    const PositionAndRotation self(child->transform(), Space::Self);
    ExpectNear(self.position, {0.0f, 0.0f, 2.0f});
    ExpectSameRotation(self.rotation, tilt);

    // A quarter turn about Y carries the child's +Z onto +X.
    const PositionAndRotation inWorld(child->transform(), Space::World);
    // The local (0, 0, 2) turns into (2, 0, 0), and the parent's position (1, 0, 0) is added to
    // it.
    ExpectNear(inWorld.position, {3.0f, 0.0f, 0.0f});
    // The parent's rotation stands on the left, as the child's tilt is applied first; these two do
    // not commute.
    ExpectSameRotation(inWorld.rotation, engine::AngleAxis(90.0f, engine::kVector3Up) * tilt);
}

TEST(TestVariable, GetTestValueLeavesTheVariableAlone) {
    const Tavrel::Base::TestVariable<int> override{true, 7};
    int level = 3;
    override.GetTestValue(level);
    // The variable holds 7, yet the caller's level stays 3 after the call.
    EXPECT_EQ(level, 3);
}

}  // namespace
