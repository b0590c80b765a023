#pragma once
// The physics queries and settings of the current World.
//
// Who takes part: colliders that are enabled, on objects active in the
// hierarchy (templates never), whose object's layer is in the mask. Triggers
// take part when the query's QueryTriggerInteraction says so (UseGlobal reads
// queriesHitTriggers, true by default). Every query reads the transforms as
// they are at the call; nothing waits for a frame or physics step.
//
// Touching counts as overlapping: shapes within 1e-5 units of each other
// meet. The overlap tests are exact for every pair of shapes (separating
// axes for boxes against boxes and triangles, nearest-point distance for the
// rest).
//
// Order of results, fixed:
// - overlaps: scene order of the collider's object (roots in their order,
//   depth first, as World::AllSceneObjects), then the order of the
//   collider among its object's components;
// - casts: by distance, ties in the overlap order. A caster reports at most one
//   hit per collider (its nearest).
// The NonAlloc forms write the first results of that order and never more
// than the caller's buffer holds; they return the number written. Pointers in
// an overlap buffer are valid until the collider is destroyed; read them in
// the calling frame.
//
// Rays: the direction need not be unit; a zero direction or a negative
// maxDistance meets nothing. A ray that starts inside a convex shape does not
// hit it (only surfaces seen from outside are met); triangle meshes are met
// from both sides.
//
// Box casts: a collider the box already overlaps at its start is reported
// with distance 0, the point at the box's centre and the normal against the
// cast direction.

#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

enum class QueryTriggerInteraction {
    UseGlobal = 0,  // Physics::queriesHitTriggers() decides
    Ignore = 1,     // triggers are never reported
    Collide = 2,    // triggers are reported like any collider
};

class Physics {
  public:
    Physics() = delete;

    // --- settings of the current World
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    // Acceleration of bodies that use gravity, units per second squared.
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Bodies on these two layers never start a collision with each other.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // --- rays
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                               std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    // --- oriented boxes (halfExtents: half the size along the box's axes)
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = kQuaternionIdentity, int layerMask = kAllLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                  std::span<Collider*> results,
                                  const Quaternion& orientation = kQuaternionIdentity,
                                  int layerMask = kAllLayers,
                                  QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = kQuaternionIdentity,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    // The box swept from `center` along `direction` up to maxDistance.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hitInfo, const Quaternion& orientation = kQuaternionIdentity,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> BoxCastAll(
        const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
        const Quaternion& orientation = kQuaternionIdentity, float maxDistance = kInfinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                               const Vector3& direction, std::span<RaycastHit> results,
                               const Quaternion& orientation = kQuaternionIdentity,
                               float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    // --- spheres and capsules (a capsule: the segment start..end, rounded by radius)
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(
        const Vector3& position, float radius, std::span<Collider*> results,
        int layerMask = kAllLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius,
                            int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(
        const Vector3& start, const Vector3& end, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int OverlapCapsuleNonAlloc(
        const Vector3& start, const Vector3& end, float radius, std::span<Collider*> results,
        int layerMask = kAllLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool CheckCapsule(const Vector3& start, const Vector3& end, float radius,
                             int layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
