#pragma once
// A virtual camera: a pose and a lens that the camera brain on the main
// camera shows while this is the live one (alone or in a blend). The live
// camera is the active one of highest priority; among equals, the one
// activated last. The pose comes from the camera's own transform, or from a
// Transposer on the same object (follow target plus offset); a look-at target
// turns it; an ImpulseListener on the same object adds the shakes. While
// shown, the computed pose is written back into the transform (the shake
// excepted).

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class VirtualCamera : public Component {
  public:
    VirtualCamera() = default;
    // A copy keeps the settings; it starts without a previous state.
    VirtualCamera(const VirtualCamera& other)
        : Component(other),
          priority(other.priority),
          lens(other.lens),
          follow(other.follow),
          lookAt(other.lookAt) {}

    int priority = 10;
    LensSettings lens;
    Ref<Transform> follow;  // read by the Transposer
    Ref<Transform> lookAt;  // none: keep the transform's rotation

    // The state computed by the last update (a default state before the first).
    const CameraState& State() const { return state_; }
    // False after InvalidatePreviousState until the next update: that update
    // places the camera where it belongs, without damping.
    bool PreviousStateIsValid() const { return previousStateValid_; }
    void InvalidatePreviousState() { previousStateValid_ = false; }

    // Computes this frame's state (the brain calls it for the cameras it
    // shows). deltaTime < 0 means no damping.
    void UpdateCameraState(const Vector3& worldUp, float deltaTime);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    CameraState state_;
    bool previousStateValid_ = false;
};

}  // namespace engine
