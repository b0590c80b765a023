/*
 * Turns a box's design bounds into a lens and a target position for the puzzle camera. The bounds
 * are reduced to extent and height; the extent passes through a curve and an aspect correction,
 * the height through a second curve, and the wider angle wins. Lens and target are set before the
 * blend starts, so the camera is already set up when it takes over.
 */
#include "gameplay/camera/PuzzleFraming.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "gameplay/camera/CameraSystem.h"

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float HorizontalLength(const engine::Vector3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}
}  // namespace

PuzzleFrame PuzzleFrameOf(const engine::Bounds& designBounds) {
    PuzzleFrame frame;
    // The reach is measured from the origin, not from the bounds' centre: corners (-3, 0, -4) and
    // (1, 2, 1) reach 5 and about 1.41, so the extent is 5.
    frame.extent =
        std::max(HorizontalLength(designBounds.Min()), HorizontalLength(designBounds.Max()));
    frame.height = designBounds.Size().y;
    return frame;
}

float PuzzleFieldOfView(const engine::AnimationCurve& boxExtentToFov,
                        const engine::AnimationCurve& boxHeightToFov, float boxVerticalExtent,
                        float boxHeight, float aspect) {
    // The curve's angle is vertical and in degrees. Multiplying the half-angle tangent by the
    // reference aspect makes it horizontal, and dividing by the real aspect makes it vertical
    // again. A curve value of 40 has a half tangent of 0.364, times 0.8 is 0.291; on a screen of
    // aspect 0.5 that becomes 0.582, about 60.4 degrees.
    const float referenceFov = boxExtentToFov.Evaluate(boxVerticalExtent) * kDegToRad;
    const float horizontal =
        2.0f * std::atan(std::tan(referenceFov / 2.0f) * kPuzzleReferenceAspect);
    const float byExtent = 2.0f * std::atan(std::tan(horizontal / 2.0f) / aspect) * kRadToDeg;
    const float byHeight = boxHeightToFov.Evaluate(boxHeight);
    return std::max(byExtent, byHeight);
}

float CurrentScreenAspect() {
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr)
        return kPuzzleReferenceAspect;
    const engine::ScreenSize& screen = world->screen();
    // PuzzleFieldOfView divides by the aspect, so a screen without a size must not yield 0 here.
    if (screen.width <= 0 || screen.height <= 0)
        return kPuzzleReferenceAspect;
    // Integer division would turn 1080 by 1920 into 0 instead of 0.5625.
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

float PuzzleFieldOfView(const CameraVars& vars, float boxVerticalExtent, float boxHeight,
                        float aspect) {
    return PuzzleFieldOfView(vars.boxExtentToFov, vars.boxHeightToFov, boxVerticalExtent, boxHeight,
                             aspect);
}

void ApplyPuzzleFov(CameraSystem& cameras, const CameraVars& vars, float boxVerticalExtent,
                    float boxHeight) {
    engine::VirtualCamera* camera = cameras.GetCamera(kPuzzleCamName);
    if (camera == nullptr) {
        engine::Log::Warning(std::string("No camera named ") + kPuzzleCamName +
                             " to frame the box; add it to the CameraSystem's cameras");
        return;
    }
    // The aspect is read once here; after a change of screen size this has to be called again.
    camera->lens.fieldOfView =
        PuzzleFieldOfView(vars, boxVerticalExtent, boxHeight, CurrentScreenAspect());
}

void FramePuzzle(CameraSystem& cameras, const CameraVars& vars, const engine::Bounds& designBounds,
                 engine::Transform* puzzleCamTarget) {
    const PuzzleFrame frame = PuzzleFrameOf(designBounds);
    ApplyPuzzleFov(cameras, vars, frame.extent, frame.height);
    if (puzzleCamTarget != nullptr) {
        // The target sits on the vertical axis through the origin, the same axis the extent is
        // measured from.
        puzzleCamTarget->SetPosition(
            {0.0f, vars.boxHeightToFollowOffset.Evaluate(frame.height), 0.0f});
    }
    cameras.BlendTo(kPuzzleCamName);
}
