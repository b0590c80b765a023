/*
 * Turns the box's local centre and size into a world-space shape, and gives the base class a new
 * reach whenever either is set.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

void BoxCollider::BuildShape(shapes::ColliderShape& out) const {
    out.Reset();
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    const std::array<shapes::Vec, 3> axes = {shapes::ToVec(rotation * kVector3Right),
                                             shapes::ToVec(rotation * kVector3Up),
                                             shapes::ToVec(rotation * kVector3Forward)};
    const Vector3 half = size_ * t.lossyScale() * 0.5f;
    out.convex =
        shapes::MakeBox(shapes::ToVec(t.TransformPoint(center_)), axes, shapes::ToVec(half));
    out.ComputeAabb();
}

void BoxCollider::UpdateReach() {
    // Half the diagonal reaches from the centre to the corners: a size of 1, 1, 1 gives about
    // 0.866, before any scale.
    SetReach(Magnitude(size_) * 0.5f, center_);
}

}  // namespace engine
