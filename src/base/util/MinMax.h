#pragma once
// A float range [min, max]. The changing operations work in place and return
// the range, so they chain.

#include <span>
#include <string>

namespace Tavrel::Base {

struct MinMax {
    MinMax() = default;
    // min the smaller, max the larger of the two.
    MinMax(float a, float b);
    // The smallest and largest value; an empty list gives the inverted range
    // (largest float, most negative float), which contains nothing.
    explicit MinMax(std::span<const float> values);

    // Both ends moved by amount.
    MinMax& Offset(float amount);
    // min down and max up by half the amount each.
    MinMax& Expand(float amount);

    // Uniform in [min, max], both ends included, from the engine's global
    // random source (one draw).
    float GetRandomValue() const;
    // min <= value <= max.
    bool Contains(float value) const;
    // min + (max - min) * part, not clamped.
    float GetScaledValue(float part) const;
    float Clamp(float value) const;
    // "min - max", each in the shortest text that reads back as the same float.
    std::string ToString() const;

    friend bool operator==(const MinMax&, const MinMax&) = default;

    float min = 0.0f;
    float max = 0.0f;
};

}  // namespace Tavrel::Base
