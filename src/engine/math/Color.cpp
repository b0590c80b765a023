/*
 * Converts colours between float and byte channels and does the channel-wise arithmetic and
 * blending. Arithmetic results are not clamped, so white plus white holds 2 in every channel until
 * ToColor32 brings it back into range.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // NaN clamps to itself; treat it as 0 rather than convert it.
    if (std::isnan(channel))
        return 0;
    // Clamping before the conversion keeps the value within a byte: 1.5 becomes 255, and 0.5 gives
    // 127.5, which rounds up to 128.
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

float FromByte(std::uint8_t channel) {
    return static_cast<float>(channel) / 255.0f;
}

}  // namespace

float Color::Grayscale() const {
    // Alpha plays no part. The weights add up to 1, so a grey keeps its own value.
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color Color32::ToColor() const {
    return {FromByte(r), FromByte(g), FromByte(b), FromByte(a)};
}

Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}

Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}

Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}

Color operator*(float s, const Color& c) {
    return c * s;
}

Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}

Color Lerp(const Color& a, const Color& b, float t) {
    // Only t is limited here; the unclamped version does the blending and can overshoot both ends.
    return LerpUnclamped(a, b, Clamp01(t));
}

Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}

}  // namespace engine
