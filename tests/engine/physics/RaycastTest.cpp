/*
 * Casts rays into small scenes built with the PhysicsScene fixture and checks which collider is
 * met and how the hit's distance, point, normal, body and transform are filled in. Colliders stand
 * at known spots, so the expected distances follow from plain geometry, such as a box centre minus
 * half its size. The static queries take no scene argument and see what the fixture's world holds
 * at that moment. Nearest-hit, all-hits, caller-buffer and single-collider queries are covered,
 * along with reach, direction and layer masks.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "PhysicsScene.h"
#include "engine/math/MathTestUtil.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::BoxCollider;
using engine::Euler;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;
using engine::test::Near;

class RaycastTest : public engine::test::PhysicsScene {
  protected:
    // Three unit cubes ahead along +z, created farthest first.
    void Row() {
        // The creation order far, near, middle is neither rising nor falling in distance, so a
        // query that returned hits in creation order would fail the order checks.
        AddBox("far", {0, 0, 15});
        AddBox("near", {0, 0, 5});
        AddBox("middle", {0, 0, 10});
    }
};

TEST_F(RaycastTest, TheNearestHitWinsAndAllHitsComeByDistance) {
    Row();
    RaycastHit hit;
    // The direction has length 2, yet distance must be in world units: the near cube's front face
    // is at 5 - 0.5 = 4.5, not 2.25 lengths of the given direction.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_TRUE(Near(hit.point, {0, 0, 4.5f}, 1e-4f));
    EXPECT_TRUE(Near(hit.normal, {0, 0, -1}, 1e-4f));
    // With no body involved, the hit's transform is the collider's own.
    EXPECT_EQ(hit.transform.Get(), &hit.collider->transform());
    EXPECT_EQ(hit.rigidbody.Get(), nullptr);

    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})),
              (std::vector<std::string>{"near", "middle", "far"}));
    EXPECT_EQ(Names(Physics::RaycastAll(engine::Ray({0, 0, 0}, {0, 0, 1}), 9.5f)),
              (std::vector<std::string>{"near", "middle"}))
        << "middle starts at 9.5, still within reach";
    // Just short of the near face at 4.5, through the overload that fills in no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.49f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction, no hit";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit)) << "all behind the origin";
}

TEST_F(RaycastTest, NonAllocKeepsTheNearestThatFit) {
    Row();
    std::array<RaycastHit, 3> hits{};
    // A span of two over an array of three leaves the last entry as a witness. The first two cubes
    // created are far and near, so a query that stopped once the span was full would lose the
    // middle one.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, std::span<RaycastHit>(hits).first(2)),
              2);
    EXPECT_EQ(hits[0].collider->name(), "near");
    EXPECT_EQ(hits[1].collider->name(), "middle");
    EXPECT_FALSE(hits[2].collider.IsSet()) << "nothing written past the span";
    EXPECT_EQ(Physics::RaycastNonAlloc(engine::Ray({0, 0, 0}, {0, 0, 1}), hits), 3);
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, std::span<RaycastHit>()), 0);
}

TEST_F(RaycastTest, ARayStartingInsideAShapeSeesOnlyWhatLiesAhead) {
    // The origin lies inside both the box, which reaches from -2 to 2, and the ball of radius 3.
    // Neither may report the surface where the ray leaves it, so the cube at 5 is the first hit.
    AddBox("around", {0, 0, 0}, Vector3(4));
    AddSphere("ball", {0, 0, 0}, 3.0f);
    AddBox("ahead", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "ahead");
}

TEST_F(RaycastTest, EveryShapeReportsItsSurfacePointAndNormal) {
    // Each shape alone at the origin, met by a ray along +z from (0.1, 0, -10).
    auto* turned = AddBox("turned box", {0, 0, 0}, engine::kVector3One, Euler(0, 45, 0));
    auto* sphere = AddSphere("sphere", {0, 0, 0}, 0.75f);
    auto* capsule = Place("capsule", {0, 0, 0})->AddComponent<engine::CapsuleCollider>();
    // Lying along x, the capsule meets the ray at x = 0.1 with its straight side, so the normal is
    // plain -z. An upright one would give a tilted normal there.
    capsule->SetDirection(0);
    capsule->SetRadius(0.4f);
    auto* hull = Place("hull", {0, 0, 0}, Euler(0, 45, 0))->AddComponent<engine::MeshCollider>();
    hull->SetSharedMesh(CubeMesh());
    hull->SetConvex(true);
    auto* quad = Place("quad", {0, 0, 0}, Euler(-90, 0, 0))->AddComponent<engine::MeshCollider>();
    quad->SetSharedMesh(QuadMesh());  // upright now, facing -z

    // Half the diagonal of a unit square, about 0.707. The turned cubes point an edge at the ray,
    // and 0.1 beside that edge the face is 0.607 in front of the centre, giving a distance of
    // 9.393.
    const float corner = std::sqrt(2.0f) / 2.0f;
    const Vector3 turnedFace(corner, 0, -corner);  // the face between the -z and +x corners
    struct Case {
        engine::Collider* collider;
        float distance;
        Vector3 normal;
    };
    const std::array<Case, 5> cases = {{
        {turned, 10 - (corner - 0.1f), turnedFace},
        {sphere, 10 - std::sqrt(0.75f * 0.75f - 0.01f),
         engine::Normalize(Vector3(0.1f, 0, -std::sqrt(0.75f * 0.75f - 0.01f)))},
        {capsule, 10 - 0.4f, {0, 0, -1}},
        {hull, 10 - (corner - 0.1f), turnedFace},
        {quad, 10, {0, 0, -1}},
    }};
    // The 0.1 offset keeps the ray off the front edge of the turned cubes, where two faces meet
    // and the normal would be ambiguous.
    const Vector3 origin(0.1f, 0, -10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collider->name());
        // All five shapes overlap at the origin, so just the one under test stays enabled. Each
        // pass sets every collider again, which also brings back those the previous pass switched
        // off.
        for (const Case& other : cases)
            other.collider->SetEnabled(other.collider == c.collider);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(origin, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider.Get(), c.collider);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_TRUE(Near(hit.point, origin + Vector3(0, 0, c.distance), 1e-4f));
        EXPECT_TRUE(Near(hit.normal, c.normal, 1e-4f));
        // Only the plain triangle mesh names a triangle; the primitives and the convex hull leave
        // the index negative.
        EXPECT_EQ(hit.triangleIndex >= 0, c.collider == quad);
    }
}

TEST_F(RaycastTest, ATriangleMeshIsMetFromBothSides) {
    auto* quad = Place("floor", {0, 0, 0})->AddComponent<engine::MeshCollider>();
    quad->SetSharedMesh(QuadMesh());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.2f, 5, 0.3f}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
    EXPECT_TRUE(Near(hit.normal, {0, 1, 0}, 1e-4f));
    // From below, the same quad must report the opposite normal: it faces the side the ray comes
    // from.
    ASSERT_TRUE(Physics::Raycast({0.2f, -2, 0.3f}, {0, 1, 0}, hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-5f);
    EXPECT_TRUE(Near(hit.normal, {0, -1, 0}, 1e-4f));
    EXPECT_FALSE(Physics::Raycast({1.5f, 5, 0}, {0, -1, 0}, hit)) << "beside the quad";
}

TEST_F(RaycastTest, TheDefaultMaskSkipsIgnoreRaycast) {
    // The ignored box stands nearer, so it would win if the default mask let it through.
    AddBox("ignored", {0, 0, 5}, engine::kVector3One, engine::kQuaternionIdentity,
           engine::kIgnoreRaycastLayer);
    AddBox("seen", {0, 0, 10}, engine::kVector3One, engine::kQuaternionIdentity, 11);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "seen");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, engine::kAllLayers));
    EXPECT_EQ(hit.collider->name(), "ignored");
    // The mask is a set of layer bits, so bit 12 alone leaves out the box on layer 11.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 12));
    // A tap ray: 40 units, one layer only.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 40.0f, 1 << 11));
    EXPECT_EQ(hit.collider->name(), "seen");
}

TEST_F(RaycastTest, AHitOnABodysColliderNamesTheBodyAndItsTransform) {
    engine::Object* body = Place("body", {0, 0, 5});
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    rigidbody->SetIsKinematic(true);
    // The collider sits on an object of its own under the body, so the hit has to name the part's
    // collider but the body's transform.
    AddBox("part", {0, 0, 5}, engine::kVector3One, engine::kQuaternionIdentity, 0, body);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "part");
    EXPECT_EQ(hit.rigidbody.Get(), rigidbody);
    EXPECT_EQ(hit.transform.Get(), &body->transform());

    world.DestroyImmediate(&hit.collider->gameObject());
    EXPECT_EQ(hit.collider.Get(), nullptr) << "a kept hit reads null once its collider is gone";
}

TEST_F(RaycastTest, AColliderCanBeAskedOnItsOwn) {
    BoxCollider* box = AddBox("box", {0, 0, 5});
    // The layer that default scene queries skip plays no role when one collider is asked directly;
    // the reach still does.
    box->gameObject().SetLayer(engine::kIgnoreRaycastLayer);
    RaycastHit hit;
    EXPECT_TRUE(box->Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit, 10.0f));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_FALSE(box->Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit, 4.0f));
}

}  // namespace
