/*
 * Pushes each vertex back according to its nearest centre only, so overlapping bumps do not add
 * up.
 */
#include "gameplay/box/BumpaBump.h"

#include <algorithm>
#include <limits>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

engine::Vector3 BumpaBump::Map(int /*index*/, const engine::Vector3& p) {
    if (positions.empty())
        return p;
    float nearest = std::numeric_limits<float>::max();
    for (const engine::Vector3& o : positions) {
        // The distance in the mesh's x-y plane.
        nearest = std::min(nearest, engine::Magnitude(engine::Vector3{p.x, p.y, o.z} - o));
    }
    // Full push at a centre, half at 0.25 units, none from 0.5 units on, where the clamp holds.
    const float e =
        1.0f - engine::EvaluateEase(engine::Ease::InOutSine, engine::Clamp01(2.0f * nearest));
    return {p.x, p.y, p.z - e * amount};
}
