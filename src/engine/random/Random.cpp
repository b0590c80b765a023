/*
 * Draws floats, ints, points and rotations from one generator shared by the whole program. Each
 * result is shaped from uniform draws by a direct formula, without retries, which keeps the number
 * of draws per call fixed.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/random/Xoshiro256.h"

namespace engine {

namespace {

// Constant-initialised, so draws made during static start-up already see it.
constinit detail::Xoshiro256 g_generator = detail::Xoshiro256::FromSeed(detail::SeedBits(0));

float AngleRadians(float unit) {
    return unit * 2.0f * kPi;
}

}  // namespace

void Random::InitState(int seed) {
    g_generator = detail::Xoshiro256::FromSeed(detail::SeedBits(seed));
}

RandomState Random::GetState() {
    return RandomState{g_generator.state};
}

void Random::SetState(const RandomState& state) {
    // From four zero words the generator would return 0 forever, since its steps only xor, shift,
    // rotate and multiply them.
    if (state == RandomState{}) {
        Log::Error(
            "Random.SetState: the all-zero state is invalid; restarting from seed 0. "
            "Pass a state saved with Random.GetState.");
        InitState(0);
        return;
    }
    g_generator.state = state.words;
}

float Random::ValueFromBits(std::uint64_t bits) {
    constexpr float kTop = 16777215.0f;  // 2^24 - 1, exact in float
    // A float holds 24-bit integers exactly, so the conversion does not round before the division.
    return static_cast<float>(bits >> 40) / kTop;
}

float Random::Value() {
    return ValueFromBits(g_generator.Next());
}

float Random::Range(float min, float max) {
    const float t = Value();
    // LerpUnclamped returns the ends exactly at t = 0 and 1; the clamp keeps
    // rounding in between from stepping outside the range.
    return Clamp(LerpUnclamped(min, max, t), std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    return detail::IntInRange(g_generator.Next(), min, max);
}

Vector2 Random::InsideUnitCircle() {
    // Draws go into named values one statement at a time: the order of evaluation inside one
    // expression could differ between compilers and change the result for a seed.
    const float angle = AngleRadians(Value());
    // Area grows with the square of the radius, so the root keeps the density even: a draw of 0.25
    // gives radius 0.5, which encloses a quarter of the disc.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform z spreads the points evenly.
    const float z = Range(-1.0f, 1.0f);
    const float angle = AngleRadians(Value());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Normalize(Vector3(ring * std::cos(angle), ring * std::sin(angle), z));
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5.
    return direction * std::cbrt(Value());
}

Quaternion Random::Rotation() {
    // Uniform over all rotations from three uniform numbers.
    const float u1 = Value();
    const float a2 = AngleRadians(Value());
    const float a3 = AngleRadians(Value());
    const float s1 = std::sqrt(1.0f - u1);
    const float s2 = std::sqrt(u1);
    return Normalize(
        Quaternion(s2 * std::cos(a3), s1 * std::sin(a2), s1 * std::cos(a2), s2 * std::sin(a3)));
}

}  // namespace engine
