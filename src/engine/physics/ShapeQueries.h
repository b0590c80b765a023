#pragma once
// The tests of a query shape against a whole collider shape (one convex shape
// or every triangle of a mesh). Internal to engine/physics.

#include "engine/math/Types.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Narrowphase.h"

namespace engine::shapes {

inline Vec ToVec(const Vector3& v) {
    return Vec(v.x, v.y, v.z);
}
inline Vector3 ToVector3(const Vec& v) {
    return Vector3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}

// Whether two boxes given by corners meet, widened by the touch tolerance.
bool AabbOverlap(const Vec& minA, const Vec& maxA, const Vec& minB, const Vec& maxB);

// Nearest hit of the ray; `triangle` is the mesh triangle met, else -1.
bool RayAgainst(const ColliderShape& shape, const Vec& origin, const Vec& direction,
                double maxDistance, CastHit& hit, int& triangle);

bool OverlapAgainst(const ColliderShape& shape, const Convex& query);

// Sweep of `moving` against the collider; for a mesh the nearest triangle, and
// StartsInside as soon as one triangle already meets the shape.
SweepResult SweepAgainst(const Convex& moving, const Vec& direction, double maxDistance,
                         const ColliderShape& shape, CastHit& hit, int& triangle);

// Whether two collider shapes meet (touching counts).
bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b);

}  // namespace engine::shapes
