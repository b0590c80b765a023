#pragma once
// A keyed curve of time/value keys, evaluated as a cubic Hermite between
// neighbouring keys with their tangents. What the tuning's authored curves,
// the folds and the blink effects sample. Keys are kept sorted by time, no two
// at the same time. Evaluation is deterministic and exact at the keys.

#include <initializer_list>
#include <vector>

namespace engine {

// Which tangent weights a key uses; without weights a segment is the plain
// Hermite (the same as weights of 1/3).
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

// What the curve does before its first key and after its last one.
enum class CurveWrapMode {
    Clamp,     // holds the end key's value
    Loop,      // repeats the keyed span
    PingPong,  // repeats it forward and backward
};

struct Keyframe {
    static constexpr float kDefaultWeight = 1.0f / 3.0f;

    Keyframe() = default;
    Keyframe(float timeIn, float valueIn) : time(timeIn), value(valueIn) {}
    Keyframe(float timeIn, float valueIn, float inTangentIn, float outTangentIn)
        : time(timeIn), value(valueIn), inTangent(inTangentIn), outTangent(outTangentIn) {}

    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per time unit) arriving at and leaving the key. An infinite
    // tangent makes the segment a step that holds the earlier key's value.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    // Used only where weightedMode says so: how far, as a share of the segment's
    // duration, the tangent handle reaches (0..1).
    float inWeight = kDefaultWeight;
    float outWeight = kDefaultWeight;
    WeightedMode weightedMode = WeightedMode::None;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time; of keys sharing a time the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1); one key when t0 == t1.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Smooth start and stop (flat tangents) between the two keys.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    // The same value at both keys.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Replaces every key (sorted as in the constructor).
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // The key at `index`; the index must be in [0, length()).
    const Keyframe& operator[](int index) const;

    // Inserts a key and returns its index, or -1 (nothing changed) when a key
    // already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces the key at `index` and returns where it ended up after sorting.
    // When another key already sits at key.time, the moved key keeps its old
    // time. An index out of range changes nothing and returns -1.
    int MoveKey(int index, const Keyframe& key);
    // An index out of range changes nothing.
    void RemoveKey(int index);

    // Value at `time`: 0 without keys, the key's value with one key, the key's
    // value exactly at a key's time, the wrap mode outside the keyed span.
    float Evaluate(float time) const;
    // The same in double precision, for numeric work (differences, sums) that
    // float rounding would drown.
    double EvaluateDouble(double time) const;

    // Sets the key's in and out tangents to one slope so that the curve passes
    // the key smoothly. weight in [-1, 1] blends the slopes to the neighbours:
    // 0 their mean, -1 the incoming slope only, 1 the outgoing one. An end key
    // takes its one neighbour's slope; a lone key gets 0.
    void SmoothTangents(int index, float weight);

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

  private:
    // Index of the first key whose time is >= time (length() when none).
    int LowerBound(float time) const;
    double EvaluateSegment(const Keyframe& from, const Keyframe& to, double time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
