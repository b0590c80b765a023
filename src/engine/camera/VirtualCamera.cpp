/*
 * Computes a camera's state in a fixed order: follow position, then aim, then shake. The pose goes
 * into both the transform and the stored state, and that state is where damping starts at the next
 * update. Enabling and disabling only enter the camera in the registry or take it out.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/ImpulseListener.h"
#include "engine/camera/Transposer.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

void VirtualCamera::UpdateCameraState(const Vector3& worldUp, float deltaTime) {
    // Without a valid previous state there is nothing to damp from, and a negative time makes the
    // Transposer jump to its goal.
    const float dt = previousStateValid_ ? deltaTime : -1.0f;
    Transform& own = transform();
    Vector3 position = own.position();
    Quaternion rotation = own.rotation();

    const Transposer* body = GetComponent<Transposer>();
    const Transform* target = follow.Get();
    if (body != nullptr && body->enabled() && target != nullptr) {
        const Vector3 from = previousStateValid_ ? state_.position : position;
        position = body->Step(*target, from, worldUp, dt);
    }
    if (const Transform* aim = lookAt.Get()) {
        // Aims from the damped position, so the target stays centred while the camera lags behind.
        const Vector3 direction = aim->position() - position;
        if (SqrMagnitude(direction) > 1e-10f)
            rotation = LookRotation(direction, worldUp);
    }
    own.SetPositionAndRotation(position, rotation);

    state_.position = position;
    state_.rotation = rotation;
    state_.lens = lens;
    state_.positionCorrection = Vector3{0.0f, 0.0f, 0.0f};
    state_.rotationCorrection = Quaternion{1.0f, 0.0f, 0.0f, 0.0f};
    if (const ImpulseListener* listener = GetComponent<ImpulseListener>();
        listener != nullptr && listener->enabled()) {
        // Set after the transform is written: a camera without a Transposer reads its position
        // back next time, and the shake would pile up.
        state_.positionCorrection = listener->Displacement(position);
    }
    previousStateValid_ = true;
}

void VirtualCamera::OnEnable() {
    gameObject().world().GetSystem<VirtualCameraRegistry>().Add(*this);
}

void VirtualCamera::OnDisable() {
    gameObject().world().GetSystem<VirtualCameraRegistry>().Remove(*this);
}

}  // namespace engine
