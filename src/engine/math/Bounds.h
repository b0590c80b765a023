#pragma once
// An axis-aligned box given by its centre and half-size (extents). Faces count
// as inside for Contains and Intersects.

#include "engine/math/Types.h"

namespace engine {

class Ray;

struct Bounds {
    // Empty box at the origin.
    Bounds() = default;
    // Note: the second argument is the full size; extents become size / 2.
    Bounds(const Vector3& center, const Vector3& size);
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Grows the box just enough to hold the point (or the other box).
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` on every axis (extents by half of it).
    void Expand(float amount);
    void Expand(const Vector3& amount);

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    // Squared distance from the box to `point`; 0 inside.
    float SqrDistance(const Vector3& point) const;

    // True when the ray meets the box; `distance` is how far along the ray it
    // enters (0 when the origin is inside, and on a miss). A box wholly behind the
    // origin is a miss.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;

    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 extents{0.0f, 0.0f, 0.0f};  // half the size on each axis
};

}  // namespace engine
