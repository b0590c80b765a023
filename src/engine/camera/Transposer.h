#pragma once
// The follow part of a virtual camera: the camera stands at its follow
// target plus `followOffset`, the offset read in the frame the binding mode
// names, with optional damping per world axis.

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class Transform;

class Transposer : public Component {
  public:
    enum class BindingMode {
        WorldSpace,               // the offset in world axes
        LockToTargetWithWorldUp,  // turned with the target's heading only
        LockToTarget,             // turned with the target's full rotation
    };

    Transposer() = default;
    Transposer(const Transposer&) = default;

    // Where the camera belongs for the target, undamped.
    Vector3 DesiredPosition(const Transform& target, const Vector3& worldUp) const;
    // From `current` toward the desired position by this frame's damping;
    // deltaTime < 0 goes all the way.
    Vector3 Step(const Transform& target, const Vector3& current, const Vector3& worldUp,
                 float deltaTime) const;

    BindingMode bindingMode = BindingMode::WorldSpace;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    // Seconds to close 99% of the gap on each world axis; 0 follows at once.
    Vector3 damping{0.0f, 0.0f, 0.0f};
};

}  // namespace engine
