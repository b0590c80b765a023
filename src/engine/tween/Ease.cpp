/*
 * Turns tween progress into an eased value. An EaseSpec holds a function, a curve or a named ease,
 * and Evaluate tries them in that order; named eases go to EvaluateEase, which pins both ends and
 * then picks a formula, with helpers for the bounce and elastic shapes. One table pairs eases with
 * names and serves lookups in both directions. Bad input such as an unknown name, an empty
 * function or a curve without length is logged and replaced by a named ease instead of failing.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/curve/AnimationCurve.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPiF = 3.14159265358979323846f;
constexpr float kTwoPi = 6.28318530717958647692f;

// Four parabolas with shrinking dips that each meet the next at 1, because k equals d squared. For
// t = 0.5 the second applies: t becomes about -0.045 and the result is 0.0156 + 0.75, about 0.766.
// Changing k, d or an offset alone breaks the joins.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Plays OutBounce backwards and upside down, so the small bounces come first.
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// The phase shift of the elastic wave for an amplitude; amplitudes below 1
// cannot reach the ends and are raised to 1.
void ElasticShape(float& amplitude, float period, float& shift) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        // A quarter period is what the asin below gives for amplitude 1.
        shift = period / 4.0f;
    } else {
        // Chosen so that the sine at time 0 is -1/amplitude; multiplied by the amplitude that is
        // -1, which cancels the + 1.0f in the out shape and makes it start at 0.
        shift = period / kTwoPi * std::asin(1.0f / amplitude);
    }
}

// A sine wave under an exponential envelope. A period of zero or less selects the built-in one,
// 0.3, or 0.45 for the in-out shape.
float Elastic(Ease ease, float t, float amplitude, float period) {
    if (ease == Ease::InOutElastic) {
        const float p = period > 0.0f ? period : 0.3f * 1.5f;
        float s = 0.0f;
        ElasticShape(amplitude, p, s);
        // Runs from -1 to 1, so the envelope peaks in the middle; both branches give 0.5 at u = 0,
        // which keeps the halves joined.
        const float u = 2.0f * t - 1.0f;
        const float wave = std::sin((u - s) * kTwoPi / p);
        if (u < 0.0f)
            return -0.5f * amplitude * std::exp2(10.0f * u) * wave;
        return 0.5f * amplitude * std::exp2(-10.0f * u) * wave + 1.0f;
    }
    const float p = period > 0.0f ? period : 0.3f;
    float s = 0.0f;
    ElasticShape(amplitude, p, s);
    if (ease == Ease::InElastic) {
        const float u = t - 1.0f;
        return -(amplitude * std::exp2(10.0f * u) * std::sin((u - s) * kTwoPi / p));
    }
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

// The names are matched exactly, including case. An ease added to the enum needs a row here as
// well as a case in EvaluateEase, and the array size must grow with it.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

// A NaN t fails the first comparison and gives 0. Between the ends the result may leave 0 to 1 for
// the back and elastic shapes.
float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    // Every shape starts at 0 and ends at 1 exactly, so tweens land on their ends.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    // Goes from -1 to 0, letting the out shapes reuse the in powers mirrored: even powers are
    // subtracted from 1, while odd ones are already negative and are added.
    const float u = t - 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPiF * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            // Both halves meet at 0.5. For example, t = 0.25 gives 0.125 and t = 0.75 gives 1 - 2
            // * 0.0625 = 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f + u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f + 4.0f * u * u * u;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - u * u * u * u;
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f + u * u * u * u * u;
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f + 16.0f * u * u * u * u * u;
        case Ease::InExpo:
            // Tends to 2^-10, about 0.001, near t = 0, so the exact 0 at the start comes from the
            // early return above.
            return std::exp2(10.0f * u);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - u * u);
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - 4.0f * u * u) + 1.0f);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            // For the elastic shapes overshoot serves as the wave's amplitude.
            return Elastic(ease, t, overshoot, period);
        case Ease::InBack:
            // Negative while t is below overshoot / (overshoot + 1): with overshoot 1, t = 0.25
            // gives 0.0625 * -0.5, about -0.031.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack:
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            const float v = 2.0f * t;
            if (v < 1.0f)
                return 0.5f * v * v * ((s + 1.0f) * v - s);
            // Shifts the second half to -1 to 0, where it starts at the same 0.5 the first half
            // ends on.
            const float w = v - 2.0f;
            return 0.5f * (w * w * ((s + 1.0f) * w + s) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value that matches no case, which then behaves as linear.
    return t;
}

std::optional<Ease> TryEaseFromName(std::string_view name) {
    for (const auto& [ease, text] : kNames) {
        if (text == name)
            return ease;
    }
    return std::nullopt;
}

Ease EaseFromName(std::string_view name) {
    if (const auto ease = TryEaseFromName(name))
        return *ease;
    Log::Warning("Unknown ease \"" + std::string(name) + "\", using " +
                 std::string(EaseName(kDefaultEase)) + "; use one of the standard names");
    return kDefaultEase;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [e, text] : kNames) {
        if (e == ease)
            return text;
    }
    return "Linear";
}

EaseSpec::EaseSpec(EaseFunction function) : function_(std::move(function)) {
    if (!function_)
        Log::Warning("Tween ease: an empty function, using the default ease");
}

EaseSpec::EaseSpec(const AnimationCurve& curve) {
    // Takes the last key's time as the length, so keys before time 0 are not reached by progress
    // from 0 to 1.
    const float length = curve.length() > 0 ? curve[curve.length() - 1].time : 0.0f;
    // Written as a negation so that a NaN time is refused too.
    if (!(length > 0.0f)) {
        Log::Warning("Tween ease: the curve has no key after time 0, using the default ease");
        return;
    }
    // Set only after the length check, so whenever curve_ is present curveLength_ is above 0.
    curve_ = std::make_shared<const AnimationCurve>(curve);
    curveLength_ = length;
}

// Functions and curves get t without clamping, and their end values are used as they come; only
// named eases are sure to give 0 and 1 at the ends. For a curve, progress is stretched to its
// length: t = 0.5 on a 2-second curve samples time 1.
float EaseSpec::Evaluate(float t) const {
    if (function_)
        return function_(t);
    if (curve_)
        return curve_->Evaluate(t * curveLength_);
    return EvaluateEase(ease_, t, overshoot_, period_);
}

}  // namespace engine
