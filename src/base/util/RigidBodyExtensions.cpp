/*
 * Damps a body's velocity by one fixed time step per call, so the total damping depends on how
 * often it is called.
 */
#include "base/util/RigidBodyExtensions.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Tavrel::Base::RigidBodyExtensions {

void ApplyDrag(engine::Rigidbody& body, const engine::Vector3& drag) {
    const float step = engine::Time::fixedDeltaTime();
    // With drag 2 and a step of 0.02, an axis keeps 0.96 of its speed.
    body.SetVelocity(body.velocity() * (engine::kVector3One - drag * step));
}

}  // namespace Tavrel::Base::RigidBodyExtensions
