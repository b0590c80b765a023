#pragma once
// Turns its own object about the up axis by the horizontal finger drag:
// `sensitivity` degrees per screen pixel. The smoothing fields only carry
// changes of the local position, which a turn never makes, so they have no
// effect.

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/FingerFilter.h"
#include "engine/math/Types.h"

class FingoDragRotate : public engine::Component {
public:
    FingoDragRotate() = default;
    FingoDragRotate(const FingoDragRotate&) = default;

    engine::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    float Sensitivity() const { return sensitivity; }
    void SetSensitivity(float value) { sensitivity = value; }
    float Damping() const { return damping; }
    void SetDamping(float value) { damping = value; }
    float Inertia() const { return inertia; }
    void SetInertia(float value) { inertia = value; }

    void AddFinger(const engine::Finger& finger) { Use.AddFinger(finger); }
    void RemoveFinger(const engine::Finger& finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    engine::FingerFilter Use{true};
    engine::Ref<engine::Camera> _camera;
    float sensitivity = 1.0f;
    float damping = -1.0f;
    float inertia = 0.0f;
    engine::Vector3 remainingTranslation{0.0f, 0.0f, 0.0f};

protected:
    void Awake() override;
    void Update() override;
};
