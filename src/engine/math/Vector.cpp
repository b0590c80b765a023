/*
 * Measures angles between vectors and projects or mirrors vectors. Each SignedAngle takes its size
 * from Angle and its sign from a cross product, and ProjectOnPlane subtracts what Project returns.
 */
#include "engine/math/Vector.h"

namespace engine {

float Angle(const Vector2& from, const Vector2& to) {
    // atan2 of |cross| and dot stays accurate for tiny and near-straight angles.
    const float cross = from.x * to.y - from.y * to.x;
    return std::atan2(std::fabs(cross), glm::dot(from, to)) * kRad2Deg;
}

float Angle(const Vector3& from, const Vector3& to) {
    // Both arguments carry the factor |from| * |to|, which cancels, so the inputs need no
    // normalising.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRad2Deg;
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    const float cross = from.x * to.y - from.y * to.x;
    // Sign gives 1 for zero, so exactly opposite vectors yield 180 and not 0.
    return Angle(from, to) * Sign(cross);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = glm::dot(onNormal, onNormal);
    if (sqr < 1e-12f)
        return kVector3Zero;
    // Dividing by the squared length allows any length of onNormal: (3, 4, 0) onto (2, 0, 0) gives
    // 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

}  // namespace engine
