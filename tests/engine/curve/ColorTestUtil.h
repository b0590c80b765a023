/*
 * Compares two colours channel by channel and returns a gtest result whose failure message prints
 * both colours and the tolerance.
 */
#pragma once
// Colour comparison for the curve and gradient tests.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"

namespace engine::test {

inline ::testing::AssertionResult ColorNear(const Color& actual, const Color& expected,
                                            float tolerance = 1e-5f) {
    const float a[] = {actual.r, actual.g, actual.b, actual.a};
    const float e[] = {expected.r, expected.g, expected.b, expected.a};
    for (int i = 0; i < 4; ++i) {
        // The comparison is written as a negated <= so that a NaN channel fails: every comparison
        // with NaN is false, and a plain > would let it pass.
        if (!(std::fabs(a[i] - e[i]) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                   << ") is not within " << tolerance << " of (" << expected.r << ", " << expected.g
                   << ", " << expected.b << ", " << expected.a << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test
