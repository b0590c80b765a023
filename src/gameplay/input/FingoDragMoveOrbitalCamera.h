#pragma once
// The horizontal finger drag of each frame, in screen pixels times
// `sensitivity`, for the puzzle camera. Nothing reads it yet; the smoothing
// fields are kept for the scene data and have no effect.

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/FingerFilter.h"
#include "engine/math/Types.h"

class FingoDragMoveOrbitalCamera : public engine::Component {
public:
    FingoDragMoveOrbitalCamera() = default;
    FingoDragMoveOrbitalCamera(const FingoDragMoveOrbitalCamera&) = default;

    float Value() const { return value_; }

    engine::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(engine::Camera* camera) { _camera = camera; }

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

private:
    float value_ = 0.0f;
};
