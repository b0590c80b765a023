#pragma once
// A half-line from an origin along a unit direction; what taps and ray casts
// are made of.

#include "engine/math/Types.h"
#include "engine/math/Vector.h"

namespace engine {

class Ray {
  public:
    // From the world origin along +Z.
    Ray() = default;
    // `direction` is normalised here; a zero direction stays zero.
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(Normalize(direction)) {}

    const Vector3& Origin() const { return origin_; }
    // Unit length (or zero when made from a zero direction).
    const Vector3& Direction() const { return direction_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    void SetDirection(const Vector3& direction) { direction_ = Normalize(direction); }

    // The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    friend bool operator==(const Ray&, const Ray&) = default;

  private:
    Vector3 origin_{0.0f, 0.0f, 0.0f};
    Vector3 direction_{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
