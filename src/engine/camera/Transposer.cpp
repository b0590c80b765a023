/*
 * Finds where a following camera belongs and moves it there by exponential decay, each world axis
 * on its own. No motion is remembered here: the caller passes the last position in as `current`.
 */
#include "engine/camera/Transposer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

namespace {
// ln(100): after `damping` seconds 1% of the gap is left.
constexpr float kDampingRate = 4.6051702f;

float Damp(float current, float desired, float damping, float deltaTime) {
    if (deltaTime < 0.0f || damping <= 0.0f)
        return desired;
    // Decay makes the result independent of the frame rate for a still target: with damping 1, one
    // step of 1 s keeps 0.01 of the gap, and two of 0.5 s keep 0.1 * 0.1.
    const float keep = std::exp(-kDampingRate * deltaTime / damping);
    return desired + (current - desired) * keep;
}
}  // namespace

Vector3 Transposer::DesiredPosition(const Transform& target, const Vector3& worldUp) const {
    Vector3 offset = followOffset;
    switch (bindingMode) {
        case BindingMode::WorldSpace:
            break;
        case BindingMode::LockToTargetWithWorldUp: {
            const Vector3 heading = ProjectOnPlane(target.forward(), worldUp);
            // A target facing straight along worldUp has no heading, so the offset then stays in
            // world axes.
            if (SqrMagnitude(heading) > 1e-10f)
                offset = Rotate(LookRotation(heading, worldUp), offset);
            break;
        }
        case BindingMode::LockToTarget:
            offset = Rotate(target.rotation(), offset);
            break;
    }
    return target.position() + offset;
}

Vector3 Transposer::Step(const Transform& target, const Vector3& current, const Vector3& worldUp,
                         float deltaTime) const {
    const Vector3 desired = DesiredPosition(target, worldUp);
    return Vector3{Damp(current.x, desired.x, damping.x, deltaTime),
                   Damp(current.y, desired.y, damping.y, deltaTime),
                   Damp(current.z, desired.z, damping.z, deltaTime)};
}

}  // namespace engine
