#pragma once
// The physics box queries on a Box or straight on a box collider (turned into
// its world box first, see GetWorldBox). Each forwards to the Physics query of
// the same name with the box's centre, half extents and rotation, so results,
// their order and the buffer rules are those of engine::Physics.
//
// Defaults: maxDistance endless; layer mask every layer but Ignore_Raycast
// for the casts and CheckBox, every layer for OverlapBox and
// OverlapBoxNonAlloc; triggers as the global setting says.

#include <span>
#include <vector>

#include "base/util/Box.h"
#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace Tavrel::Base::PhysicsHelper {

using engine::QueryTriggerInteraction;

// Whether the box swept along direction meets something; hitInfo the first hit.
bool BoxCast(const Box& box, const engine::Vector3& direction, engine::RaycastHit& hitInfo,
             float maxDistance = engine::kInfinity, int layerMask = engine::kDefaultRaycastLayers,
             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
bool BoxCast(const engine::BoxCollider& collider, const engine::Vector3& direction,
             engine::RaycastHit& hitInfo, float maxDistance = engine::kInfinity,
             int layerMask = engine::kDefaultRaycastLayers,
             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

// Every hit of the sweep, nearest first.
std::vector<engine::RaycastHit> BoxCastAll(
    const Box& box, const engine::Vector3& direction, float maxDistance = engine::kInfinity,
    int layerMask = engine::kDefaultRaycastLayers,
    QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
std::vector<engine::RaycastHit> BoxCastAll(
    const engine::BoxCollider& collider, const engine::Vector3& direction,
    float maxDistance = engine::kInfinity, int layerMask = engine::kDefaultRaycastLayers,
    QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

// The number of hits written into `results`, never more than it holds.
int BoxCastNonAlloc(const Box& box, const engine::Vector3& direction,
                    std::span<engine::RaycastHit> results, float maxDistance = engine::kInfinity,
                    int layerMask = engine::kDefaultRaycastLayers,
                    QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
int BoxCastNonAlloc(const engine::BoxCollider& collider, const engine::Vector3& direction,
                    std::span<engine::RaycastHit> results, float maxDistance = engine::kInfinity,
                    int layerMask = engine::kDefaultRaycastLayers,
                    QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

// Whether anything overlaps the box.
bool CheckBox(const Box& box, int layermask = engine::kDefaultRaycastLayers,
              QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
bool CheckBox(const engine::BoxCollider& collider, int layermask = engine::kDefaultRaycastLayers,
              QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

// The overlapping colliders, in the physics' overlap order.
std::vector<engine::Collider*> OverlapBox(
    const Box& box, int layerMask = engine::kAllLayers,
    QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
std::vector<engine::Collider*> OverlapBox(
    const engine::BoxCollider& collider, int layerMask = engine::kAllLayers,
    QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

// The number of colliders written into `results`, never more than it holds.
int OverlapBoxNonAlloc(const Box& box, std::span<engine::Collider*> results,
                       int layerMask = engine::kAllLayers,
                       QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
int OverlapBoxNonAlloc(const engine::BoxCollider& collider, std::span<engine::Collider*> results,
                       int layerMask = engine::kAllLayers,
                       QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

}  // namespace Tavrel::Base::PhysicsHelper
