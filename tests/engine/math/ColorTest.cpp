/*
 * Checks colour conversion to and from bytes, blending and channel arithmetic. Only the byte
 * conversion and the blend factor of Lerp are clamped; sums and unclamped blends may leave the 0
 * to 1 range.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, ConvertsToBytesByRoundingAndClamping) {
    struct Case {
        Color color;
        Color32 bytes;
    };
    // Channels are scaled by 255 and rounded, not cut off: 0.5 gives 127.5 and so 128, 0.25 gives
    // 63.75 and so 64. Values outside 0 to 1 stop at 0 or 255.
    const Case cases[] = {
        {Color::kWhite, {255, 255, 255, 255}},
        {Color::kClear, {0, 0, 0, 0}},
        {Color(0.5f, 0.25f, 1.0f / 255.0f, 0.999f), {128, 64, 1, 255}},
        {Color(-1.0f, 2.0f, 0.0f, 1.0f), {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.color.ToColor32(), c.bytes) << c.color.r << " " << c.color.g;
    }
    // Every byte survives the round trip through floats.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        const Color32 bytes(b, b, b, b);
        EXPECT_EQ(bytes.ToColor().ToColor32(), bytes) << v;
    }
}

TEST(Color, LerpEndsAreExactAndTIsClamped) {
    const Color a(0.1f, 0.2f, 0.3f, 0.4f);
    const Color b(0.7f, 0.9f, 0.05f, 1.0f);
    EXPECT_EQ(Lerp(a, b, 0.0f), a);
    // Equality is exact, which a + (b - a) * t cannot promise at t = 1 because of rounding.
    EXPECT_EQ(Lerp(a, b, 1.0f), b);
    EXPECT_EQ(Lerp(a, b, 4.0f), b);
    const Color half = Lerp(Color::kBlack, Color::kWhite, 0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 1.0f);
    const Color beyond = LerpUnclamped(Color::kBlack, Color::kGray, 2.0f);
    EXPECT_FLOAT_EQ(beyond.g, 1.0f);
}

TEST(Color, ArithmeticAndGrayscale) {
    EXPECT_EQ(Color::kYellow * Color::kRed, Color::kRed);
    EXPECT_EQ(Color::kWhite * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Addition covers alpha too and does not clamp: 1 + 1 = 2.
    EXPECT_EQ(Color::kRed + Color::kGreen, Color(1, 1, 0, 2));
    EXPECT_NEAR(Color::kWhite.Grayscale(), 1.0f, 1e-6f);
    // Green alone carries a weight of 0.587, and the white case shows that the three weights add
    // up to 1.
    EXPECT_NEAR(Color::kGreen.Grayscale(), 0.587f, 1e-6f);
    EXPECT_EQ(Color(), Color::kClear);
    EXPECT_NE(Color::kBlack, Color::kClear);  // alpha differs
}

}  // namespace
}  // namespace engine
