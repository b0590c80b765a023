#pragma once
// The horizontal finger drag of each frame, in screen pixels times
// `sensitivity`, for the puzzle camera. Nothing reads it yet; the smoothing
// fields are kept for the scene data and have no effect.

#include "engine/math/Types.h"
#include "gameplay/input/FingoDragBase.h"

class FingoDragMoveOrbitalCamera : public FingoDragBase {
  public:
    FingoDragMoveOrbitalCamera() = default;
    FingoDragMoveOrbitalCamera(const FingoDragMoveOrbitalCamera&) = default;

    float Value() const { return value_; }

    float sensitivity = 1.0f;
    float damping = -1.0f;
    float inertia = 0.0f;
    engine::Vector3 remainingTranslation{0.0f, 0.0f, 0.0f};

  protected:
    void Update() override;

  private:
    float value_ = 0.0f;
};
