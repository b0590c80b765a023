/*
 * Gives the physics a sphere as a single point with a radius, placed in world space by the
 * object's transform.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

void SphereCollider::BuildShape(shapes::ColliderShape& out) const {
    out.Reset();
    const Transform& t = transform();
    const Vector3 s = glm::abs(t.lossyScale());
    // Negative radii and mirrored scales count by size: radius -0.5 under scale (1, -4, 2) gives
    // 2.
    const float r = std::fabs(radius_) * std::max({s.x, s.y, s.z});
    out.convex = shapes::MakePoint(shapes::ToVec(t.TransformPoint(center_)), r);
    out.ComputeAabb();
}

void SphereCollider::UpdateReach() {
    SetReach(std::fabs(radius_), center_);
}

}  // namespace engine
