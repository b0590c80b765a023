#pragma once
// What a ray or box cast reports about one collider it met.

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsFwd.h"

namespace engine {

class Transform;

struct RaycastHit {
    Vector3 point{0.0f, 0.0f, 0.0f};   // world point of the surface that was met
    Vector3 normal{0.0f, 0.0f, 0.0f};  // unit, out of that surface toward the caster
    float distance = 0.0f;             // along the cast from its start
    Ref<Collider> collider;            // reads null once the collider is destroyed
    Ref<Rigidbody> rigidbody;          // the collider's body, none for a static collider
    // The body's transform when the collider has a body, else the collider's own.
    Ref<Transform> transform;
    int triangleIndex = -1;  // the triangle of a triangle mesh, else -1
};

}  // namespace engine
