/*
 * Bends a point by splitting it into a part along the bend direction, a part along the axis and a
 * remainder that passes through unchanged. Prepare turns axis and direction into two perpendicular
 * unit vectors that Map reads, so it must run after either field changes and before the next Map.
 */
#include "engine/deform/BendModifier.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace engine {

void BendModifier::Prepare() {
    const float d = direction * kDeg2Rad;
    const float c = std::cos(d);
    const float s = std::sin(d);
    switch (axis) {
        case Axis::X:
            axisVector_ = {1.0f, 0.0f, 0.0f};
            bendVector_ = {0.0f, c, s};
            break;
        case Axis::Y:
            axisVector_ = {0.0f, 1.0f, 0.0f};
            bendVector_ = {s, 0.0f, c};
            break;
        case Axis::Z:
            axisVector_ = {0.0f, 0.0f, 1.0f};
            bendVector_ = {c, s, 0.0f};
            break;
    }
}

Vector3 BendModifier::Map(int /*index*/, const Vector3& p) {
    const float theta = angle * kDeg2Rad;
    const Vector3 q = p - gizmoPos;
    const float along = Dot(q, bendVector_);
    // Returning early for a tiny angle also keeps region / theta below finite.
    if (along <= limitFrom || std::fabs(theta) < 1e-6f)
        return p;
    const float height = Dot(q, axisVector_);
    const Vector3 rest = q - bendVector_ * along - axisVector_ * height;
    float newAlong = along;
    float newHeight = height;
    const float region = limitTo - limitFrom;
    if (region <= 0.0f) {
        // A rigid turn about the line.
        const float u = along - limitFrom;
        newAlong = limitFrom + u * std::cos(theta) + height * std::sin(theta);
        newHeight = height * std::cos(theta) - u * std::sin(theta);
    } else {
        // The arc is as long as the region, so lengths at height 0 are kept. Region 2 at 90
        // degrees gives radius 1.273; a point at limitTo with height 0 then gets phi = 90 degrees,
        // newAlong = limitFrom + 1.273 and newHeight = -1.273.
        const float radius = region / theta;
        const float r = radius + height;
        const float arc = std::min(along - limitFrom, region);
        const float phi = arc / radius;
        newAlong = limitFrom + r * std::sin(phi);
        newHeight = -radius + r * std::cos(phi);
        const float beyond = along - limitTo;
        if (beyond > 0.0f) {
            newAlong += beyond * std::cos(theta);
            newHeight -= beyond * std::sin(theta);
        }
    }
    return gizmoPos + rest + bendVector_ * newAlong + axisVector_ * newHeight;
}

}  // namespace engine
