/*
 * Checks world-space boxes and the overlap, check and cast queries built on them, using colliders
 * placed in a test world. GetWorldBox derives centre, half extents and rotation from a collider,
 * and the queries accept either such a box or the collider directly. Objects are put on layers by
 * index, while queries filter by bit mask. The last test covers the masks used when the caller
 * gives none.
 */
#include "base/util/PhysicsHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "base/util/Box.h"
#include "base/util/BoxColliderExtensions.h"
#include "base/util/Layers.h"
#include "engine/core/World.h"
#include "engine/math/MathTestUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace {

using engine::test::Near;
using Tavrel::Base::Box;
using Tavrel::Base::Layers;
using Tavrel::Base::BoxColliderExtensions::GetWorldBox;
namespace PhysicsHelper = Tavrel::Base::PhysicsHelper;
using engine::Vector3;

class PhysicsHelperTest : public ::testing::Test {
  protected:
    // Places an object at a world position and gives it a box collider of default size, which the
    // distances in the tests take as a unit cube. The layer is an index, not a mask.
    engine::BoxCollider* Side(const char* name, const Vector3& position, int layer,
                              engine::Object* parent = nullptr) {
        engine::Object* o = world.CreateObject(name, parent);
        o->transform().SetPosition(position);
        o->SetLayer(layer);
        return o->AddComponent<engine::BoxCollider>();
    }
    engine::World world;
};

TEST_F(PhysicsHelperTest, WorldBoxScalesTheSizeByTheLossyScale) {
    engine::Object* parent = world.CreateObject("parent");
    parent->transform().SetLocalScale({3, 1, 1});
    engine::BoxCollider* box = Side("side", {0, 0, 0}, 0, parent);
    box->SetSize({2, 2, 2});
    // Size 2 times the inherited scale 3 is 6 along x, so the half extent is 3; the other axes
    // stay at 1.
    EXPECT_TRUE(Near(GetWorldBox(*box)->halfExtents, {3, 1, 1}));

    parent->transform().SetPosition({1, 0, 0});
    parent->transform().SetRotation(engine::Euler(0, 90, 0));
    box->SetCenter({0, 0, 1});
    const std::shared_ptr<Box> turned = GetWorldBox(*box);
    // The turn by 90 degrees about y takes the local offset from z to x, and the parent's position
    // adds 1 more.
    EXPECT_TRUE(Near(turned->center, {2, 0, 0}));  // the local centre through the transform
    EXPECT_NEAR(engine::Angle(turned->rotation, engine::Euler(0, 90, 0)), 0.0f, 1e-3f);
    EXPECT_TRUE(Near(turned->halfExtents, {3, 1, 1}));  // along the box's own axes, not the world's
}

TEST_F(PhysicsHelperTest, BoxAndColliderFormsAskThePhysicsTheSame) {
    engine::BoxCollider* self = Side("self", {0, 0, 0}, Layers::BoxSide);
    // Centres 0.9 apart with half extents of 0.5 overlap by 0.1.
    Side("neighbour", {0.9f, 0, 0}, Layers::BoxSide);
    Side("touch part", {-0.9f, 0, 0}, Layers::BoxPartTouch);
    Side("far", {0, 0, 3}, Layers::BoxSide);

    const std::shared_ptr<Box> box = GetWorldBox(*self);
    std::array<engine::Collider*, 10> buffer{};
    const int mask = Layers::BoxSide.Mask();
    // The touch part overlaps too but is outside the mask, and the far box is out of reach.
    EXPECT_EQ(PhysicsHelper::OverlapBoxNonAlloc(*box, buffer, mask), 2);
    EXPECT_EQ(buffer[0], self) << "a part's own contact box finds the part itself";
    EXPECT_EQ(buffer[1]->name(), "neighbour");
    // A buffer with one slot caps the count at 1 although two colliders match.
    EXPECT_EQ(PhysicsHelper::OverlapBoxNonAlloc(*self, std::span(buffer).first(1), mask), 1);
    EXPECT_EQ(PhysicsHelper::OverlapBox(*self).size(), 3u) << "every layer by default";
    EXPECT_EQ(PhysicsHelper::OverlapBox(*box, mask).size(), 2u);
    EXPECT_TRUE(PhysicsHelper::CheckBox(*self, Layers::BoxPartTouch.Mask()));

    engine::RaycastHit hit;
    ASSERT_TRUE(PhysicsHelper::BoxCast(*self, {0, 0, 1}, hit, 5.0f, mask));
    EXPECT_EQ(hit.distance, 0.0f) << "the box starts inside itself";
    const std::vector<engine::RaycastHit> all =
        PhysicsHelper::BoxCastAll(*box, {0, 0, 1}, 5.0f, mask);
    // Self, neighbour and far: colliders already overlapping at the start are reported as well.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.back().collider->name(), "far");
    // The far box's near face is at 2.5 and the moving box's front face at 0.5, so it travels 2.
    EXPECT_NEAR(all.back().distance, 2.0f, 1e-4f);
    EXPECT_EQ(PhysicsHelper::BoxCastAll(*self, {0, 0, 1}, 5.0f, mask).size(), 3u);
}

TEST_F(PhysicsHelperTest, TheBoxIsSharedAndChangedInPlace) {
    Side("target", {0, 0, 5}, Layers::BoxSide);
    auto box = std::make_shared<Box>(Vector3(0, 0, 0), Vector3(0.5f));
    const std::shared_ptr<Box> alias = box;
    const int mask = Layers::BoxSide.Mask();
    std::array<engine::RaycastHit, 10> hits{};
    // The gap is 4.5 - 0.5 = 4, far beyond the cast length of 0.4.
    EXPECT_EQ(PhysicsHelper::BoxCastNonAlloc(*box, {0, 0, 1}, hits, 0.4f, mask), 0);
    alias->center.z = 3.8f;  // one holder moves the box, the other sees it
    EXPECT_EQ(PhysicsHelper::BoxCastNonAlloc(*box, {0, 0, 1}, hits, 0.4f, mask), 1);
    // With the centre at 3.8 the front face is at 4.3, which leaves 0.2 to the target at 4.5.
    EXPECT_NEAR(hits[0].distance, 0.2f, 1e-4f);
    EXPECT_EQ(box->rotation, engine::kQuaternionIdentity) << "the two-argument box is not turned";
}

TEST_F(PhysicsHelperTest, DefaultMasksSkipIgnoreRaycastExceptForOverlaps) {
    Side("ignored", {0, 0, 0}, Layers::Ignore_Raycast);
    const Box box(Vector3(0, 0, 0), Vector3(0.5f), engine::kQuaternionIdentity);
    EXPECT_FALSE(PhysicsHelper::CheckBox(box));
    engine::RaycastHit hit;
    EXPECT_FALSE(PhysicsHelper::BoxCast(box, {0, 0, 1}, hit));
    EXPECT_TRUE(PhysicsHelper::BoxCastAll(box, {0, 0, 1}).empty());
    // Overlap queries include every layer by default, so they find the box that the check and the
    // casts above skip.
    EXPECT_EQ(PhysicsHelper::OverlapBox(box).size(), 1u);
    std::array<engine::Collider*, 1> one{};
    EXPECT_EQ(PhysicsHelper::OverlapBoxNonAlloc(box, one), 1);
}

}  // namespace
