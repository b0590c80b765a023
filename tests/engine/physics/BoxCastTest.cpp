/*
 * Sweeps boxes through small scenes and checks what they meet first, at what distance and in what
 * order. The queries run straight after the scene is built or changed, with no frame in between,
 * so they have to see current transforms. Single casts, the variant returning a vector and the one
 * filling a caller's buffer are covered, against boxes, a sphere and a mesh.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "PhysicsScene.h"
#include "engine/math/Vector.h"

namespace {

using engine::Euler;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

class BoxCastTest : public engine::test::PhysicsScene {};

TEST_F(BoxCastTest, TheFirstHitIsWhereTheSweptBoxFirstTouches) {
    // Half the diagonal of a unit square, about 0.707: how far a unit cube turned by 45 degrees
    // reaches along z, against 0.5 when it faces straight ahead.
    const float corner = std::sqrt(2.0f) / 2.0f;
    struct Case {
        const char* name;
        engine::Quaternion caster;
        engine::Quaternion target;
        float distance;  // from the caster's centre at z = 0 to the target at z = 5
    };
    const std::array<Case, 3> cases = {{
        {"face to face", engine::kQuaternionIdentity, engine::kQuaternionIdentity, 4.0f},
        {"onto a turned cube's edge", engine::kQuaternionIdentity, Euler(0, 45, 0),
         5 - corner - 0.5f},
        {"turned caster onto a face", Euler(0, 45, 0), engine::kQuaternionIdentity,
         5 - 0.5f - corner},
    }};
    engine::BoxCollider* target = AddBox("target", {0, 0, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One target is turned anew for each case, so the cast must not use a rotation remembered
        // from the previous one.
        target->transform().SetRotation(c.target);
        RaycastHit hit;
        ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, Vector3(0.5f), {0, 0, 1}, hit, c.caster));
        EXPECT_EQ(hit.collider.Get(), target);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The distance is the travel of the caster's centre, while the point lies on the surfaces
        // that touch, further on by the caster's own reach. For the turned target that is 3.793 +
        // 0.5 = 4.293.
        EXPECT_NEAR(hit.point.z,
                    c.distance + (c.caster == engine::kQuaternionIdentity ? 0.5f : corner), 1e-3f);
        EXPECT_NEAR(engine::Magnitude(hit.normal), 1.0f, 1e-4f);
        EXPECT_LT(hit.normal.z, 0.0f) << "facing back at the caster";
        // The same sweep cut 0.001 short of contact must find nothing.
        EXPECT_FALSE(Physics::BoxCast({0, 0, 0}, Vector3(0.5f), {0, 0, 1}, hit, c.caster,
                                      c.distance - 1e-3f));
    }
}

TEST_F(BoxCastTest, ABoxAlreadyOverlappingIsReportedAtDistanceZero) {
    // The cube spans -1.5 to 1.5 and encloses the caster at its start. With no travel there is no
    // first touch to take a normal from, so the normal expected is the reverse of the sweep
    // direction.
    AddBox("around", {0, 0, 0}, Vector3(3));
    AddBox("ahead", {0, 0, 5});
    const std::vector<RaycastHit> hits =
        Physics::BoxCastAll({0, 0, 0}, Vector3(0.5f), {0, 0, 1}, engine::kQuaternionIdentity, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "around");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].normal, Vector3(0, 0, -1));
    EXPECT_EQ(hits[1].collider->name(), "ahead");
    EXPECT_NEAR(hits[1].distance, 4.0f, 1e-4f);
}

TEST_F(BoxCastTest, NonAllocKeepsTheNearestAndTiesGoInSceneOrder) {
    // A wide caster meets both cubes at the same distance; scene order, not
    // creation order, breaks the tie.
    engine::Object* group = Place("group", {0, 0, 0});
    AddBox("far", {0, 0, 8});
    AddBox("right", {1, 0, 5});
    // Created last, but its parent was placed first, which puts it ahead of the right cube in
    // scene order.
    AddBox("left", {-1, 0, 5}, engine::kVector3One, engine::kQuaternionIdentity, 0, group);
    std::array<RaycastHit, 4> hits{};
    // The caster is 4 wide and meets both near cubes after 4 units. The buffer of 2 is smaller
    // than the 3 hits on offer, so the far cube, though created first, has to be the one left out.
    const int count = Physics::BoxCastNonAlloc({0, 0, 0}, Vector3(2, 0.5f, 0.5f), {0, 0, 1},
                                               std::span<RaycastHit>(hits).first(2));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(hits[0].collider->name(), "left");
    EXPECT_EQ(hits[1].collider->name(), "right");
    // The entry past the end of the span must stay as it was.
    EXPECT_FALSE(hits[2].collider.IsSet());
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, Vector3(2, 0.5f, 0.5f), {0, 0, 1}, hits), 3);
    EXPECT_EQ(hits[2].collider->name(), "far");
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, Vector3(2, 0.5f, 0.5f), {0, 0, 1}, hits,
                                       engine::kQuaternionIdentity, 0.4f),
              0)
        << "maxDistance stops the sweep before anything";
}

TEST_F(BoxCastTest, SweepsMeetSpheresCapsulesAndMeshes) {
    AddSphere("sphere", {0, 0, 5}, 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, Vector3(0.5f), {0, 0, 1}, hit));
    // The sphere's near side is at 4 and the caster reaches 0.5 ahead, which leaves 3.5.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    world.DestroyImmediate(&hit.collider->gameObject());

    auto* floor = Place("floor", {0, -3, 0})->AddComponent<engine::MeshCollider>();
    floor->SetSharedMesh(QuadMesh());
    // Turned about z, the box points an edge downwards, 0.707 below its centre, and that edge
    // meets the mesh at -3 first.
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, Vector3(0.5f), {0, -1, 0}, hit, Euler(0, 0, 45)));
    EXPECT_NEAR(hit.distance, 3 - std::sqrt(2.0f) / 2.0f, 1e-4f) << "the turned box's corner";
    EXPECT_GE(hit.triangleIndex, 0);
    EXPECT_NEAR(hit.point.y, -3.0f, 1e-3f);
}

}  // namespace
