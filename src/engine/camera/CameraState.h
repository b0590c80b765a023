#pragma once
// What a virtual camera (or a blend of two) shows: a pose, a lens, and the
// shake on top of the pose that is never written back into its transform.

#include "engine/math/Types.h"

namespace engine {

struct LensSettings {
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    friend bool operator==(const LensSettings&, const LensSettings&) = default;
};

struct CameraState {
    // The pose with the shake applied.
    Vector3 FinalPosition() const { return position + positionCorrection; }
    Quaternion FinalRotation() const { return rotation * rotationCorrection; }

    Vector3 position{0.0f, 0.0f, 0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    LensSettings lens;
    Vector3 positionCorrection{0.0f, 0.0f, 0.0f};
    Quaternion rotationCorrection{1.0f, 0.0f, 0.0f, 0.0f};
};

// From a (weight 0) to b (weight 1): positions and lenses straight, rotations
// the short way round.
CameraState Lerp(const CameraState& a, const CameraState& b, float weight);

}  // namespace engine
