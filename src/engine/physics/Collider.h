#pragma once
// Base of every collider: a shape on an object that the physics queries and
// the rigid bodies see. A collider takes part while it is enabled and its
// object is active in the hierarchy; its shape always follows the current
// transforms (nothing is cached between queries).

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsFwd.h"

namespace engine {

namespace shapes {
struct ColliderShape;
}

class Collider : public Component {
  public:
    ~Collider() override = default;

    // A trigger is seen by queries only when they hit triggers (see Physics);
    // it never starts a collision.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { isTrigger_ = on; }

    // The nearest body on this object or above it; null for a static collider.
    Rigidbody* attachedRigidbody() const;

    // World axis-aligned box around the shape now; an empty box at the object's
    // position when the shape has no volume.
    Bounds bounds() const;

    // This collider alone: the nearest hit of the ray within maxDistance, by the
    // same rules as Physics::Raycast, whatever the layer or trigger state.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // This collider alone: whether the sphere touches it, by the same rules as
    // Physics::OverlapSphere, whatever the layer or trigger state.
    bool OverlapsSphere(const Vector3& center, float radius) const;

    // The shape in world space from the current transforms (engine use).
    virtual void BuildShape(shapes::ColliderShape& out) const = 0;

    // A sphere holding the shape under a unit scale, for the queries' quick
    // rejection (engine use): its radius around the centre, and the distance
    // of the centre from the object's origin. A negative radius: unknown, the
    // collider is always tested in full.
    float reachRadius() const { return reachRadius_; }
    float reachOffset() const { return reachOffset_; }

  protected:
    Collider() = default;
    Collider(const Collider&) = default;
    // Kept up to date by every setter that changes the shape.
    void SetReach(float radius, const Vector3& center);

  private:
    bool isTrigger_ = false;
    float reachRadius_ = -1.0f;
    float reachOffset_ = 0.0f;
};

}  // namespace engine
