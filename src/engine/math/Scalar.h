#pragma once
// Float helpers of the engine: clamping, interpolation, angle wrapping,
// rounding. Angles are in degrees. Named constants use the k prefix.

#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kNegativeInfinity = -std::numeric_limits<float>::infinity();

// `value` limited to [min, max]; callers pass min <= max.
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

// a + (b - a) * t with t clamped to [0, 1]; t = 0 gives a and t = 1 gives b exactly.
float Lerp(float a, float b, float t);
// The same without clamping t.
float LerpUnclamped(float a, float b, float t);
// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// `current` moved toward `target` by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);

// t wrapped into [0, length); 0 when length is 0.
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);
// The shortest signed turn from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp that takes the short way round 360 degrees; t clamped to [0, 1].
float LerpAngle(float a, float b, float t);
// MoveTowards along the short way round 360 degrees.
float MoveTowardsAngle(float current, float target, float maxDelta);

// True when a and b differ by no more than float noise at their magnitude.
bool Approximately(float a, float b);
// Hermite ease from `from` to `to`; t clamped to [0, 1].
float SmoothStep(float from, float to, float t);
// Critically damped follow of `target`; `velocity` carries over between calls.
// smoothTime is about the time to reach the target (seconds); deltaTime <= 0
// leaves current and velocity as they are. Never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

// 1 for value >= 0 (zero included), else -1.
float Sign(float value);
// Nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4).
float Round(float value);
// Round/floor/ceil to an int; NaN gives 0 and out-of-range values saturate.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

}  // namespace engine
