/*
 * Puts a box collider and a convex mesh of the same cube in the same place, on separate layers,
 * and sends identical random queries to both. The box's answer serves as the reference for the
 * mesh. The draws come from a seeded generator, so a failing index points to the same query on the
 * next run. Counters at the end of each test make sure that enough queries really met the cube.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/math/Vector.h"
#include "engine/random/SeededRandom.h"

namespace {

using engine::Physics;
using engine::Vector3;

// A cube given as a convex mesh and the same cube as a box collider must
// answer every query alike: the box has exact closed forms, the mesh goes
// through the general convex tests.
class ConvexMeshTest : public engine::test::PhysicsScene {
  protected:
    ConvexMeshTest() {
        const engine::Quaternion turn = engine::Euler(25, 40, 65);
        const Vector3 at(1, 2, 3);
        AddBox("box", at, scale, turn, kBoxLayer);
        auto* hull =
            Place("hull", at, turn, nullptr, kHullLayer)->AddComponent<engine::MeshCollider>();
        // The mesh gets its proportions from the object's scale, whereas the box was given them as
        // its size; both must end up as the same solid.
        hull->transform().SetLocalScale(scale);
        hull->SetSharedMesh(CubeMesh());
        hull->SetConvex(true);
    }

    float Draw(float min, float max) {
        return min + (max - min) * static_cast<float>(random.NextDouble());
    }
    // Around the cube, out to about its own size.
    Vector3 DrawPoint(float reach = 1.2f) {
        // Offsets are drawn along the world axes around the cube's centre, which must match the
        // position used in the constructor.
        return Vector3(1, 2, 3) +
               Vector3(Draw(-reach, reach), Draw(-reach, reach), Draw(-reach, reach));
    }

    // The two shapes coincide, so the layer mask is what directs a query to one of them.
    static constexpr int kBoxLayer = 8;
    static constexpr int kHullLayer = 9;
    // Initialized before the constructor body runs, which already uses it to build both shapes.
    const Vector3 scale{1.5f, 0.5f, 1.0f};
    engine::SeededRandom random{7};
};

TEST_F(ConvexMeshTest, SpheresAndCapsulesMeetTheHullWhereTheyMeetTheBox) {
    int met = 0;
    int missed = 0;
    for (int i = 0; i < 400; ++i) {
        const Vector3 p = DrawPoint();
        const Vector3 q = DrawPoint();
        const float r = Draw(0.05f, 0.6f);
        const bool sphereBox = Physics::CheckSphere(p, r, 1 << kBoxLayer);
        // Near touching the answer may go either way; move the radius off it.
        if (sphereBox != Physics::CheckSphere(p, r + 2e-4f, 1 << kBoxLayer) ||
            sphereBox != Physics::CheckSphere(p, r - 2e-4f, 1 << kBoxLayer)) {
            // Skips the capsule check of this round as well, and counts the round neither as met
            // nor as missed.
            continue;
        }
        EXPECT_EQ(Physics::CheckSphere(p, r, 1 << kHullLayer), sphereBox) << "sphere " << i;
        const bool capsuleBox = Physics::CheckCapsule(p, q, r, 1 << kBoxLayer);
        // The same guard for the capsule: it is compared only if growing or shrinking the radius
        // by 2e-4 leaves the box's answer unchanged.
        if (capsuleBox == Physics::CheckCapsule(p, q, r + 2e-4f, 1 << kBoxLayer) &&
            capsuleBox == Physics::CheckCapsule(p, q, r - 2e-4f, 1 << kBoxLayer)) {
            EXPECT_EQ(Physics::CheckCapsule(p, q, r, 1 << kHullLayer), capsuleBox)
                << "capsule " << i;
        }
        (sphereBox ? met : missed)++;
    }
    // Without these, a test whose queries all missed, or were all skipped, would pass without
    // having compared much.
    EXPECT_GT(met, 60);
    EXPECT_GT(missed, 60);
}

TEST_F(ConvexMeshTest, RaysAndBoxCastsFindTheSameSurface) {
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 from = DrawPoint(5.0f);
        // Aims from a point up to 5 away on each axis to one near the cube, so many rays hit. The
        // vector is not normalized, but both shapes receive the same one.
        const Vector3 toward = DrawPoint(0.8f) - from;
        engine::RaycastHit onBox;
        engine::RaycastHit onHull;
        const bool rayBox = Physics::Raycast(from, toward, onBox, 100, 1 << kBoxLayer);
        // Stops the test on a disagreement, since the distances below mean something only if both
        // rays hit.
        ASSERT_EQ(Physics::Raycast(from, toward, onHull, 100, 1 << kHullLayer), rayBox) << i;
        if (rayBox) {
            ++hits;
            EXPECT_NEAR(onHull.distance, onBox.distance, 1e-3f) << i;
            EXPECT_NEAR(engine::Distance(onHull.point, onBox.point), 0.0f, 2e-3f) << i;
        }
        const Vector3 half(Draw(0.05f, 0.5f), Draw(0.05f, 0.5f), Draw(0.05f, 0.5f));
        const engine::Quaternion turn = engine::Euler(Draw(0, 360), Draw(0, 360), Draw(0, 360));
        const bool castBox = Physics::BoxCast(from, half, toward, onBox, turn, 100, 1 << kBoxLayer);
        ASSERT_EQ(Physics::BoxCast(from, half, toward, onHull, turn, 100, 1 << kHullLayer), castBox)
            << i;
        if (castBox) {
            // The distance alone is compared: faces or edges that meet flat touch in more than one
            // place, so the contact point need not be unique.
            EXPECT_NEAR(onHull.distance, onBox.distance, 1e-3f) << i;
        }
    }
    // Counts the ray hits; box casts are not included.
    EXPECT_GT(hits, 100);
}

}  // namespace
