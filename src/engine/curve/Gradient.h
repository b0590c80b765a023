#pragma once
// A colour gradient over time 0..1 from colour keys (r, g, b) and alpha keys,
// kept apart so that a fade and a tint can be authored on their own. What the
// blink effects and the tapes tint with.

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    GradientColorKey() = default;
    GradientColorKey(const Color& colorIn, float timeIn) : color(colorIn), time(timeIn) {}

    Color color = Color::kWhite;  // only r, g and b are used
    float time = 0.0f;            // 0..1

    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    GradientAlphaKey() = default;
    GradientAlphaKey(float alphaIn, float timeIn) : alpha(alphaIn), time(timeIn) {}

    float alpha = 1.0f;
    float time = 0.0f;  // 0..1

    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // each key's value holds from the previous key's time up to its own
};

class Gradient {
  public:
    // Opaque white from 0 to 1.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // Keys are stored sorted by time (stable, so equal times keep their order).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    GradientMode mode = GradientMode::Blend;

    // The colour at `time` (clamped to 0..1): before the first key its value,
    // after the last key its value. No colour keys read as white, no alpha
    // keys as opaque.
    Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;

  private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
