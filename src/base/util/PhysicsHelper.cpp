/*
 * Runs box queries through engine::Physics in pairs of overloads. The Box form unpacks centre,
 * half extents and rotation into the engine call; the collider form gets a Box from GetWorldBox
 * and hands it to the Box form. No world box is kept between calls, so each collider query asks
 * for it anew. The collider must be one for which GetWorldBox yields a box, since its result is
 * dereferenced directly.
 */
#include "base/util/PhysicsHelper.h"

#include "base/util/BoxColliderExtensions.h"
#include "engine/physics/BoxCollider.h"

namespace Tavrel::Base::PhysicsHelper {

using BoxColliderExtensions::GetWorldBox;
using engine::Physics;

bool BoxCast(const Box& box, const engine::Vector3& direction, engine::RaycastHit& hitInfo,
             float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    // The engine takes hitInfo between direction and rotation, unlike BoxCastAll, where rotation
    // follows direction at once.
    return Physics::BoxCast(box.center, box.halfExtents, direction, hitInfo, box.rotation,
                            maxDistance, layerMask, qti);
}

bool BoxCast(const engine::BoxCollider& collider, const engine::Vector3& direction,
             engine::RaycastHit& hitInfo, float maxDistance, int layerMask,
             QueryTriggerInteraction qti) {
    // The dereferenced value is a Box, so this picks the Box overload and doesn't call itself.
    return BoxCast(*GetWorldBox(collider), direction, hitInfo, maxDistance, layerMask, qti);
}

// maxDistance comes before layerMask and an int converts silently to float, so a mask given
// without a distance would be taken as the distance.
std::vector<engine::RaycastHit> BoxCastAll(const Box& box, const engine::Vector3& direction,
                                           float maxDistance, int layerMask,
                                           QueryTriggerInteraction qti) {
    return Physics::BoxCastAll(box.center, box.halfExtents, direction, box.rotation, maxDistance,
                               layerMask, qti);
}

std::vector<engine::RaycastHit> BoxCastAll(const engine::BoxCollider& collider,
                                           const engine::Vector3& direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction qti) {
    return BoxCastAll(*GetWorldBox(collider), direction, maxDistance, layerMask, qti);
}

// Writes into the caller's buffer instead of returning a new vector, which suits queries repeated
// often. Read only as many entries of results as the returned count, since that is how many this
// query wrote.
int BoxCastNonAlloc(const Box& box, const engine::Vector3& direction,
                    std::span<engine::RaycastHit> results, float maxDistance, int layerMask,
                    QueryTriggerInteraction qti) {
    return Physics::BoxCastNonAlloc(box.center, box.halfExtents, direction, results, box.rotation,
                                    maxDistance, layerMask, qti);
}

int BoxCastNonAlloc(const engine::BoxCollider& collider, const engine::Vector3& direction,
                    std::span<engine::RaycastHit> results, float maxDistance, int layerMask,
                    QueryTriggerInteraction qti) {
    return BoxCastNonAlloc(*GetWorldBox(collider), direction, results, maxDistance, layerMask, qti);
}

// layermask holds bits, not an index. A Layer converts to int as its index, so pass its Mask():
// Layers::BoxSide itself is 10, binary 1010, which would select layers 1 and 3 instead of layer
// 10.
bool CheckBox(const Box& box, int layermask, QueryTriggerInteraction qti) {
    return Physics::CheckBox(box.center, box.halfExtents, box.rotation, layermask, qti);
}

bool CheckBox(const engine::BoxCollider& collider, int layermask, QueryTriggerInteraction qti) {
    return CheckBox(*GetWorldBox(collider), layermask, qti);
}

// The caller owns the vector but not the colliders; its raw pointers are good only while those
// colliders exist.
std::vector<engine::Collider*> OverlapBox(const Box& box, int layerMask,
                                          QueryTriggerInteraction qti) {
    return Physics::OverlapBox(box.center, box.halfExtents, box.rotation, layerMask, qti);
}

std::vector<engine::Collider*> OverlapBox(const engine::BoxCollider& collider, int layerMask,
                                          QueryTriggerInteraction qti) {
    // Only the box and the filters are passed on, so the query can't tell which collider it came
    // from and can't leave that one out by itself.
    return OverlapBox(*GetWorldBox(collider), layerMask, qti);
}

int OverlapBoxNonAlloc(const Box& box, std::span<engine::Collider*> results, int layerMask,
                       QueryTriggerInteraction qti) {
    // The buffer goes before the rotation here, while OverlapBox passes the rotation right after
    // the half extents.
    return Physics::OverlapBoxNonAlloc(box.center, box.halfExtents, results, box.rotation,
                                       layerMask, qti);
}

int OverlapBoxNonAlloc(const engine::BoxCollider& collider, std::span<engine::Collider*> results,
                       int layerMask, QueryTriggerInteraction qti) {
    return OverlapBoxNonAlloc(*GetWorldBox(collider), results, layerMask, qti);
}

}  // namespace Tavrel::Base::PhysicsHelper
