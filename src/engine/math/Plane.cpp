/*
 * Builds planes with a normalised normal and measures points and rays against them.
 * GetDistanceToPoint is the base of the other queries. The constructors that derive distance read
 * the finished normal, which works because the struct declares normal before distance.
 */
#include "engine/math/Plane.h"

#include <cmath>

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

Plane::Plane(const Vector3& normalIn, const Vector3& point)
    : normal(Normalize(normalIn)), distance(-glm::dot(normal, point)) {}

Plane::Plane(const Vector3& normalIn, float distanceIn)
    : normal(Normalize(normalIn)), distance(distanceIn) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Normalize(glm::cross(b - a, c - a))), distance(-glm::dot(normal, a)) {}

float Plane::GetDistanceToPoint(const Vector3& point) const {
    return glm::dot(normal, point) + distance;
}

bool Plane::GetSide(const Vector3& point) const {
    return GetDistanceToPoint(point) > 0.0f;
}

// A point exactly on the plane counts with the negative side.
bool Plane::SameSide(const Vector3& a, const Vector3& b) const {
    return GetSide(a) == GetSide(b);
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
    return point - normal * GetDistanceToPoint(point);
}

Plane Plane::Flipped() const {
    return Plane(-normal, -distance);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.Direction(), normal);
    if (std::fabs(along) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    // Solves dot(normal, origin + t * direction) + distance = 0 for t; from 5 above the ground
    // plane straight down this is -5 / -1 = 5.
    enter = -GetDistanceToPoint(ray.Origin()) / along;
    return enter > 0.0f;
}

}  // namespace engine
