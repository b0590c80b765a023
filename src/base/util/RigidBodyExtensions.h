#pragma once
// Drag applied by hand, axis by axis.

#include "engine/math/Types.h"

namespace engine {
class Rigidbody;
}

namespace Tavrel::Base::RigidBodyExtensions {

// Velocity times (1 - drag * fixed time step) on each axis; a drag above
// 1 / step reverses that axis, as the formula says.
void ApplyDrag(engine::Rigidbody& body, const engine::Vector3& drag);

}  // namespace Tavrel::Base::RigidBodyExtensions
