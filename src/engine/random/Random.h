#pragma once
// The engine's global random source, shared by the whole game for every
// choice of presentation, shuffles and fallbacks. One thread; deterministic
// for a seed (the start state is that of InitState(0)).
//
// Every call takes a fixed number of draws from the generator, whatever it
// returns: Value and both Range overloads one, InsideUnitCircle and
// OnUnitSphere two, InsideUnitSphere and Rotation three. So the sequence of
// later results depends only on the calls made, never on their arguments.

#include <array>
#include <cstdint>

#include "engine/math/Types.h"
#include "engine/random/RandomFwd.h"

namespace engine {

// A saved position of the global source (see Random::GetState).
struct RandomState {
    std::array<std::uint64_t, 4> words{};
    friend bool operator==(const RandomState&, const RandomState&) = default;
};

class Random {
  public:
    Random() = delete;

    // Restarts the sequence; the same seed gives the same sequence.
    static void InitState(int seed);
    // Saves and restores the position in the sequence, e.g. to draw without
    // disturbing the game's own draws. An all-zero state is invalid: it is
    // refused with an error log and the source restarts from seed 0.
    static RandomState GetState();
    static void SetState(const RandomState& state);

    // A float in [0, 1], both ends included: one of 2^24 evenly spaced values
    // from 0 to 1 (see ValueFromBits).
    static float Value();
    // A float in [min, max], both ends included; min > max gives [max, min].
    static float Range(float min, float max);
    // An int in [min, max): min included, max excluded. max <= min gives min.
    static int Range(int min, int max);

    // Uniform in the disc / ball of radius 1 and on the sphere of radius 1.
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion Rotation();

    // How one 64-bit draw becomes Value(): its top 24 bits k give k / (2^24 - 1),
    // so 0 and 1 are both reached exactly.
    static float ValueFromBits(std::uint64_t bits);
};

}  // namespace engine
