/*
 * Builds, shifts, samples and prints a closed float range. The two-value constructor sorts its
 * ends, but the fields are public and Expand takes negative amounts, so the queries use min and
 * max as they stand.
 */
#include "base/util/MinMax.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/random/Random.h"

namespace Tavrel::Base {

namespace {
std::string FloatText(float value) {
    // The shortest form of a float takes far fewer than 32 characters, so to_chars can't run out
    // of room. It writes no terminator, hence result.ptr as the end.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

MinMax::MinMax(float a, float b) : min(std::min(a, b)), max(std::max(a, b)) {}

// Starting from the inverted extremes lets the first value replace both ends. lowest() is the most
// negative float; min() would be a tiny positive one.
MinMax::MinMax(std::span<const float> values)
    : min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest()) {
    for (const float v : values) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
}

MinMax& MinMax::Offset(float amount) {
    min += amount;
    max += amount;
    return *this;
}

MinMax& MinMax::Expand(float amount) {
    // 2 to 4 expanded by 1 becomes 1.5 to 4.5; a negative amount shrinks the range, and one beyond
    // its width crosses the ends.
    min -= amount * 0.5f;
    max += amount * 0.5f;
    return *this;
}

float MinMax::GetRandomValue() const {
    return engine::Random::Range(min, max);
}

bool MinMax::Contains(float value) const {
    return min <= value && value <= max;
}

float MinMax::GetScaledValue(float part) const {
    return min + (max - min) * part;
}

float MinMax::Clamp(float value) const {
    // NaN fails both comparisons and comes back unchanged.
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

std::string MinMax::ToString() const {
    return FloatText(min) + " - " + FloatText(max);
}

}  // namespace Tavrel::Base
