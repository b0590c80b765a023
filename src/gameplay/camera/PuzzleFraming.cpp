#include "gameplay/camera/PuzzleFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Vector.h"

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float HorizontalLength(const engine::Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }
}  // namespace

PuzzleFrame PuzzleFrameOf(const engine::Bounds& designBounds) {
    PuzzleFrame frame;
    frame.extent =
        std::max(HorizontalLength(designBounds.Min()), HorizontalLength(designBounds.Max()));
    frame.height = designBounds.Size().y;
    return frame;
}

float PuzzleFieldOfView(const engine::AnimationCurve& boxExtentToFov,
                        const engine::AnimationCurve& boxHeightToFov, float boxVerticalExtent,
                        float boxHeight, float aspect) {
    const float referenceFov = boxExtentToFov.Evaluate(boxVerticalExtent) * kDegToRad;
    const float horizontal = 2.0f * std::atan(std::tan(referenceFov / 2.0f) * kPuzzleReferenceAspect);
    const float byExtent = 2.0f * std::atan(std::tan(horizontal / 2.0f) / aspect) * kRadToDeg;
    const float byHeight = boxHeightToFov.Evaluate(boxHeight);
    return std::max(byExtent, byHeight);
}

float CurrentScreenAspect() {
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) return kPuzzleReferenceAspect;
    const engine::ScreenSize& screen = world->screen();
    if (screen.width <= 0 || screen.height <= 0) return kPuzzleReferenceAspect;
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}
