/*
 * Fixes the rotation conventions of the engine: which way positive angles turn, the order in which
 * Euler angles apply, and what degenerate input gives. Euler is first compared with hand-written
 * axis results and matrices, and later tests then use it to state their expected rotations.
 * Results are mostly compared by what they do to vectors, because q and -q are the same rotation;
 * exact equality is kept for ends, identities and clamped steps.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathTestUtil.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

using test::IsUnit;
using test::Near;
using test::SameRotation;

// The glm::mat3 constructor takes columns, so the rows are passed as columns and transposed. The
// matrices below can then be read as they are written.
glm::mat3 FromRows(const Vector3& r0, const Vector3& r1, const Vector3& r2) {
    return glm::transpose(glm::mat3(r0, r1, r2));
}

// Rotation matrices written out by hand, one axis each.
glm::mat3 RotationX(float degrees) {
    const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    // At 90 degrees this sends +Y to +Z and +Z to -Y.
    return FromRows({1, 0, 0}, {0, c, -s}, {0, s, c});
}
glm::mat3 RotationY(float degrees) {
    const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    // At 90 degrees this sends +Z to +X and +X to -Z.
    return FromRows({c, 0, s}, {0, 1, 0}, {-s, 0, c});
}
glm::mat3 RotationZ(float degrees) {
    const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    // At 90 degrees this sends +X to +Y and +Y to -X.
    return FromRows({c, -s, 0}, {s, c, 0}, {0, 0, 1});
}

TEST(Quaternion, EulerTurnsTheAxesTheEngineWay) {
    // Where +X, +Y and +Z end up; the combined rows only hold for the order z, x, y.
    struct Case {
        Vector3 euler;
        Vector3 right;
        Vector3 up;
        Vector3 forward;
    };
    // Take (90, 90, 0): pitch brings +Y to +Z, then yaw brings that to +X, as the table says. In
    // the other order yaw would leave +Y alone and pitch would end at +Z.
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},    // yaw: forward turns right
        {{90, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},    // pitch: forward dips down
        {{0, 0, 90}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},    // roll: right turns up
        {{90, 90, 0}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},  // x before y
        {{0, 90, 90}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},    // z before y
        {{90, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},  // z before x
    };
    for (const Case& c : cases) {
        const Quaternion q = Euler(c.euler);
        EXPECT_TRUE(Near(q * kVector3Right, c.right)) << test::Describe(c.euler);
        EXPECT_TRUE(Near(q * kVector3Up, c.up)) << test::Describe(c.euler);
        EXPECT_TRUE(Near(q * kVector3Forward, c.forward)) << test::Describe(c.euler);
    }
}

TEST(Quaternion, EulerMatchesHandBuiltRyRxRz) {
    const Vector3 cases[] = {{30, 45, 60}, {-20, 200, 75}, {89, -170, 10}, {135, 10, -45}};
    // Three unequal, nonzero components, so a swapped axis or a wrong sign shows up.
    const Vector3 probe(0.3f, -0.7f, 0.65f);
    for (const Vector3& e : cases) {
        // The rightmost matrix acts first, which gives the order z, x, y.
        const glm::mat3 expected = RotationY(e.y) * RotationX(e.x) * RotationZ(e.z);
        EXPECT_TRUE(Near(Euler(e) * probe, expected * probe)) << test::Describe(e);
        EXPECT_TRUE(SameRotation(Euler(e.x, e.y, e.z), Euler(e)));
    }
}

TEST(Quaternion, ToEulerGivesBackTheAnglesInZeroTo360) {
    struct Case {
        Vector3 euler;
        Vector3 expected;
    };
    // Angles are wrapped into one turn: -10 becomes 350 and 370 becomes 10. The pitch in every row
    // lies between -90 and 90, where the original angles can be expected back; beyond that another
    // triple describes the same turn.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 370, 0}, {45, 10, 0}},
        {{0, 180, 0}, {0, 180, 0}},
        {{80, 0, 170}, {80, 0, 170}},
        {{-80, 250, 95}, {280, 250, 95}},
    };
    for (const Case& c : cases) {
        const Vector3 e = ToEuler(Euler(c.euler));
        EXPECT_TRUE(Near(e, c.expected, 2e-3f)) << test::Describe(c.euler);
    }
}

TEST(Quaternion, ToEulerOfAnyRotationRebuildsIt) {
    // x beyond +-90, gimbal lock and angles just below zero included.
    const Vector3 cases[] = {{120, 30, 40}, {90, 30, 0},    {90, 30, 20},   {-90, 15, -40},
                             {179, 1, 2},   {-1e-5f, 0, 0}, {0, -1e-6f, 0}, {270, 90, 180}};
    for (const Vector3& input : cases) {
        const Quaternion q = Euler(input);
        const Vector3 e = ToEuler(q);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e[axis], 0.0f) << test::Describe(input);
            // The limit is strict because of float rounding: -1e-5 + 360 rounds to exactly 360, so
            // simply adding a full turn to a negative angle would break the range.
            EXPECT_LT(e[axis], 360.0f) << test::Describe(input);
        }
        // The rotation is compared and not the angles, since these are not unique: (120, 30, 40)
        // is the same turn as (60, 210, 220).
        EXPECT_TRUE(SameRotation(Euler(e), q, 1e-4f)) << test::Describe(input);
    }
    // At x = 90 the roll folds into the yaw.
    EXPECT_TRUE(Near(ToEuler(Euler(90, 30, 20)), Vector3(90, 10, 0), 5e-2f));
}

TEST(Quaternion, AngleAxisTurnsByTheRightHandOfTheEngine) {
    EXPECT_TRUE(Near(AngleAxis(90, kVector3Up) * kVector3Forward, kVector3Right));
    // The axis need not have unit length, and a zero axis gives the identity instead of dividing
    // by 0.
    EXPECT_TRUE(Near(AngleAxis(90, Vector3(0, 7, 0)) * kVector3Forward, kVector3Right));
    EXPECT_EQ(AngleAxis(45, kVector3Zero), kQuaternionIdentity);

    float degrees = 0.0f;
    Vector3 axis = kVector3Zero;
    ToAngleAxis(AngleAxis(250, Vector3(1, 2, 3)), degrees, axis);
    // Angles above 180 come back as they went in, not as 110 degrees about the opposite axis.
    EXPECT_NEAR(degrees, 250.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Normalize(Vector3(1, 2, 3))));
    // The identity has no axis of its own, so +X is reported with an angle of 0 and callers still
    // get a usable unit vector.
    ToAngleAxis(kQuaternionIdentity, degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_EQ(axis, kVector3Right);
}

TEST(Quaternion, LookRotationPointsPlusZAlongForwardWithUpAsNearAsItCan) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}},     {{1, 0, 0}, {0, 1, 0}}, {{0, 0, -3}, {0, 1, 0}},
        {{1, -1, 2}, {0, 1, 0}},    {{0, 0, 1}, {1, 0, 0}}, {{2, 5, 1}, {0, 0, 1}},
        {{1e-4f, 1, 0}, {0, 1, 0}},  // nearly straight up is still well defined
    };
    for (const Case& c : cases) {
        const Quaternion q = LookRotation(c.forward, c.up);
        ASSERT_TRUE(IsUnit(q)) << test::Describe(c.forward);
        EXPECT_TRUE(Near(q * kVector3Forward, Normalize(c.forward), 1e-4f));
        // +Y lies in the plane of forward and up, on up's side, and +X is Cross(up, forward).
        const Vector3 up = q * kVector3Up;
        const Vector3 right = q * kVector3Right;
        // The expected +Y is the part of up perpendicular to forward. In the nearly vertical case
        // that part is only about 1e-4 long, and normalising it magnifies rounding errors, hence
        // the wider tolerance.
        EXPECT_TRUE(Near(up, Normalize(ProjectOnPlane(c.up, c.forward)), 1e-3f));
        // The sign of +X rules out a mirrored frame.
        EXPECT_GT(glm::dot(right, glm::cross(c.up, c.forward)), 0.0f);
    }
    EXPECT_TRUE(SameRotation(LookRotation(kVector3Forward), kQuaternionIdentity));
    EXPECT_TRUE(SameRotation(LookRotation(kVector3Right), Euler(0, 90, 0)));
}

TEST(Quaternion, LookRotationDegenerateCasesStayFinite) {
    EXPECT_EQ(LookRotation(kVector3Zero), kQuaternionIdentity);
    const Vector3 forwards[] = {{0, 1, 0}, {0, -1, 0}, {0, 5, 0}};
    for (const Vector3& forward : forwards) {
        // Forward is parallel to up, so their cross product vanishes and the roll is undetermined.
        // Only unit length and the forward direction are required here.
        const Quaternion q = LookRotation(forward, kVector3Up);
        ASSERT_TRUE(IsUnit(q)) << test::Describe(forward);
        EXPECT_TRUE(Near(q * kVector3Forward, Normalize(forward)));
    }
    // A zero up vector leaves the roll just as open.
    const Quaternion noUp = LookRotation(kVector3Right, kVector3Zero);
    ASSERT_TRUE(IsUnit(noUp));
    EXPECT_TRUE(Near(noUp * kVector3Forward, kVector3Right));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // Lengths do not matter, as (0, 0, 2) to (0, 0, 5) shows. The last three pairs are opposite:
    // their cross product is zero, and any perpendicular axis gives a valid half turn, so the test
    // looks only at where the direction ends up.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}},  {{0, 0, 2}, {0, 0, 5}},  {{1, 2, 3}, {-3, 1, 0.5f}},
        {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, -1, 0}}, {{1, 1, 1}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        const Quaternion q = FromToRotation(c.from, c.to);
        ASSERT_TRUE(IsUnit(q)) << test::Describe(c.from);
        EXPECT_TRUE(Near(q * Normalize(c.from), Normalize(c.to), 1e-4f)) << test::Describe(c.to);
    }
    EXPECT_EQ(FromToRotation(kVector3Zero, kVector3Up), kQuaternionIdentity);
    // The shortest turn: 90 degrees, not the long way round.
    EXPECT_NEAR(Angle(kQuaternionIdentity, FromToRotation(kVector3Right, kVector3Up)), 90.0f,
                1e-3f);
}

TEST(Quaternion, SlerpHitsItsEndsAndTheHalfway) {
    const Quaternion a = Euler(0, 10, 0);
    const Quaternion b = Euler(0, 100, 0);
    EXPECT_EQ(Slerp(a, b, 0.0f), a);
    EXPECT_EQ(Slerp(a, b, 1.0f), b);
    EXPECT_EQ(Slerp(a, b, 3.0f), b);  // clamped
    EXPECT_EQ(Slerp(a, b, -1.0f), a);
    // The ends are 90 degrees apart: halfway is 10 + 45 = 55, a quarter is 10 + 22.5 = 32.5, and
    // the unclamped factor 2 reaches 10 + 180 = 190.
    EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), Euler(0, 55, 0)));
    EXPECT_TRUE(SameRotation(Slerp(a, b, 0.25f), Euler(0, 32.5f, 0)));  // constant speed
    EXPECT_TRUE(SameRotation(SlerpUnclamped(a, b, 2.0f), Euler(0, 190, 0)));
    // -b is the same rotation: the short way is still taken.
    EXPECT_TRUE(SameRotation(Slerp(a, -b, 0.5f), Euler(0, 55, 0)));
    // Across the 0/360 seam it goes the short way.
    EXPECT_TRUE(SameRotation(Slerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), kQuaternionIdentity));
    // Nearly equal rotations do not divide by a vanishing sine.
    const Quaternion nearA = Euler(0, 10.0001f, 0);
    EXPECT_TRUE(IsUnit(Slerp(a, nearA, 0.5f)));
}

TEST(Quaternion, LerpHitsItsEndsAndStaysOnTheShortArc) {
    const Quaternion a = Euler(30, 0, 0);
    const Quaternion b = Euler(30, 90, 0);
    EXPECT_EQ(Lerp(a, b, 0.0f), a);
    EXPECT_EQ(Lerp(a, b, 1.0f), b);
    EXPECT_EQ(Lerp(a, b, 2.0f), b);
    // With -b the dot product of the two is negative, so one sign has to be flipped or the blend
    // takes the long way round. The blend must also be normalised: the plain midpoint of these two
    // is only about 0.92 long.
    const Quaternion halfway = Lerp(a, -b, 0.5f);
    ASSERT_TRUE(IsUnit(halfway));
    EXPECT_TRUE(SameRotation(halfway, Slerp(a, b, 0.5f), 1e-4f));  // symmetric: same midpoint
}

TEST(Quaternion, AngleMeasuresTheTurnBetweenTwoRotations) {
    EXPECT_NEAR(Angle(kQuaternionIdentity, Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(Euler(0, 350, 0), Euler(0, 10, 0)), 20.0f, 1e-3f);
    // A quaternion and its negative must measure 0 apart, so the sign of their dot product has to
    // be ignored.
    EXPECT_NEAR(Angle(Euler(10, 20, 30), -Euler(10, 20, 30)), 0.0f, 1e-3f);
    EXPECT_NEAR(Angle(kQuaternionIdentity, Euler(0, 180, 0)), 180.0f, 1e-3f);
    // Small angles need care: the cosine of half of 0.01 degrees rounds to exactly 1 in float, so
    // an arccosine of the dot product would return 0 and miss this tolerance.
    EXPECT_NEAR(Angle(kQuaternionIdentity, Euler(0.01f, 0, 0)), 0.01f, 1e-4f);
}

TEST(Quaternion, RotateTowardsStepsAndStopsAtTheTarget) {
    const Quaternion target = Euler(0, 90, 0);
    // The step is in degrees: 30 of the 90 degrees between the two.
    EXPECT_TRUE(SameRotation(RotateTowards(kQuaternionIdentity, target, 30.0f), Euler(0, 30, 0)));
    // A step larger than the remaining angle lands exactly on the target. In the next line the
    // remaining angle is 0, so a step divided by that angle would be undefined.
    EXPECT_EQ(RotateTowards(kQuaternionIdentity, target, 200.0f), target);
    EXPECT_EQ(RotateTowards(target, target, 5.0f), target);
}

TEST(Quaternion, InverseUndoesARotation) {
    const Quaternion q = Euler(12, -40, 77);
    EXPECT_TRUE(SameRotation(q * Inverse(q), kQuaternionIdentity));
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(Inverse(q) * Rotate(q, v), v, 1e-5f));
    // A zero quaternion has no direction to keep, so normalising it gives the identity and not
    // NaN.
    EXPECT_EQ(Normalize(Quaternion(0, 0, 0, 0)), kQuaternionIdentity);
}

}  // namespace
}  // namespace engine
