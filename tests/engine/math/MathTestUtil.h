/*
 * Gives the math tests comparisons that return a GoogleTest AssertionResult, so a failing
 * EXPECT_TRUE prints the values involved and not just "false". Vectors are compared by component,
 * rotations by their effect and quaternions by length, with the Describe overloads writing the
 * text for each message.
 */
#pragma once
// Comparisons of math values for the engine's tests.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine::test {

// Near picks one of these overloads by vector size, so using it with four components would first
// need an overload for them.
inline std::string Describe(const Vector2& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ")";
    return out.str();
}

inline std::string Describe(const Vector3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline std::string Describe(const Quaternion& q) {
    std::ostringstream out;
    out << "(w " << q.w << ", x " << q.x << ", y " << q.y << ", z " << q.z << ")";
    return out.str();
}

// The tolerance applies to each component, not to the distance: with 0.1, an error of (0.09, 0.09,
// 0.09) passes although the points are 0.156 apart.
template <glm::length_t L>
::testing::AssertionResult Near(const glm::vec<L, float, glm::defaultp>& actual,
                                const glm::vec<L, float, glm::defaultp>& expected,
                                float tolerance = 1e-5f) {
    for (glm::length_t i = 0; i < L; ++i) {
        // Written as a negated "<=" so that NaN fails: comparisons with NaN are false, and a plain
        // ">" would let it through.
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << Describe(actual) << " is not within "
                                                 << tolerance << " of " << Describe(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// Same rotation (q and -q are the same turn): compares what they do to the axes.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-5f) {
    const Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const Vector3& axis : axes) {
        const Vector3 a = actual * axis;
        const Vector3 e = expected * axis;
        // Here the tolerance is the distance between the two turned axes; the negation again makes
        // NaN fail.
        if (!(glm::length(a - e) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << Describe(actual) << " and " << Describe(expected) << " turn "
                   << Describe(axis) << " to " << Describe(a) << " and " << Describe(e);
        }
    }
    return ::testing::AssertionSuccess();
}

// Takes the length as the root of the quaternion's dot product with itself, so a zero quaternion
// fails with length 0.
inline ::testing::AssertionResult IsUnit(const Quaternion& q, float tolerance = 1e-5f) {
    const float length = std::sqrt(glm::dot(q, q));
    if (std::isfinite(length) && std::fabs(length - 1.0f) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Describe(q) << " has length " << length;
}

}  // namespace engine::test
