/*
 * Checks that a position, rotation and scale read from a transform are local for Space::Self and
 * world values for Space::World. A slot under a moved, turned and scaled guide makes the two
 * readings differ in each part.
 */
#include "base/util/Prs.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/MathTestUtil.h"
#include "engine/math/Quaternion.h"

namespace {

using engine::Vector3;
using engine::test::Near;
using Tavrel::Base::Prs;
using Tavrel::Base::Space;

TEST(Prs, SelfReadsTheLocalPoseAndWorldTheWorldPose) {
    engine::World world;
    engine::Object* guide = world.CreateObject("guide");
    guide->transform().SetPosition({10, 0, 0});
    guide->transform().SetRotation(engine::Euler(0, 90, 0));
    guide->transform().SetLocalScale({2, 2, 2});
    engine::Object* slot = world.CreateObject("slot", guide);
    slot->transform().SetLocalPosition({0, 0, 1});
    slot->transform().SetLocalRotation(engine::Euler(0, 90, 0));
    slot->transform().SetLocalScale({1, 3, 1});

    const Prs local(slot->transform(), Space::Self);
    EXPECT_EQ(local.position, Vector3(0, 0, 1));
    EXPECT_EQ(local.rotation, engine::Euler(0, 90, 0));
    EXPECT_EQ(local.scale, Vector3(1, 3, 1));

    const Prs pose(slot->transform(), Space::World);
    // The local offset 1 along z is doubled by the guide's scale, turned onto x and added to 10,
    // giving 12.
    EXPECT_TRUE(Near(pose.position, {12, 0, 0}));
    // Two turns of 90 degrees add up to 180; the angle between rotations tolerates rounding in the
    // combined quaternion.
    EXPECT_NEAR(engine::Angle(pose.rotation, engine::Euler(0, 180, 0)), 0.0f, 1e-3f);
    EXPECT_TRUE(Near(pose.scale, {2, 6, 2}));

    const Prs given(Vector3(1, 2, 3), engine::kQuaternionIdentity, engine::kVector3One);
    EXPECT_EQ(given.position, Vector3(1, 2, 3));
    EXPECT_EQ(given.scale, engine::kVector3One);
}

}  // namespace
