#pragma once
// Base of every collider: a shape on an object that the physics queries and
// the rigid bodies see. A collider takes part while it is enabled and its
// object is active in the hierarchy; it joins its World's physics when it is
// enabled and leaves when disabled. The physics follows its transform through
// the transform's change tracking, and its shape through the setters.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicMaterial.h"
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
    void SetIsTrigger(bool on);

    // Friction (0 = ice) and bounciness (0 = none, 1 = keeps all its speed)
    // of contacts between rigid bodies and this collider; two colliders meet
    // with the mean friction and the larger bounciness.
    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);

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

    // The component as a collider, or null; cheaper than a dynamic_cast for
    // the many components that are not (engine use).
    static Collider* From(Component* component);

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
    // A copy is a new collider: it joins the physics on its own.
    Collider(const Collider& other)
        : Component(other),
          isTrigger_(other.isTrigger_),
          material_(other.material_),
          reachRadius_(other.reachRadius_),
          reachOffset_(other.reachOffset_) {}
    // Kept up to date by every setter that changes the shape.
    void SetReach(float radius, const Vector3& center);
    // Tells the physics that the shape changed (setters that change it call it).
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class BulletScene;

    bool isTrigger_ = false;
    PhysicMaterial material_;
    int physicsEntry_ = -1;  // the physics' record of this collider while enabled
    float reachRadius_ = -1.0f;
    float reachOffset_ = 0.0f;
};

}  // namespace engine
