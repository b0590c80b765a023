/*
 * Evaluates a piecewise cubic curve through time-value keys, and edits those keys. The key list
 * stays sorted by strictly increasing time with no NaN times: construction and SetKeys pass
 * through Normalised, while AddKey and MoveKey place keys with LowerBound. The binary searches and
 * the divisions by key spacing rely on that order. Evaluation wraps an outside time back into the
 * key range, finds the two keys around it and blends them in EvaluateSegment, working in double
 * until Evaluate narrows the result.
 */
#include "engine/curve/AnimationCurve.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Keys sorted by time, one per time; keys without a usable time are dropped
// with a warning (they come from authored data).
std::vector<Keyframe> Normalised(std::vector<Keyframe> keys) {
    // NaN times must go before the sort, because NaN breaks the strict ordering that the
    // comparison needs.
    const auto bad = std::remove_if(keys.begin(), keys.end(),
                                    [](const Keyframe& k) { return std::isnan(k.time); });
    if (bad != keys.end()) {
        Log::Warning("AnimationCurve: dropped a key whose time is not a number");
        keys.erase(bad, keys.end());
    }
    // The sort is stable and unique keeps the first of equals, so of several keys with one time
    // the earliest in the input wins.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    return keys;
}

double Repeat(double t, double length) {
    return t - std::floor(t / length) * length;
}

// A triangle wave with period 2 * length: for length 1, t = 1.25 gives 1 - |1.25 - 1| = 0.75, on
// the way back.
double PingPong(double t, double length) {
    return length - std::abs(Repeat(t, 2.0 * length) - length);
}

// Needs first < last, which two keys with distinct times guarantee.
double Wrapped(CurveWrapMode mode, double time, double first, double last) {
    const double span = last - first;
    switch (mode) {
        case CurveWrapMode::Loop:
            return first + Repeat(time - first, span);
        case CurveWrapMode::PingPong:
            return first + PingPong(time - first, span);
        case CurveWrapMode::Clamp:
            break;
    }
    return std::clamp(time, first, last);
}

bool HasOut(WeightedMode mode) {
    return mode == WeightedMode::Out || mode == WeightedMode::Both;
}
bool HasIn(WeightedMode mode) {
    return mode == WeightedMode::In || mode == WeightedMode::Both;
}

double Bezier(double p0, double p1, double p2, double p3, double u) {
    const double v = 1.0 - u;
    return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(Normalised(std::move(keys))) {}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would divide by zero in the slope, so they collapse to a single key with the
    // start value.
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = Normalised(std::move(keys));
}

const Keyframe& AnimationCurve::operator[](int index) const {
    assert(index >= 0 && index < length());
    return keys_[static_cast<std::size_t>(index)];
}

// Index of the first key at or after time, or length() when there is none. With keys at 0, 1 and
// 2, time 1 gives 1, 1.5 gives 2 and 3 gives 3.
int AnimationCurve::LowerBound(float time) const {
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

// Returns the new key's index, or -1 with the curve unchanged when the time is NaN or already has
// a key.
int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time))
        return -1;
    const int index = LowerBound(key.time);
    if (index < length() && keys_[static_cast<std::size_t>(index)].time == key.time)
        return -1;
    keys_.insert(keys_.begin() + index, key);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length())
        return -1;
    // Copied before the erase, since the caller's reference may point into keys_.
    Keyframe moved = key;
    const float oldTime = keys_[static_cast<std::size_t>(index)].time;
    // The key leaves the list first so that it can't collide with its own time. With keys at 0, 1
    // and 2, moving index 0 to 1.5 returns index 1.
    keys_.erase(keys_.begin() + index);
    const int at = LowerBound(moved.time);
    const bool taken = std::isnan(moved.time) ||
                       (at < length() && keys_[static_cast<std::size_t>(at)].time == moved.time);
    // When the wanted time is unusable the key keeps its old time, but its new value and tangents
    // still apply.
    if (taken)
        moved.time = oldTime;
    const int target = LowerBound(moved.time);
    keys_.insert(keys_.begin() + target, moved);
    return target;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length())
        return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    return static_cast<float>(EvaluateDouble(time));
}

double AnimationCurve::EvaluateDouble(double time) const {
    if (keys_.empty())
        return 0.0;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1 || std::isnan(time))
        return first.value;
    // A time exactly on the last key isn't wrapped: looping over 0 to 1, time 1 gives the last
    // value and time 2 the first.
    if (time < first.time)
        time = Wrapped(preWrapMode, time, first.time, last.time);
    if (time > last.time)
        time = Wrapped(postWrapMode, time, first.time, last.time);

    const auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                                     [](const Keyframe& k, double t) { return k.time < t; });
    if (it == keys_.end())
        return last.value;
    // An exact hit returns the key's own value, which is how a stepped segment reaches its new
    // value at its end key.
    if (static_cast<double>(it->time) == time)
        return it->value;
    // Also reached by an infinite time under Loop or PingPong: wrapping turns it into NaN, which
    // compares false with the keys.
    if (it == keys_.begin())
        return first.value;
    return EvaluateSegment(*(it - 1), *it, time);
}

double AnimationCurve::EvaluateSegment(const Keyframe& from, const Keyframe& to,
                                       double time) const {
    const double m0 = from.outTangent;
    const double m1 = to.inTangent;
    // A non-finite tangent on either side of the segment makes it a step that holds the left
    // value.
    if (!std::isfinite(m0) || !std::isfinite(m1))
        return from.value;

    const double duration = static_cast<double>(to.time) - static_cast<double>(from.time);
    const double s = (time - from.time) / duration;
    const double v0 = from.value;
    const double v1 = to.value;

    // Weights within 0 to 1 keep the Bezier's time axis from running backwards, which the
    // bisection below depends on.
    const double w0 = HasOut(from.weightedMode) ? std::clamp<double>(from.outWeight, 0.0, 1.0)
                                                : Keyframe::kDefaultWeight;
    const double w1 = HasIn(to.weightedMode) ? std::clamp<double>(to.inWeight, 0.0, 1.0)
                                             : Keyframe::kDefaultWeight;
    if (w0 == Keyframe::kDefaultWeight && w1 == Keyframe::kDefaultWeight) {
        const double s2 = s * s;
        const double s3 = s2 * s;
        const double h00 = 2.0 * s3 - 3.0 * s2 + 1.0;
        const double h10 = s3 - 2.0 * s2 + s;
        const double h01 = -2.0 * s3 + 3.0 * s2;
        const double h11 = s3 - s2;
        // Tangents are value per unit of time, so duration rescales them to s. From 0 to 1 with
        // flat tangents, s = 0.25 gives 0.15625.
        return h00 * v0 + h10 * duration * m0 + h01 * v1 + h11 * duration * m1;
    }

    // Weighted handles: a cubic Bezier whose time axis is no longer linear in
    // the curve parameter, so the parameter for `s` is found by bisection (a
    // fixed number of steps keeps the result deterministic).
    const double x1 = w0;
    const double x2 = 1.0 - w1;
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 60; ++step) {
        const double mid = 0.5 * (low + high);
        if (Bezier(0.0, x1, x2, 1.0, mid) < s) {
            low = mid;
        } else {
            high = mid;
        }
    }
    const double u = 0.5 * (low + high);
    // Each handle lies along its key's tangent, at its weight's share of the duration: value 1,
    // weight 0.5, duration 2 and tangent 3 give 4.
    const double y1 = v0 + w0 * duration * m0;
    const double y2 = v1 - w1 * duration * m1;
    return Bezier(v0, y1, y2, v1, u);
}

// Sets both tangents to one slope. An inner key blends its neighbouring slopes, an end key takes
// its only one and ignores weight, and a lone key becomes flat.
void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length())
        return;
    const auto i = static_cast<std::size_t>(index);
    Keyframe& key = keys_[i];
    const bool hasPrevious = i > 0;
    const bool hasNext = i + 1 < keys_.size();
    const auto slope = [](const Keyframe& a, const Keyframe& b) {
        return (b.value - a.value) / (b.time - a.time);
    };
    float tangent = 0.0f;
    if (hasPrevious && hasNext) {
        const float w = std::clamp(weight, -1.0f, 1.0f);
        const float incoming = slope(keys_[i - 1], key);
        const float outgoing = slope(key, keys_[i + 1]);
        // Weight -1 takes only the incoming slope, 1 only the outgoing, 0 their average. Slopes 2
        // and 4 with weight 0.5 give 0.5 * (0.5 * 2 + 1.5 * 4) = 3.5.
        tangent = 0.5f * ((1.0f - w) * incoming + (1.0f + w) * outgoing);
    } else if (hasPrevious) {
        tangent = slope(keys_[i - 1], key);
    } else if (hasNext) {
        tangent = slope(key, keys_[i + 1]);
    }
    key.inTangent = tangent;
    key.outTangent = tangent;
}

}  // namespace engine
