/*
 * Rounds to multiples of a step by dividing, rounding the quotient and multiplying back. The
 * public roundings differ only in the function they hand to two shared helpers, one for float
 * steps and one for integer steps. The angle and look-rotation helpers stand apart from these and
 * keep no state either.
 */
#include "base/util/MiscMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"

namespace Tavrel::Base {

namespace {

// f / step turned to a whole multiple by `whole`, times the step; 0 for step 0.
template <class Whole>
float ToStep(float f, float step, Whole whole) {
    if (step == 0.0f)
        return 0.0f;
    // A negative step swaps the sense of floor and ceil: 1 with step -2 gives -0.5, floored to -1,
    // so FloorTo returns 2.
    return whole(f / step) * step;
}

// The same in integers: the multiple and the product saturate at the int range
// like the engine's float-to-int conversions.
int ToIntStep(float f, int step, int (*whole)(float)) {
    if (step == 0)
        return 0;
    // 64 bits hold the product of two ints exactly, so the clamp sees the true value: 2147483647
    // times 10 ends at the int maximum instead of overflowing.
    const std::int64_t product = std::int64_t{whole(f / static_cast<float>(step))} * step;
    return static_cast<int>(std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// std::floor and std::ceil are overloaded, so their bare names can't be deduced as a template
// argument; these wrappers have one signature each.
float Floor(float value) {
    return std::floor(value);
}
float Ceil(float value) {
    return std::ceil(value);
}

}  // namespace

float MiscMath::RoundTo(float f, float roundTo) {
    return ToStep(f, roundTo, engine::Round);
}
int MiscMath::RoundToInt(float f, int roundTo) {
    return ToIntStep(f, roundTo, engine::RoundToInt);
}
// Goes toward negative infinity, not zero: -0.3 with step 0.25 gives -1.2, floored to -2, so the
// result is -0.5.
float MiscMath::FloorTo(float f, float step) {
    return ToStep(f, step, Floor);
}
int MiscMath::FloorToInt(float f, int step) {
    return ToIntStep(f, step, engine::FloorToInt);
}
float MiscMath::CeilTo(float f, float step) {
    return ToStep(f, step, Ceil);
}
int MiscMath::CeilToInt(float f, int step) {
    return ToIntStep(f, step, engine::CeilToInt);
}

float MiscMath::GetShortAngle(float angle) {
    return angle > 180.0f ? angle - 360.0f : angle;
}

engine::Quaternion MiscMath::LookRotation2D(const engine::Vector2& direction) {
    // The direction goes in as the up vector, not the forward one, so the turn stays in the XY
    // plane.
    return engine::LookRotation(engine::kVector3Forward,
                                engine::Vector3(direction.x, direction.y, 0.0f));
}

engine::Quaternion MiscMath::LookRotation2D(const engine::Vector3& direction) {
    return LookRotation2D(engine::Vector2(direction.x, direction.y));
}

}  // namespace Tavrel::Base
