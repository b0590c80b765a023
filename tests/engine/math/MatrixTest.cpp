/*
 * Checks that transform matrices do the same as the equivalent vector and quaternion steps, then
 * covers inversion and the perspective divide.
 */
#include "engine/math/Matrix.h"

#include <gtest/gtest.h>

#include "engine/math/MathTestUtil.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

using test::Near;

TEST(Matrix, TrsScalesThenRotatesThenTranslates) {
    const Vector3 position(1, -2, 3);
    const Quaternion rotation = Euler(20, 45, -30);
    const Vector3 scale(2, 0.5f, 3);
    const Matrix4x4 m = TRS(position, rotation, scale);
    // Matrices act on column vectors, so the rightmost factor applies first: scale, then rotation,
    // then translation.
    const Matrix4x4 composed =
        TranslationMatrix(position) * RotationMatrix(rotation) * ScaleMatrix(scale);

    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.3f, -4, 2}, {-1, -1, -1}};
    for (const Vector3& p : points) {
        // The scale differs per axis, so scaling after the rotation would give other points and be
        // caught.
        const Vector3 byHand = position + rotation * (scale * p);
        EXPECT_TRUE(Near(MultiplyPoint3x4(m, p), byHand, 1e-4f)) << test::Describe(p);
        EXPECT_TRUE(Near(MultiplyPoint(m, p), byHand, 1e-4f));
        EXPECT_TRUE(Near(MultiplyPoint3x4(composed, p), byHand, 1e-4f));
        // Vectors are directions: they take rotation and scale but no translation.
        EXPECT_TRUE(Near(MultiplyVector(m, p), rotation * (scale * p), 1e-4f));
    }
    EXPECT_EQ(GetPosition(m), position);
}

TEST(Matrix, InverseBringsPointsBackAndSingularGivesZero) {
    const Matrix4x4 m = TRS(Vector3(5, 6, 7), Euler(0, 90, 10), Vector3(2, 2, 4));
    const Vector3 p(1, 2, 3);
    EXPECT_TRUE(Near(MultiplyPoint3x4(Inverse(m), MultiplyPoint3x4(m, p)), p, 1e-4f));
    // A scale of 0 on y flattens space and cannot be undone. The result is the zero matrix, which
    // callers can test for, instead of infinities.
    EXPECT_EQ(Inverse(ScaleMatrix(Vector3(1, 0, 1))), kMatrix4x4Zero);
}

TEST(Matrix, MultiplyPointDividesByW) {
    Matrix4x4 m(1.0f);
    m[3][3] = 2.0f;  // w = 2 for every point
    EXPECT_TRUE(Near(MultiplyPoint(m, Vector3(2, 4, 6)), Vector3(1, 2, 3)));
    // The 3x4 form skips the divide by w, so it matches MultiplyPoint only while the bottom row is
    // (0, 0, 0, 1).
    EXPECT_TRUE(Near(MultiplyPoint3x4(m, Vector3(2, 4, 6)), Vector3(2, 4, 6)));
}

}  // namespace
}  // namespace engine
