#pragma once
// The generator under both random sources: xoshiro256** seeded through
// splitmix64. Integer arithmetic only, so a seed gives the same numbers on
// every platform and compiler.

#include <array>
#include <cstdint>

namespace engine::detail {

constexpr std::uint64_t SplitMix64(std::uint64_t& state) {
    state += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// High 64 bits of the 128-bit product, written out so that it needs no
// compiler extension.
constexpr std::uint64_t MultiplyHigh(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xffffffffull;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xffffffffull;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xffffffffull) + lowHigh;
    return highHigh + (highLow >> 32) + (middle >> 32);
}

// An int in [min, max) from one 64-bit draw, or min when the range is empty.
// It scales rather than rejects, so every call takes exactly one draw; the
// bias is below (max - min) / 2^64, far under anything a game can observe.
constexpr int IntInRange(std::uint64_t bits, int min, int max) {
    if (max <= min)
        return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - std::int64_t{min});
    return static_cast<int>(std::int64_t{min} +
                            static_cast<std::int64_t>(MultiplyHigh(bits, count)));
}

struct Xoshiro256 {
    // Any seed is fine: splitmix64 never yields the all-zero state from one.
    static constexpr Xoshiro256 FromSeed(std::uint64_t seed) {
        Xoshiro256 generator;
        for (std::uint64_t& word : generator.state)
            word = SplitMix64(seed);
        return generator;
    }

    constexpr std::uint64_t Next() {
        const std::uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = RotateLeft(state[3], 45);
        return result;
    }

    std::array<std::uint64_t, 4> state{};
};

// Seeds are ints at the API; negative ones keep their two's-complement bits.
constexpr std::uint64_t SeedBits(int seed) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(seed));
}

}  // namespace engine::detail
