#pragma once
// A box collider's shape as a world Box.

#include <memory>

#include "base/util/Box.h"

namespace engine {
class BoxCollider;
}

namespace Tavrel::Base::BoxColliderExtensions {

// A new Box: centre = the transform applied to the collider's centre; half
// extents = size times the lossy scale times 0.5, axis by axis; rotation =
// the transform's world rotation. Read at the call, not kept up to date.
std::shared_ptr<Box> GetWorldBox(const engine::BoxCollider& collider);

}  // namespace Tavrel::Base::BoxColliderExtensions
