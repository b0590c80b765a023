#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

void Collider::SetReach(float radius, const Vector3& center) {
    reachRadius_ = radius;
    reachOffset_ = Magnitude(center);
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>(true);
}

Bounds Collider::bounds() const {
    shapes::ColliderShape shape;
    BuildShape(shape);
    if (shape.empty)
        return Bounds(transform().position(), kVector3Zero);
    return Bounds::FromMinMax(shapes::ToVector3(shape.min), shapes::ToVector3(shape.max));
}

bool Collider::OverlapsSphere(const Vector3& center, float radius) const {
    shapes::ColliderShape shape;
    BuildShape(shape);
    if (shape.empty)
        return false;
    const shapes::Convex query =
        shapes::MakePoint(shapes::ToVec(center), static_cast<double>(radius));
    shapes::Vec min(0.0);
    shapes::Vec max(0.0);
    query.Aabb(min, max);
    return shapes::AabbOverlap(min, max, shape.min, shape.max) &&
           shapes::OverlapAgainst(shape, query);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (SqrMagnitude(ray.Direction()) == 0.0f || !(maxDistance >= 0.0f))
        return false;
    shapes::ColliderShape shape;
    BuildShape(shape);
    shapes::CastHit found;
    int triangle = -1;
    if (!shapes::RayAgainst(shape, shapes::ToVec(ray.Origin()), shapes::ToVec(ray.Direction()),
                            static_cast<double>(maxDistance), found, triangle)) {
        return false;
    }
    hit = RaycastHit{};
    hit.point = shapes::ToVector3(found.point);
    hit.normal = shapes::ToVector3(found.normal);
    hit.distance = static_cast<float>(found.distance);
    hit.collider = const_cast<Collider*>(this);
    Rigidbody* body = attachedRigidbody();
    hit.rigidbody = body;
    hit.transform = body != nullptr ? &body->transform() : &transform();
    hit.triangleIndex = triangle;
    return true;
}

}  // namespace engine
