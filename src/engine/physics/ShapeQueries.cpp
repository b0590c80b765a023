/*
 * Runs ray, overlap and sweep tests against a whole collider shape. An empty shape never meets
 * anything, a convex one goes straight to the narrowphase test, and a mesh is tried triangle by
 * triangle. Overlaps first compare bounding boxes to skip distant triangles, while rays and sweeps
 * shorten their reach with each nearer hit.
 */
#include "engine/physics/ShapeQueries.h"

namespace engine::shapes {

namespace {
// Cheap test that spares the exact overlap test for triangles away from the box.
bool TriangleInBox(const ColliderShape& shape, std::size_t index, const Vec& min, const Vec& max) {
    Vec lo(0.0);
    Vec hi(0.0);
    shape.Triangle(index).Aabb(lo, hi);
    return AabbOverlap(lo, hi, min, max);
}
}  // namespace

bool AabbOverlap(const Vec& minA, const Vec& maxA, const Vec& minB, const Vec& maxB) {
    // Boxes count as meeting while the gap on each axis is at most the tolerance, so touching
    // shapes are not lost to rounding.
    const double t = kTouchTolerance;
    return minA.x <= maxB.x + t && maxA.x + t >= minB.x && minA.y <= maxB.y + t &&
           maxA.y + t >= minB.y && minA.z <= maxB.z + t && maxA.z + t >= minB.z;
}

bool RayAgainst(const ColliderShape& shape, const Vec& origin, const Vec& direction,
                double maxDistance, CastHit& hit, int& triangle) {
    triangle = -1;
    if (shape.empty)
        return false;
    if (!shape.triangles)
        return RayCast(shape.convex, origin, direction, maxDistance, hit);
    bool found = false;
    double limit = maxDistance;
    for (std::size_t i = 0; i < shape.tris.size(); ++i) {
        CastHit candidate;
        // Only a strictly nearer hit replaces the last one, so at equal distance the lower
        // triangle index stays.
        if (RayCast(shape.Triangle(i), origin, direction, limit, candidate) &&
            (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            limit = candidate.distance;
            triangle = static_cast<int>(i);
            found = true;
        }
    }
    return found;
}

bool OverlapAgainst(const ColliderShape& shape, const Convex& query) {
    if (shape.empty)
        return false;
    if (!shape.triangles)
        return Overlap(shape.convex, query);
    Vec min(0.0);
    Vec max(0.0);
    query.Aabb(min, max);
    for (std::size_t i = 0; i < shape.tris.size(); ++i) {
        if (TriangleInBox(shape, i, min, max) && Overlap(shape.Triangle(i), query))
            return true;
    }
    return false;
}

SweepResult SweepAgainst(const Convex& moving, const Vec& direction, double maxDistance,
                         const ColliderShape& shape, CastHit& hit, int& triangle) {
    triangle = -1;
    if (shape.empty)
        return SweepResult::Miss;
    if (!shape.triangles)
        return Sweep(moving, direction, maxDistance, shape.convex, hit);
    SweepResult result = SweepResult::Miss;
    double limit = maxDistance;
    for (std::size_t i = 0; i < shape.tris.size(); ++i) {
        CastHit candidate;
        const SweepResult r = Sweep(moving, direction, limit, shape.Triangle(i), candidate);
        // No later triangle can change this answer. The hit is not filled from this triangle and
        // may still hold an earlier one's, so go by the result first.
        if (r == SweepResult::StartsInside) {
            triangle = static_cast<int>(i);
            return r;
        }
        // The Miss case accepts a first hit lying exactly at maxDistance, which the strict
        // comparison alone would drop.
        if (r == SweepResult::Hit && (result == SweepResult::Miss || candidate.distance < limit)) {
            hit = candidate;
            limit = candidate.distance;
            triangle = static_cast<int>(i);
            result = r;
        }
    }
    return result;
}

bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b) {
    if (a.empty || b.empty || !AabbOverlap(a.min, a.max, b.min, b.max))
        return false;
    // A convex side becomes the query against the other shape, whichever side it is; only two
    // meshes reach the loop below.
    if (!a.triangles)
        return OverlapAgainst(b, a.convex);
    if (!b.triangles)
        return OverlapAgainst(a, b.convex);
    for (std::size_t i = 0; i < a.tris.size(); ++i) {
        // Triangles of a outside b's box are skipped, and OverlapAgainst then filters b's
        // triangles by the box of this one.
        if (TriangleInBox(a, i, b.min, b.max) && OverlapAgainst(b, a.Triangle(i)))
            return true;
    }
    return false;
}

}  // namespace engine::shapes
