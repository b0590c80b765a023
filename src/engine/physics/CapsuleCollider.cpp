/*
 * Turns a capsule's local settings and its transform into the world-space segment and radius that
 * the queries test. Setters that alter its size or centre refresh the reach, which also reports
 * the change; BuildShape reads the transform afresh on each call.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("Capsule of '" + name() + "': direction " + std::to_string(axis) +
                   " is not an axis (0 = X, 1 = Y, 2 = Z); it stays " + std::to_string(direction_));
        return;
    }
    direction_ = axis;
    // The reach takes the larger of radius and half height whatever the axis, so only the
    // notification is needed here.
    ShapeChanged();
}

void CapsuleCollider::GetWorldSegment(Vector3& point0, Vector3& point1, float& worldRadius) const {
    const Transform& t = transform();
    const Vector3 s = glm::abs(t.lossyScale());
    const int a = direction_;
    const auto axis = static_cast<glm::length_t>(a);
    const auto other1 = static_cast<glm::length_t>((a + 1) % 3);
    const auto other2 = static_cast<glm::length_t>((a + 2) % 3);
    worldRadius = std::fabs(radius_) * std::max(s[other1], s[other2]);
    // With radius 0.5, height 2, direction 1 and scale (3, 1, 1), the radius becomes 1.5 and 1 -
    // 1.5 clamps to 0: both ends coincide, leaving a sphere.
    const float halfSegment = std::max(0.0f, std::fabs(height_) * s[axis] * 0.5f - worldRadius);
    Vector3 local(0.0f);
    local[axis] = 1.0f;
    // Scale is already inside halfSegment, so the axis is only rotated.
    const Vector3 along = t.rotation() * local * halfSegment;
    const Vector3 middle = t.TransformPoint(center_);
    point0 = middle - along;
    point1 = middle + along;
}

void CapsuleCollider::UpdateReach() {
    SetReach(std::max(std::fabs(radius_), std::fabs(height_) * 0.5f), center_);
}

void CapsuleCollider::BuildShape(shapes::ColliderShape& out) const {
    out.Reset();
    Vector3 p0(0.0f);
    Vector3 p1(0.0f);
    float r = 0.0f;
    GetWorldSegment(p0, p1, r);
    out.convex = shapes::MakeSegment(shapes::ToVec(p0), shapes::ToVec(p1), r);
    out.ComputeAabb();
}

}  // namespace engine
