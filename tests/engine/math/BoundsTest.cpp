/*
 * Checks axis-aligned boxes, rays and planes against small numbers that can be worked out by hand.
 * Boxes are built from a centre and full size or from two corners, then asked about containment,
 * overlap, nearest points and ray entry. Box and plane hits are reported as distances along a ray,
 * so they depend on the ray bringing its direction to unit length, which has its own test here.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "engine/math/MathTestUtil.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

namespace engine {
namespace {

using test::Near;

TEST(Bounds, IsBuiltFromCentreAndFullSize) {
    const Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    // Extents are half the size: (2, 4, 6) gives (1, 2, 3), and centre minus extents gives a
    // minimum of (0, 0, 0).
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 4, 6));
    EXPECT_EQ(b.Size(), Vector3(2, 4, 6));
    EXPECT_EQ(Bounds::FromMinMax(Vector3(0, 0, 0), Vector3(2, 4, 6)), b);
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    Bounds b(Vector3(1, 1, 1), kVector3Zero);
    // Each axis moves on its own: this point lifts max x from 1 to 3 and drops min y from 1 to -1,
    // and the next one only raises max z to 5.
    b.Encapsulate(Vector3(3, -1, 1));
    b.Encapsulate(Vector3(2, 0, 5));
    EXPECT_EQ(b.Min(), Vector3(1, -1, 1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 5));
    b.Encapsulate(Vector3(2, 0, 2));  // already inside: unchanged
    EXPECT_EQ(b.Min(), Vector3(1, -1, 1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 5));

    // The box overload takes the union per axis. Min x, min z and max y come from the new box,
    // while min y, max x and max z stay as they were.
    b.Encapsulate(Bounds::FromMinMax(Vector3(-4, 0, 0), Vector3(0, 9, 2)));
    EXPECT_EQ(b.Min(), Vector3(-4, -1, 0));
    EXPECT_EQ(b.Max(), Vector3(3, 9, 5));

    // The default box is a point at the origin, and encapsulating keeps that point.
    Bounds fromDefault;
    // A tight box around a set of points therefore has to be seeded with one of them, as b was
    // above; a default box drags the origin in.
    fromDefault.Encapsulate(Vector3(5, 5, 5));
    EXPECT_EQ(fromDefault.Min(), kVector3Zero);
}

TEST(Bounds, ContainsAndIntersectsCountTheFaces) {
    const Bounds box = Bounds::FromMinMax(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(box.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(box.Contains(Vector3(2, 0, 1)));
    EXPECT_FALSE(box.Contains(Vector3(2.001f, 1, 1)));

    struct Case {
        const char* what;
        Bounds other;
        bool intersects;
    };
    // The two separated boxes overlap on their other two axes, so a check that skipped x or z
    // would wrongly report an intersection.
    const Case cases[] = {
        {"overlapping", Bounds::FromMinMax({1, 1, 1}, {3, 3, 3}), true},
        {"touching a face", Bounds::FromMinMax({2, 0, 0}, {4, 2, 2}), true},
        {"touching an edge", Bounds::FromMinMax({2, 2, 0}, {3, 3, 2}), true},
        {"inside", Bounds::FromMinMax({0.5f, 0.5f, 0.5f}, {1, 1, 1}), true},
        {"around", Bounds::FromMinMax({-1, -1, -1}, {5, 5, 5}), true},
        {"apart on x only", Bounds::FromMinMax({2.1f, 0, 0}, {3, 2, 2}), false},
        {"apart on z only", Bounds::FromMinMax({0, 0, -3}, {2, 2, -0.1f}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.Intersects(c.other), c.intersects) << c.what;
        // Overlap must not depend on which box is asked; "inside" and "around" also swap roles
        // here.
        EXPECT_EQ(c.other.Intersects(box), c.intersects) << c.what;
    }
}

TEST(Bounds, ClosestPointAndDistance) {
    const Bounds box = Bounds::FromMinMax(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(box.ClosestPoint(Vector3(1, 1, 1)), Vector3(1, 1, 1));
    EXPECT_EQ(box.SqrDistance(Vector3(1, 1, 1)), 0.0f);
    // Each coordinate is clamped to the box: 5 becomes 2, -1 becomes 0 and 1 stays. The offset is
    // (3, -1, 0), so the squared distance is 9 + 1 = 10.
    EXPECT_EQ(box.ClosestPoint(Vector3(5, -1, 1)), Vector3(2, 0, 1));
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(5, -1, 1)), 10.0f);

    Bounds grown = box;
    // The amount is added to the full size, so 2 moves every face out by only 1.
    grown.Expand(2.0f);
    EXPECT_EQ(grown.Min(), Vector3(-1, -1, -1));
    grown.Expand(Vector3(0, 2, 0));
    EXPECT_EQ(grown.Size(), Vector3(4, 6, 4));
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    const Bounds box = Bounds::FromMinMax(Vector3(-1, -1, -1), Vector3(1, 1, 1));
    struct Case {
        const char* what;
        Ray ray;
        bool hits;
        float distance;
    };
    // Distances are in world units whatever the length of the direction passed in. The diagonal
    // ray enters at the edge through (-1, -1, 0), 2 units along both x and y from its start, hence
    // 2 * sqrt(2). A start inside the box counts as a hit at 0.
    const Case cases[] = {
        {"head on", Ray({0, 0, -5}, {0, 0, 1}), true, 4.0f},
        {"unnormalised direction", Ray({0, 0, -5}, {0, 0, 10}), true, 4.0f},
        {"diagonal", Ray({-3, -3, 0}, {1, 1, 0}), true, 2.0f * std::sqrt(2.0f)},
        {"passing beside", Ray({0, 2, -5}, {0, 0, 1}), false, 0.0f},
        {"box behind", Ray({0, 0, 5}, {0, 0, 1}), false, 0.0f},
        {"from inside", Ray({0, 0.5f, 0}, {1, 0, 0}), true, 0.0f},
        {"grazing a face", Ray({-5, 1, 0}, {1, 0, 0}), true, 4.0f},
        {"parallel outside a slab", Ray({-5, 1.5f, 0}, {1, 0, 0}), false, 0.0f},
    };
    for (const Case& c : cases) {
        // The -1 start value proves that a miss writes 0 to the output instead of leaving it
        // alone.
        float distance = -1.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hits) << c.what;
        EXPECT_NEAR(distance, c.distance, 1e-5f) << c.what;
        EXPECT_EQ(box.IntersectRay(c.ray), c.hits) << c.what;
    }
}

TEST(Ray, KeepsItsDirectionUnitLength) {
    Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 4));
    EXPECT_EQ(ray.Direction(), kVector3Forward);
    // 2.5 units along the unit direction takes z from 3 to 5.5; with the raw length of 4 it would
    // reach 13.
    EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 2, 5.5f));
    ray.SetDirection(Vector3(3, 0, 4));
    EXPECT_TRUE(Near(ray.Direction(), Vector3(0.6f, 0, 0.8f)));
    EXPECT_EQ(Ray().Direction(), kVector3Forward);
}

TEST(Plane, SidesDistancesAndRaycasts) {
    // The plane is y = 2 facing up. Distances are signed, so y = 5 gives 3 and y = 0 gives -2.
    const Plane ground(kVector3Up, Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(5, 5, 5)), 3.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(0, 0, 0)), -2.0f);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 3, 0)));
    EXPECT_FALSE(ground.GetSide(Vector3(0, 1, 0)));
    EXPECT_FALSE(ground.SameSide(Vector3(0, 3, 0), Vector3(0, 1, 0)));
    EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(4, 9, 1)), Vector3(4, 2, 1));
    EXPECT_FALSE(ground.Flipped().GetSide(Vector3(0, 3, 0)));

    // The order of the points decides which way the normal faces: cross(b - a, c - a) is (0, 0, 1)
    // x (1, 0, 0) = +Y. Swapping the last two would turn it over.
    const Plane fromPoints(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_TRUE(Near(fromPoints.normal, kVector3Up));

    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(1, 10, 0), Vector3(0, -1, 0)), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    // A false result still writes the output: -8 means the plane lies 8 units behind the ray, and
    // 0 below means the ray runs parallel. Callers must read the return value before using the
    // distance.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(1, 10, 0), Vector3(0, 1, 0)), enter));
    EXPECT_FLOAT_EQ(enter, -8.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(1, 10, 0), Vector3(1, 0, 0)), enter));
    EXPECT_EQ(enter, 0.0f);
}

}  // namespace
}  // namespace engine
