#pragma once
// Eases: how a tween's progress (0 to 1 in time) becomes progress in value.
// The standard shapes by name, a custom function, or an authored curve.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class AnimationCurve;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when it names no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back eases: how far they pull past the ends. Elastic eases: the amplitude.
inline constexpr float kDefaultOvershoot = 1.70158f;
// Elastic eases: the period as a share of the tween; 0 picks 0.3 (0.45 for InOut).
inline constexpr float kDefaultPeriod = 0.0f;

// The eased value of t in [0, 1]; 0 at 0 and 1 at 1 for every shape (Back and
// Elastic leave [0, 1] in between). t outside [0, 1] is clamped.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot,
                   float period = kDefaultPeriod);

// The ease of that exact name ("OutQuad"), or none.
std::optional<Ease> TryEaseFromName(std::string_view name);
// The ease of that name; an unknown name logs a warning and gives kDefaultEase.
Ease EaseFromName(std::string_view name);
// The name of an ease, as EaseFromName reads it.
std::string_view EaseName(Ease ease);

using EaseFunction = std::function<float(float)>;

// The ease a tween carries: a named shape, a function of t, or a curve sampled
// from time 0 to its last key's time. Copying shares the curve.
class EaseSpec {
  public:
    EaseSpec() = default;
    EaseSpec(Ease ease, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod)
        : ease_(ease), overshoot_(overshoot), period_(period) {}
    explicit EaseSpec(EaseFunction function);
    // A curve without keys or whose last key is not after 0 logs a warning and
    // gives the default ease.
    explicit EaseSpec(const AnimationCurve& curve);

    float Evaluate(float t) const;
    Ease ease() const { return ease_; }
    bool IsNamed() const { return !function_ && !curve_; }

  private:
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    float period_ = kDefaultPeriod;
    EaseFunction function_;
    std::shared_ptr<const AnimationCurve> curve_;
    float curveLength_ = 1.0f;
};

}  // namespace engine
