#pragma once
// Numeric work on keyed curves: slopes, a derivative curve, integrals and
// the keyed time span. Everything evaluates the curve in double precision so
// that the tiny differences of a slope are not lost to float rounding.

#include <ranges>

#include "engine/curve/AnimationCurve.h"

namespace AnimationCurveExtensions {

// Half-width of the difference used for slopes.
inline constexpr double Delta = 1e-6;

// Central difference over [max(x - Delta, xMin), min(x + Delta, xMax)], so at
// an end of the range it is one-sided. A range of zero width gives 0.
float Differentiate(const engine::AnimationCurve& curve, float x, float xMin, float xMax);
// The same over the curve's own keyed span (0 without keys).
float Differentiate(const engine::AnimationCurve& curve, float x);

// Differentiate(curve, i / resolution) for i = 0 .. resolution - 1, computed
// as it is read: sample times lie in [0, 1) whatever the curve's own span.
// The sequence reads the curve, which must outlive it.
inline auto GetPointSlopes(const engine::AnimationCurve& curve, int resolution) {
    const engine::AnimationCurve* source = &curve;
    return std::views::iota(0, resolution < 0 ? 0 : resolution) |
           std::views::transform([source, resolution](int i) {
               return Differentiate(*source,
                                    static_cast<float>(i) / static_cast<float>(resolution));
           });
}

// A curve of the slopes: points (i / resolution, slope i) of GetPointSlopes,
// thinned by Ramer-Douglas-Peucker with tolerance `smoothing` when it is
// above 0, each kept point a key, every key's tangents then smoothed
// (weight 0).
engine::AnimationCurve Derivative(const engine::AnimationCurve& curve, int resolution = 100,
                                  float smoothing = 0.05f);

// Trapezoid rule over sliceCount equal slices of [xStart, xEnd]; 0 for a
// slice count below 1.
float Integrate(const engine::AnimationCurve& curve, float xStart = 0.0f, float xEnd = 1.0f,
                int sliceCount = 100);

// Time of the last key minus that of the first, of the last key, of the first
// key. The curve should have a key; without one they log an error and give 0.
float GetDuration(const engine::AnimationCurve& curve);
float GetMaxTime(const engine::AnimationCurve& curve);
float GetMinTime(const engine::AnimationCurve& curve);

}  // namespace AnimationCurveExtensions
