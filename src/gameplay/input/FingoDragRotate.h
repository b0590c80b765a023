#pragma once
// Turns its own object about the up axis by the horizontal finger drag:
// `sensitivity` degrees per screen pixel. The smoothing fields only carry
// changes of the local position, which a turn never makes, so they have no
// effect.

#include "engine/math/Types.h"
#include "gameplay/input/FingoDragBase.h"

class FingoDragRotate : public FingoDragBase {
  public:
    FingoDragRotate() = default;
    FingoDragRotate(const FingoDragRotate&) = default;

    float Sensitivity() const { return sensitivity; }
    void SetSensitivity(float value) { sensitivity = value; }
    float Damping() const { return damping; }
    void SetDamping(float value) { damping = value; }
    float Inertia() const { return inertia; }
    void SetInertia(float value) { inertia = value; }

    float sensitivity = 1.0f;
    float damping = -1.0f;
    float inertia = 0.0f;
    engine::Vector3 remainingTranslation{0.0f, 0.0f, 0.0f};

  protected:
    void Update() override;
};
