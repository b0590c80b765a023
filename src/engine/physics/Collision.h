#pragma once
// What OnCollisionEnter receives: the other side of a contact that has just
// begun. Each side gets its own record describing the other one.

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsFwd.h"

namespace engine {

class Object;
class Transform;

struct Collision {
    Ref<Collider> collider;    // the other side's collider
    Ref<Rigidbody> rigidbody;  // the other side's body; none for a static collider
    Ref<Object> gameObject;    // the other collider's object
    Ref<Transform> transform;  // the other collider's transform
    // The other side's velocity minus the receiver's, at the start of the contact.
    Vector3 relativeVelocity{0.0f, 0.0f, 0.0f};
    // A point of the contact, and the contact's normal from the second side
    // toward the first (see PhysicsWorld): from a static collider toward the
    // body, between two bodies from the later in scene order toward the earlier.
    Vector3 point{0.0f, 0.0f, 0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
};

}  // namespace engine
