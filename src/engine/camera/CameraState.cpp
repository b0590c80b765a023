/*
 * Blends two camera states field by field with one weight, clamped first, so a weight outside 0..1
 * gives an end state and never overshoots.
 */
#include "engine/camera/CameraState.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace engine {

CameraState Lerp(const CameraState& a, const CameraState& b, float weight) {
    const float t = Clamp01(weight);
    CameraState out;
    out.position = Lerp(a.position, b.position, t);
    out.rotation = Slerp(a.rotation, b.rotation, t);
    out.lens.fieldOfView = Lerp(a.lens.fieldOfView, b.lens.fieldOfView, t);
    out.lens.nearClipPlane = Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, t);
    out.lens.farClipPlane = Lerp(a.lens.farClipPlane, b.lens.farClipPlane, t);
    // The shake blends apart from the pose, so the result's position stays free of it until
    // FinalPosition() adds it.
    out.positionCorrection = Lerp(a.positionCorrection, b.positionCorrection, t);
    out.rotationCorrection = Slerp(a.rotationCorrection, b.rotationCorrection, t);
    return out;
}

}  // namespace engine
