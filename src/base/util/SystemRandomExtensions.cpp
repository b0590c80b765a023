/*
 * Turns one double from a seeded generator into a float, sign or bool. Both float draws pass
 * through NarrowBelowOne, the ranged one scaling its result afterwards.
 */
#include "base/util/SystemRandomExtensions.h"

#include <cmath>

namespace Tavrel::Base::SystemRandomExtensions {

float NarrowBelowOne(double value) {
    // Floats just below 1 lie about 6e-8 apart, so a double such as 1 - 1e-9 rounds up to 1.0f
    // here.
    const auto narrowed = static_cast<float>(value);
    // A pick like int(NextFloat() * count) must never reach count.
    return narrowed < 1.0f ? narrowed : std::nextafter(1.0f, 0.0f);
}

float NextFloat(engine::SeededRandom& random) {
    return NarrowBelowOne(random.NextDouble());
}

float NextFloat(engine::SeededRandom& random, float min, float max) {
    // The sum is rounded again, so max itself can come out: from 1 to 2, the largest float below 1
    // gives 2.
    return (max - min) * NextFloat(random) + min;
}

float NextSign(engine::SeededRandom& random) {
    return random.NextDouble() < 0.5 ? -1.0f : 1.0f;
}

int NextSignAsInt(engine::SeededRandom& random) {
    return random.NextDouble() < 0.5 ? -1 : 1;
}

bool NextBool(engine::SeededRandom& random) {
    return random.NextDouble() >= 0.5;
}

}  // namespace Tavrel::Base::SystemRandomExtensions
