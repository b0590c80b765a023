/*
 * Turns a time into a colour by sampling two separately keyed lists, colour and alpha, through one
 * shared template. SetKeys sorts both lists, and Sample relies on that order for its end checks
 * and its search. Evaluate samples colour first and then overwrites alpha, so the alpha stored in
 * a colour key does not reach the result.
 */
#include "engine/curve/Gradient.h"

#include <algorithm>
#include <utility>

#include "engine/math/Scalar.h"

namespace engine {

namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Blends one channel family (colour or alpha) along its own keys.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Mix mix) {
    if (time <= keys.front().time)
        return get(keys.front());
    if (time >= keys.back().time)
        return get(keys.back());
    // With time strictly between the first and last key, the search stops at a key after the
    // first, so next - 1 exists.
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const Key& k) { return k.time >= time; });
    if (mode == GradientMode::Fixed || next->time == time)
        return get(*next);
    const Key& previous = *(next - 1);
    // The search makes previous.time < time < next->time, so the divisor is positive even where
    // keys share a time. Keys at 0.2 and 0.6 with time 0.3 give t = 0.1 / 0.4 = 0.25.
    const float t = (time - previous.time) / (next->time - previous.time);
    return mix(get(previous), get(*next), t);
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::kWhite, 0.0f}, {Color::kWhite, 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode modeIn)
    : mode(modeIn) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = Clamp01(time);
    Color result = Color::kWhite;
    if (!colorKeys_.empty()) {
        result = Sample<GradientColorKey, Color>(
            colorKeys_, time, mode, [](const GradientColorKey& k) { return k.color; },
            [](const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, t); });
    }
    result.a = 1.0f;
    if (!alphaKeys_.empty()) {
        result.a = Sample<GradientAlphaKey, float>(
            alphaKeys_, time, mode, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float t) { return LerpUnclamped(a, b, t); });
    }
    return result;
}

}  // namespace engine
