/*
 * Shared behaviour of colliders: joining and leaving the World's physics, reporting changes to it,
 * and answering queries against this one collider. Setters store a value and then call
 * ShapeChanged, which reaches PhysicsWorld only while the collider has an entry there. The queries
 * build a temporary shape from the current transform, so they do not depend on that entry.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

// Ends in ShapeChanged, so a setter that updates the reach needs no separate notification.
void Collider::SetReach(float radius, const Vector3& center) {
    reachRadius_ = radius;
    reachOffset_ = Magnitude(center);
    ShapeChanged();
}

// Which component types are colliders, learnt once per type: a dynamic_cast
// on every component met would cost more than the rest of a query. A slot
// holds the last type met that hashes to it.
Collider* Collider::From(Component* component) {
    struct Known {
        const std::type_info* type = nullptr;
        bool collider = false;
    };
    static std::array<Known, 64> known;
    const std::type_info& type = typeid(*component);
    // Types whose type_info addresses differ by 1024 (64 slots of 16 bytes) share a slot and
    // replace each other; the pointer comparison below then relearns the answer instead of
    // returning the other type's. The component must not be null, since typeid would throw.
    Known& slot = known[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % known.size()];
    if (slot.type != &type) {
        slot.type = &type;
        slot.collider = dynamic_cast<Collider*>(component) != nullptr;
    }
    return slot.collider ? static_cast<Collider*>(component) : nullptr;
}

void Collider::ShapeChanged() {
    // The entry is -1 during construction, when setters already run through SetReach; the check
    // keeps them from asking for an object and world then.
    if (physicsEntry_ >= 0)
        gameObject().world().GetSystem<PhysicsWorld>().ColliderChanged(*this);
}

void Collider::SetIsTrigger(bool on) {
    isTrigger_ = on;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    // NaN and infinity are tested first because clamping would not remove a NaN; finite values are
    // then limited, so a bounciness of 1.5 is stored as 1.
    material_.friction =
        std::isfinite(material.friction) ? std::max(0.0f, material.friction) : 0.6f;
    material_.bounciness =
        std::isfinite(material.bounciness) ? std::clamp(material.bounciness, 0.0f, 1.0f) : 0.0f;
    ShapeChanged();
}

void Collider::OnEnable() {
    transform().Watch();
    gameObject().world().GetSystem<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    gameObject().world().GetSystem<PhysicsWorld>().RemoveCollider(*this);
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
    // The sphere is a point rounded by its radius. Comparing boxes first spares the exact test
    // when they are apart.
    const shapes::Convex query =
        shapes::MakePoint(shapes::ToVec(center), static_cast<double>(radius));
    shapes::Vec min(0.0);
    shapes::Vec max(0.0);
    query.Aabb(min, max);
    return shapes::AabbOverlap(min, max, shape.min, shape.max) &&
           shapes::OverlapAgainst(shape, query);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Written as a negated comparison so that a NaN distance is refused too.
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
    // The caller's hit is touched only once something was found; a miss leaves its old contents.
    hit = RaycastHit{};
    hit.point = shapes::ToVector3(found.point);
    hit.normal = shapes::ToVector3(found.normal);
    hit.distance = static_cast<float>(found.distance);
    hit.collider = const_cast<Collider*>(this);
    Rigidbody* body = attachedRigidbody();
    hit.rigidbody = body;
    // With a body above the collider, the transform reported is the body's, while hit.collider
    // still names the part struck.
    hit.transform = body != nullptr ? &body->transform() : &transform();
    hit.triangleIndex = triangle;
    return true;
}

}  // namespace engine
