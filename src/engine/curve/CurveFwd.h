#pragma once
// Forward header of engine/curve.

namespace engine {

struct Keyframe;
class AnimationCurve;
struct GradientColorKey;
struct GradientAlphaKey;
class Gradient;

}  // namespace engine
