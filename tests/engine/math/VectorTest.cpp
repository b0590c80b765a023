/*
 * Checks the vector helpers, largely through the 3D overloads with a few 2D calls beside them.
 * Results that involve rounding go through Near or a tolerance, while zero vectors, end points and
 * unchanged inputs are compared exactly. Signed angles are also fed into AngleAxis, which ties
 * their sign to the direction in which quaternions turn.
 */
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include "engine/math/MathTestUtil.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

using test::Near;

TEST(Vector, NormalizeKeepsZeroAndTinyVectorsZero) {
    EXPECT_EQ(Normalize(kVector3Zero), kVector3Zero);
    // A length of 1e-7 counts as zero: the result is the zero vector, not a unit vector along x
    // built from rounding noise.
    EXPECT_EQ(Normalize(Vector3(1e-7f, 0.0f, 0.0f)), kVector3Zero);
    EXPECT_EQ(Normalize(kVector2Zero), kVector2Zero);
    EXPECT_TRUE(Near(Normalize(Vector3(3.0f, 4.0f, 0.0f)), Vector3(0.6f, 0.8f, 0.0f)));
    EXPECT_TRUE(Near(Normalize(Vector2(0.0f, -2.0f)), Vector2(0.0f, -1.0f)));
}

// The last row has an angle of 1e-4 radians, about 0.0057 degrees. Its cosine rounds to 1 in
// float, so an arccosine would return 0 and miss the 1e-4 tolerance. A zero vector has no
// direction and yields 0.
TEST(Vector, AngleIsUnsignedInDegreesAndAccurateWhenSmall) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float degrees;
    };
    const Case cases[] = {
        {kVector3Right, kVector3Up, 90.0f},
        {kVector3Right, kVector3Left, 180.0f},
        {kVector3Forward, Vector3(0.0f, 0.0f, 5.0f), 0.0f},
        {kVector3Zero, kVector3Up, 0.0f},
        {Vector3(1, 1, 0), kVector3Right, 45.0f},
        {kVector3Right, Vector3(1.0f, 1e-4f, 0.0f), 1e-4f * kRad2Deg},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle(c.from, c.to), c.degrees, 1e-4f)
            << test::Describe(c.from) << " " << test::Describe(c.to);
    }
    EXPECT_NEAR(Angle(Vector2(1, 0), Vector2(-1, 1)), 135.0f, 1e-4f);
}

TEST(Vector, SignedAngleAgreesWithAngleAxis) {
    // The sign convention must match the rotations: AngleAxis(SignedAngle(a, b, n), n) * a ~ b.
    struct Case {
        Vector3 from;
        Vector3 to;
        Vector3 axis;
        float degrees;
    };
    // Turning the axis round flips the sign, as the first two rows show with the same pair of
    // vectors.
    const Case cases[] = {
        {kVector3Forward, kVector3Right, kVector3Up, 90.0f},
        {kVector3Forward, kVector3Right, kVector3Down, -90.0f},
        {kVector3Up, kVector3Forward, kVector3Right, 90.0f},
        {kVector3Right, kVector3Up, kVector3Forward, 90.0f},
        {kVector3Forward, Vector3(-1, 0, 1), kVector3Up, -45.0f},
    };
    for (const Case& c : cases) {
        const float angle = SignedAngle(c.from, c.to, c.axis);
        EXPECT_NEAR(angle, c.degrees, 1e-4f) << test::Describe(c.to);
        // The start vectors have unit length and a rotation preserves length, so the goal is
        // normalized before comparing; (-1, 0, 1) is about 1.41 long.
        EXPECT_TRUE(Near(AngleAxis(angle, c.axis) * c.from, Normalize(c.to)));
    }
    EXPECT_NEAR(SignedAngle(kVector2Right, kVector2Up), 90.0f, 1e-4f);
    EXPECT_NEAR(SignedAngle(kVector2Up, kVector2Right), -90.0f, 1e-4f);
}

TEST(Vector, ProjectionsSplitAVectorIntoTwoOrthogonalParts) {
    const Vector3 v(3.0f, -2.0f, 5.0f);
    const Vector3 normal(0.0f, 2.0f, 0.0f);  // deliberately not unit length
    // The normal's length must cancel out: the dot product is -4, divided by the squared length 4
    // gives -1, and -1 times (0, 2, 0) is (0, -2, 0).
    const Vector3 along = Project(v, normal);
    const Vector3 across = ProjectOnPlane(v, normal);
    EXPECT_TRUE(Near(along, Vector3(0.0f, -2.0f, 0.0f)));
    EXPECT_TRUE(Near(across, Vector3(3.0f, 0.0f, 5.0f)));
    EXPECT_TRUE(Near(along + across, v));
    // Projecting on a zero vector gives zero instead of the NaN that 0/0 would bring.
    EXPECT_EQ(Project(v, kVector3Zero), kVector3Zero);
}

TEST(Vector, ReflectMirrorsAboutTheNormal) {
    EXPECT_TRUE(Near(Reflect(Vector3(1, -1, 0), kVector3Up), Vector3(1, 1, 0)));
    EXPECT_TRUE(Near(Reflect(Vector2(2, -3), kVector2Up), Vector2(2, 3)));
}

TEST(Vector, ClampMagnitudeKeepsDirection) {
    // The length 5 is cut to 2.5, so both components are halved.
    EXPECT_TRUE(Near(ClampMagnitude(Vector2(3, 4), 2.5f), Vector2(1.5f, 2.0f)));
    // A vector already under the limit must come back bit for bit, without a rescale that could
    // round it.
    EXPECT_EQ(ClampMagnitude(Vector3(1, 0, 0), 2.0f), Vector3(1, 0, 0));
}

TEST(Vector, InterpolationEndsAreExactAndSteppingNeverOvershoots) {
    const Vector3 a(-5.0f, 0.2f, 0.3f);
    const Vector3 b(0.7f, -1.3f, 9.1f);
    // As with the scalar version, a + (b - a) may round away from b, hence the exact comparison.
    EXPECT_EQ(Lerp(a, b, 1.0f), b);
    EXPECT_EQ(Lerp(a, b, 5.0f), b);
    EXPECT_EQ(Lerp(a, b, -5.0f), a);
    EXPECT_TRUE(Near(LerpUnclamped(Vector2(0, 0), Vector2(1, 2), 2.0f), Vector2(2, 4)));

    EXPECT_TRUE(Near(MoveTowards(kVector3Zero, Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0)));
    // The distance is about 1.41, less than the step of 3, so the result is the target itself.
    EXPECT_EQ(MoveTowards(kVector3Zero, Vector3(1, 1, 0), 3.0f), Vector3(1, 1, 0));

    Vector3 velocity = kVector3Zero;
    Vector3 current = kVector3Zero;
    const Vector3 target(4, -2, 1);
    for (int frame = 0; frame < 240; ++frame) {
        // The start is the origin, so the dot product with the unit direction measures the
        // progress along the line; it may not exceed the target's length, about 4.58.
        current = SmoothDamp(current, target, velocity, 0.25f, 1.0f / 60.0f);
        // It moves along the line to the target and never past it.
        ASSERT_LE(glm::dot(current, Normalize(target)), glm::length(target) + 1e-4f);
    }
    EXPECT_TRUE(Near(current, target, 1e-3f));
}

TEST(Vector, DistanceAndScale) {
    EXPECT_FLOAT_EQ(Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5.0f);
    EXPECT_EQ(Scale(Vector3(1, 2, 3), Vector3(2, 0.5f, -1)), Vector3(2, 1, -3));
}

}  // namespace
}  // namespace engine
