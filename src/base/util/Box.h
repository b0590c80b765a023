#pragma once
// An oriented box in world space. In the game a box is a shared, changeable
// object: hand it around as std::shared_ptr<Box> (GetWorldBox makes one) and
// change it in place; the queries read it through a const reference.

#include "engine/math/Types.h"

namespace Tavrel::Base {

class Box {
  public:
    Box(const engine::Vector3& centerIn, const engine::Vector3& halfExtentsIn,
        const engine::Quaternion& orientation)
        : halfExtents(halfExtentsIn), center(centerIn), rotation(orientation) {}
    // Not turned: the identity rotation.
    Box(const engine::Vector3& centerIn, const engine::Vector3& halfExtentsIn)
        : Box(centerIn, halfExtentsIn, engine::kQuaternionIdentity) {}

    engine::Vector3 halfExtents;  // half the size along each of the box's own axes
    engine::Vector3 center;       // world position of the middle
    engine::Quaternion rotation;  // orientation in the world
};

}  // namespace Tavrel::Base
