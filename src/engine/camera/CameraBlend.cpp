/*
 * Turns elapsed blend time into a mixing weight according to the blend's style.
 */
#include "engine/camera/CameraBlend.h"

#include "engine/math/Scalar.h"

namespace engine {

float CameraBlendDefinition::Weight(float elapsed) const {
    // Also keeps a zero `time` out of the division below.
    if (IsCut())
        return 1.0f;
    const float t = Clamp01(elapsed / time);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1.0f;
        case CameraBlendStyle::EaseInOut:
            // Smoothstep: t = 0.25 gives 0.0625 * 2.5 = 0.15625.
            return t * t * (3.0f - 2.0f * t);
        case CameraBlendStyle::EaseIn:
            return t * t;
        case CameraBlendStyle::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case CameraBlendStyle::Linear:
            return t;
    }
    return t;
}

}  // namespace engine
