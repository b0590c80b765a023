#pragma once
// A random generator of its own, made afresh from a seed wherever a result
// must repeat for the same input (the contents of an order, for one). The
// same seed gives the same sequence on every platform: integer arithmetic
// only, no library distributions. Every call takes exactly one draw.

#include "engine/random/RandomFwd.h"
#include "engine/random/Xoshiro256.h"

namespace engine {

class SeededRandom {
  public:
    explicit SeededRandom(int seed);

    // An int in [0, INT_MAX).
    int Next();
    // An int in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // A double in [0, 1) with 53 random bits. Narrowing it to float can round
    // the values nearest 1 up to 1.0f.
    double NextDouble();

  private:
    detail::Xoshiro256 generator_;
};

}  // namespace engine
