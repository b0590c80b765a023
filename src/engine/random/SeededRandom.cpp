/*
 * Passes each draw of its own generator through a scaling step, so separate instances do not
 * disturb each other's sequences.
 */
#include "engine/random/SeededRandom.h"

#include <climits>

namespace engine {

SeededRandom::SeededRandom(int seed)
    : generator_(detail::Xoshiro256::FromSeed(detail::SeedBits(seed))) {}

int SeededRandom::Next() {
    return Next(0, INT_MAX);
}

int SeededRandom::Next(int maxExclusive) {
    return Next(0, maxExclusive);
}

int SeededRandom::Next(int minInclusive, int maxExclusive) {
    return detail::IntInRange(generator_.Next(), minInclusive, maxExclusive);
}

double SeededRandom::NextDouble() {
    constexpr double kStep = 1.0 / 9007199254740992.0;  // 2^-53
    // The remaining 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(generator_.Next() >> 11) * kStep;
}

}  // namespace engine
