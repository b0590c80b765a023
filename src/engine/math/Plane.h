#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance = 0. The
// normal's side is the positive side.

#include "engine/math/Types.h"

namespace engine {

class Ray;

struct Plane {
    // The ground plane through the origin, facing up.
    Plane() = default;
    // Plane with (normalised) `normal` through `point`.
    Plane(const Vector3& normal, const Vector3& point);
    // Plane with (normalised) `normal` at signed `distance` (see above).
    Plane(const Vector3& normal, float distance);
    // Plane through three points; the normal is Normalize(Cross(b - a, c - a)).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    // Signed distance, positive on the normal's side.
    float GetDistanceToPoint(const Vector3& point) const;
    // True on the normal's side (strictly).
    bool GetSide(const Vector3& point) const;
    bool SameSide(const Vector3& a, const Vector3& b) const;
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    // The same plane facing the other way.
    Plane Flipped() const;

    // True when the ray meets the plane ahead of its origin; `enter` is the
    // distance along the ray (negative when the plane lies behind, 0 when the
    // ray runs parallel).
    bool Raycast(const Ray& ray, float& enter) const;

    friend bool operator==(const Plane&, const Plane&) = default;

    Vector3 normal{0.0f, 1.0f, 0.0f};  // unit length
    float distance = 0.0f;
};

}  // namespace engine
