#pragma once
// Forward header of engine/random.

namespace engine {

struct RandomState;
class Random;
class SeededRandom;

}  // namespace engine
