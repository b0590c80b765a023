#pragma once
// Float, sign and coin-flip draws on a seeded generator; each takes exactly
// one NextDouble() from it, so seeded sequences stay aligned.

#include "engine/random/SeededRandom.h"

namespace Tavrel::Base::SystemRandomExtensions {

// The next double in [0, 1) as a float, kept below 1: the few doubles that
// would round up to 1.0f give the largest float under 1 instead.
float NextFloat(engine::SeededRandom& random);
// (max - min) * NextFloat(random) + min.
float NextFloat(engine::SeededRandom& random, float min, float max);
// -1 when the next double is below 0.5, else 1.
float NextSign(engine::SeededRandom& random);
int NextSignAsInt(engine::SeededRandom& random);
// True when the next double is at least 0.5.
bool NextBool(engine::SeededRandom& random);

// How NextFloat narrows a double in [0, 1).
float NarrowBelowOne(double value);

}  // namespace Tavrel::Base::SystemRandomExtensions
