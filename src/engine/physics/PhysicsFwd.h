/*
 * Names the physics types without defining them, enough for headers that only hold pointers or
 * references to them.
 */
#pragma once
// Forward header of engine/physics.

namespace engine {

class Collider;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class MeshCollider;
class Rigidbody;
class Physics;
class PhysicsWorld;
struct RaycastHit;
struct Collision;
struct PhysicMaterial;
struct LayerMask;
enum class QueryTriggerInteraction;
enum class ForceMode;

}  // namespace engine
