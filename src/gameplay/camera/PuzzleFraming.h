#pragma once
// How the puzzle camera frames a box: a field of view that keeps the box's
// extent at the same horizontal view on every screen (the extent curve is
// authored for a portrait screen of aspect 0.8), never less than what the
// box's height asks, and the camera's target raised by the box's height.

#include "data/tuning/TuningRecords.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/Bounds.h"

class CameraSystem;

namespace engine {
class Transform;
}

// The camera that frames the current box.
inline constexpr const char* kPuzzleCamName = "PuzzleCam";
// The screen aspect (width / height) the extent curve is authored for.
inline constexpr float kPuzzleReferenceAspect = 0.8f;

struct PuzzleFrame {
    float extent = 0.0f;  // the larger horizontal (x, z) reach of the bounds' corners
    float height = 0.0f;  // the bounds' size along y
};

// What framing looks at in a box's design bounds.
PuzzleFrame PuzzleFrameOf(const engine::Bounds& designBounds);

// Vertical field of view in degrees for a screen of `aspect` (width / height).
float PuzzleFieldOfView(const engine::AnimationCurve& boxExtentToFov,
                        const engine::AnimationCurve& boxHeightToFov, float boxVerticalExtent,
                        float boxHeight, float aspect);

float PuzzleFieldOfView(const CameraVars& vars, float boxVerticalExtent, float boxHeight,
                        float aspect);

// The aspect of the current World's screen (0.8 without one).
float CurrentScreenAspect();

// Sets the lens of "PuzzleCam" for the box on the current screen. Without
// that camera: a warning, nothing changes.
void ApplyPuzzleFov(CameraSystem& cameras, const CameraVars& vars, float boxVerticalExtent,
                    float boxHeight);

// Frames a box by its design bounds: the lens, the camera's target raised to
// the height's follow offset (when there is a target), and a blend to
// "PuzzleCam".
void FramePuzzle(CameraSystem& cameras, const CameraVars& vars, const engine::Bounds& designBounds,
                 engine::Transform* puzzleCamTarget);
