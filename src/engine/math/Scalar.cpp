/*
 * Limits, blends, wraps, smooths and rounds single numbers. Angle wrapping rests on Repeat:
 * DeltaAngle turns its result into a signed turn, which LerpAngle and MoveTowardsAngle then apply.
 * The conversions to int end in SaturateToInt, because casting an out-of-range float to int is
 * undefined in C++. SmoothDamp keeps its state in the caller's velocity, so the same variable has
 * to be passed on each step.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

int SaturateToInt(float value) {
    // NaN fails both range comparisons below and would otherwise reach the cast.
    if (std::isnan(value))
        return 0;
    // 2^31 is exact in float; everything at or above it saturates.
    constexpr float kLimit = 2147483648.0f;
    if (value >= kLimit)
        return std::numeric_limits<int>::max();
    // Strict, unlike the upper test, because -2^31 itself fits in an int.
    if (value < -kLimit)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

float Clamp(float value, float min, float max) {
    // A NaN value fails both tests and is returned unchanged.
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

int Clamp(int value, int min, int max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float LerpUnclamped(float a, float b, float t) {
    // The ends are returned exactly so that tweens land on their targets.
    if (t == 0.0f)
        return a;
    if (t == 1.0f)
        return b;
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    if (a == b)
        return 0.0f;
    // Also works for a > b: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    if (length == 0.0f)
        return 0.0f;
    // floor rounds down, so negative t wraps upward: t = -1 with length 3 gives -1 + 3 = 2. The
    // clamp catches results that rounding pushes outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    // Folds the double-length cycle about its middle: t = 5 with length 3 gives 3 - |5 - 3| = 1.
    return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns target as given, not current + delta: from 350 toward 10 with maxDelta 30 the result
    // is 10, not 370.
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The denormal floor keeps the tolerance above zero, so that 0 and 0 pass the strict
    // comparison below.
    const float tolerance =
        std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    if (!(deltaTime > 0.0f))
        return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap, accurate stand-in for exp(-x) in the spring's closed form.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the speed: with maxSpeed 10 and smoothTime 0.5 the spring pulls
    // toward a goal at most 5 away.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = goal + (change + temp) * decay;
    // True when output has reached or crossed the real target, seen from the side current started
    // on; zeroing velocity stops the next call from carrying on past it.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

float Round(float value) {
    if (!std::isfinite(value))
        return value;
    const float rounded = std::round(value);
    // std::round takes halves away from zero; step back to the even neighbour.
    if (std::fabs(value - std::trunc(value)) == 0.5f && std::fmod(rounded, 2.0f) != 0.0f) {
        // 2.5 rounds to 3, which is odd, and steps back to 2; -2.5 goes from -3 to -2.
        return rounded - Sign(value);
    }
    return rounded;
}

int RoundToInt(float value) {
    return SaturateToInt(Round(value));
}
int FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}
int CeilToInt(float value) {
    return SaturateToInt(std::ceil(value));
}

}  // namespace engine
