#pragma once
// How the camera brain goes from one virtual camera to the next.

#include <string>

namespace engine {

enum class CameraBlendStyle {
    Cut,        // at once
    EaseInOut,  // slow start and stop
    EaseIn,     // slow start
    EaseOut,    // slow stop
    Linear,
};

struct CameraBlendDefinition {
    // Share of the way from the old camera to the new one after `elapsed` of
    // the blend's time: 0 at the start, 1 at the end and after it.
    float Weight(float elapsed) const;
    // A cut, or a blend that takes no time.
    bool IsCut() const { return style == CameraBlendStyle::Cut || time <= 0.0f; }

    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.0f;  // seconds
};

// A blend for one pair of cameras (by object name); an empty name stands for
// any camera.
struct CustomCameraBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
};

}  // namespace engine
