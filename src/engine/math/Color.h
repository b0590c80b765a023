#pragma once
// Colours: `Color` with float channels in 0..1 (what tweens and the UI work
// with) and `Color32` with byte channels (what is stored and compared).

#include <cstdint>

#include "engine/math/Types.h"

namespace engine {

struct Color32;

struct Color {
    // (0, 0, 0, 0), the same as kClear.
    constexpr Color() = default;
    constexpr Color(float rIn, float gIn, float bIn, float aIn = 1.0f)
        : r(rIn), g(gIn), b(bIn), a(aIn) {}
    static Color FromVector4(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

    static const Color kWhite;
    static const Color kBlack;
    static const Color kRed;
    static const Color kGreen;
    static const Color kBlue;
    static const Color kYellow;
    static const Color kCyan;
    static const Color kMagenta;
    static const Color kGray;
    static const Color kClear;

    // Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
    float Grayscale() const;
    // Channels clamped to 0..1 and rounded to the nearest byte.
    Color32 ToColor32() const;
    Vector4 ToVector4() const { return {r, g, b, a}; }

    // Exact channel comparison.
    friend bool operator==(const Color&, const Color&) = default;

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

inline constexpr Color Color::kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::kBlue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::kYellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::kCyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::kGray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Channel-wise arithmetic; alpha takes part like the other channels.
Color operator+(const Color& x, const Color& y);
Color operator-(const Color& x, const Color& y);
Color operator*(const Color& x, const Color& y);
Color operator*(const Color& c, float s);
Color operator*(float s, const Color& c);
Color operator/(const Color& c, float s);

// Channel-wise Lerp; t clamped to [0, 1], the ends exact.
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

struct Color32 {
    // (0, 0, 0, 0).
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t rIn, std::uint8_t gIn, std::uint8_t bIn, std::uint8_t aIn)
        : r(rIn), g(gIn), b(bIn), a(aIn) {}

    // Each channel / 255.
    Color ToColor() const;

    friend bool operator==(const Color32&, const Color32&) = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

}  // namespace engine
