/*
 * Shapes draws from the engine's global random source into signs, coin flips and vectors, so each
 * call also advances the sequence that other users of that source see.
 */
#include "base/util/MoxelRandomHelper.h"

#include "engine/random/Random.h"

namespace Tavrel::Base::MoxelRandomHelper {

float Sign() {
    return engine::Random::Value() - 0.5f >= 0.0f ? 1.0f : -1.0f;
}

int SignAsInt() {
    return engine::Random::Value() - 0.5f >= 0.0f ? 1 : -1;
}

float SignedRange(float min, float max) {
    // Drawn in its own statement because the operands of a multiplication have no fixed evaluation
    // order; in one expression the range might be drawn first.
    const float sign = Sign();
    return sign * engine::Random::Range(min, max);
}

bool Bool() {
    return engine::Random::Value() > 0.5f;
}

engine::Vector3 Range(const engine::Vector3& min, const engine::Vector3& max) {
    // Separate statements: the order of the draws is x, y, z.
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

}  // namespace Tavrel::Base::MoxelRandomHelper
