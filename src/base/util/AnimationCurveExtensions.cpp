/*
 * Samples a curve's slope by finite differences, rebuilds those samples as a new curve, and
 * integrates or measures a curve. For a derivative, lazily read slopes become points, optional
 * thinning drops those near a straight line, and the survivors become keys whose tangents are
 * smoothed last. Positions are widened to double before any offset is applied and results are
 * narrowed to float on return. No state is shared between calls.
 */
#include "base/util/AnimationCurveExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace AnimationCurveExtensions {

namespace {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// Divides the cross product of the chord with the offset to p by the chord length. For a = (0, 0),
// b = (4, 0), p = (1, 3) that is |4 * -3| / 4 = 3. A chord of zero length has no direction, so the
// plain distance to a is used.
double DistanceToLine(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs(dx * (a.y - p.y) - (a.x - p.x) * dy) / length;
}

// Ramer-Douglas-Peucker: keeps the ends, and recursively the point farthest
// from the chord while it lies beyond the tolerance. Walks an explicit stack
// so that a long run of samples cannot overflow the call stack.
std::vector<Point> Simplify(const std::vector<Point>& points, double tolerance) {
    // Two points or fewer have nothing to drop, and leaving here keeps size() - 1 from wrapping on
    // an empty vector.
    if (points.size() < 3)
        return points;
    std::vector<bool> keep(points.size(), false);
    keep.front() = true;
    keep.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = 0.0;
        std::size_t index = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = DistanceToLine(points[i], points[first], points[last]);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        if (farthest > tolerance) {
            keep[index] = true;
            // Both halves share the kept point and are shorter than the span they replace, so the
            // loop ends.
            spans.emplace_back(first, index);
            spans.emplace_back(index, last);
        }
    }
    std::vector<Point> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (keep[i])
            out.push_back(points[i]);
    }
    return out;
}

// Callers must return on false before they index the first or last key. Each failing call logs
// again.
bool HasKeys(const engine::AnimationCurve& curve, const char* what) {
    if (curve.length() > 0)
        return true;
    engine::Log::Error(std::string("AnimationCurve without keys has no ") + what +
                       "; add a key to the curve");
    return false;
}

}  // namespace

float Differentiate(const engine::AnimationCurve& curve, float x, float xMin, float xMax) {
    // The offset is applied in double: near x = 100 neighbouring floats are about 7.6e-6 apart, so
    // adding 1e-6 in float would change nothing.
    const double x0 = std::max(static_cast<double>(x) - Delta, static_cast<double>(xMin));
    const double x1 = std::min(static_cast<double>(x) + Delta, static_cast<double>(xMax));
    // Also true when x lies outside the range: x = 0.9 on [0, 0.5] gives x0 = 0.899999 and x1 =
    // 0.5, hence slope 0.
    if (!(x1 > x0))
        return 0.0f;
    return static_cast<float>((curve.EvaluateDouble(x1) - curve.EvaluateDouble(x0)) / (x1 - x0));
}

float Differentiate(const engine::AnimationCurve& curve, float x) {
    if (curve.length() == 0)
        return 0.0f;
    return Differentiate(curve, x, curve[0].time, curve[curve.length() - 1].time);
}

engine::AnimationCurve Derivative(const engine::AnimationCurve& curve, int resolution,
                                  float smoothing) {
    std::vector<Point> points;
    // Follows the index inside the sequence to rebuild each x. A resolution of 4 gives 0, 0.25,
    // 0.5 and 0.75, with no point at 1.
    int i = 0;
    for (const float slope : GetPointSlopes(curve, resolution)) {
        points.push_back({static_cast<double>(i) / static_cast<double>(resolution), slope});
        ++i;
    }
    if (smoothing > 0.0f)
        points = Simplify(points, smoothing);

    std::vector<engine::Keyframe> keys;
    keys.reserve(points.size());
    for (const Point& p : points) {
        keys.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    engine::AnimationCurve result(std::move(keys));
    for (int k = 0; k < result.length(); ++k)
        result.SmoothTangents(k, 0.0f);
    return result;
}

float Integrate(const engine::AnimationCurve& curve, float xStart, float xEnd, int sliceCount) {
    if (sliceCount < 1)
        return 0.0f;
    const double start = xStart;
    const double h = (static_cast<double>(xEnd) - start) / sliceCount;
    // The two ends weigh half. For f(x) = x on [0, 1] with 2 slices, 0.5 + 0.5 = 1, times h = 0.5,
    // gives 0.5. Swapped limits make h negative and flip the sign.
    double sum = 0.5 * (curve.EvaluateDouble(start) + curve.EvaluateDouble(xEnd));
    for (int i = 1; i < sliceCount; ++i)
        sum += curve.EvaluateDouble(start + i * h);
    return static_cast<float>(h * sum);
}

float GetDuration(const engine::AnimationCurve& curve) {
    if (!HasKeys(curve, "duration"))
        return 0.0f;
    return curve[curve.length() - 1].time - curve[0].time;
}

float GetMaxTime(const engine::AnimationCurve& curve) {
    if (!HasKeys(curve, "last key time"))
        return 0.0f;
    return curve[curve.length() - 1].time;
}

float GetMinTime(const engine::AnimationCurve& curve) {
    if (!HasKeys(curve, "first key time"))
        return 0.0f;
    return curve[0].time;
}

}  // namespace AnimationCurveExtensions
