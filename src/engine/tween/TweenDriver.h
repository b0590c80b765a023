#pragma once
// What a tween moves: a driver reads the start from its property when the
// tween starts and writes the value for each eased progress. The typed
// drivers here cover getter/setter properties, Euler-angle rotations,
// blendable (additive) moves and punches.

#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Types.h"
#include "engine/math/Vector.h"

namespace engine {

class TweenDriver {
  public:
    virtual ~TweenDriver() = default;
    // Reads the start value; `relative` turns the end into an offset from it.
    virtual void Capture(bool relative) = 0;
    // Runs from the end value (or current + end when relative) to the current
    // value instead, and writes the new start at once. False when the driver
    // cannot run backwards (the blendable ones).
    virtual bool MakeFrom(bool relative) = 0;
    // Writes the value at eased progress e (0 at the start, 1 at the end; may
    // leave [0, 1] for Back and Elastic eases). `cycle` counts the whole
    // changes that incremental loops add on top.
    virtual void Apply(float e, int cycle) = 0;
};

// How a value type is interpolated and offset.
template <class T>
struct TweenValueTraits {
    static T Interpolate(const T& a, const T& b, float e) { return LerpUnclamped(a, b, e); }
    static T Offset(const T& base, const T& by) { return base + by; }
    static T Change(const T& from, const T& to) { return to - from; }
    static T Repeat(const T& base, const T& change, int times) {
        return base + change * static_cast<float>(times);
    }
};

template <>
struct TweenValueTraits<Quaternion> {
    static Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float e) {
        return SlerpUnclamped(a, b, e);
    }
    // A relative rotation is turned on top of the start, in the parent's space.
    static Quaternion Offset(const Quaternion& base, const Quaternion& by) {
        return Normalize(by * base);
    }
    static Quaternion Change(const Quaternion& from, const Quaternion& to) {
        return Normalize(to * Inverse(from));
    }
    static Quaternion Repeat(const Quaternion& base, const Quaternion& change, int times) {
        Quaternion q = base;
        for (int i = 0; i < times; ++i)
            q = change * q;
        return Normalize(q);
    }
};

// A property reached through a getter and a setter.
template <class T>
class PropertyDriver final : public TweenDriver {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyDriver(Getter getter, Setter setter, const T& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end) {}

    void Capture(bool relative) override {
        start_ = getter_();
        if (relative)
            end_ = Traits::Offset(start_, end_);
    }
    bool MakeFrom(bool relative) override {
        const T current = getter_();
        start_ = relative ? Traits::Offset(current, end_) : end_;
        end_ = current;
        setter_(start_);
        return true;
    }
    void Apply(float e, int cycle) override {
        if (cycle == 0) {
            setter_(Traits::Interpolate(start_, end_, e));
            return;
        }
        const T change = Traits::Change(start_, end_);
        setter_(Traits::Interpolate(Traits::Repeat(start_, change, cycle),
                                    Traits::Repeat(end_, change, cycle), e));
    }

    void SetValues(const T& start, const T& end) {
        start_ = start;
        end_ = end;
    }
    void SetEnd(const T& end, bool snapStart) {
        end_ = end;
        if (snapStart)
            start_ = getter_();
    }
    const T& start() const { return start_; }
    const T& end() const { return end_; }

  private:
    using Traits = TweenValueTraits<T>;
    Getter getter_;
    Setter setter_;
    T start_;
    T end_;
};

// How a rotation given as Euler angles travels.
enum class RotateMode {
    Fast,           // each angle the short way (within 180 degrees)
    FastBeyond360,  // the angles as given, so (0, 720, 0) turns twice
    WorldAxisAdd,   // the angles are turned on top, about the parent's axes
    LocalAxisAdd,   // the angles are turned on top, about the object's own axes
};

// A rotation property driven through Euler angles (degrees).
class EulerRotationDriver final : public TweenDriver {
  public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(const Quaternion&)>;

    EulerRotationDriver(Getter getter, Setter setter, const Vector3& endDegrees, RotateMode mode);

    void Capture(bool relative) override;
    bool MakeFrom(bool relative) override;
    void Apply(float e, int cycle) override;

  private:
    Getter getter_;
    Setter setter_;
    Vector3 endDegrees_;
    RotateMode mode_;
    Quaternion startRotation_ = kQuaternionIdentity;
    Vector3 startDegrees_ = kVector3Zero;
    Vector3 change_ = kVector3Zero;
};

// One step of an additive tween: `current` moved on by the part of the offset
// between `from` and `to` (a vector: added; a rotation: turned by the Euler
// angles, about the parent's axes).
Vector3 BlendStep(const Vector3& current, const Vector3& from, const Vector3& to);
Quaternion BlendStep(const Quaternion& current, const Vector3& fromDegrees,
                     const Vector3& toDegrees);

// Moves a property by an offset in small steps, so that several such tweens
// (and other code) can move the same property at once. T is Vector3 (moves,
// scales) or Quaternion (turns by Euler angles).
template <class T>
class BlendableDriver final : public TweenDriver {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    BlendableDriver(Getter getter, Setter setter, const Vector3& by)
        : getter_(std::move(getter)), setter_(std::move(setter)), by_(by) {}

    void Capture(bool /*relative*/) override { applied_ = kVector3Zero; }
    bool MakeFrom(bool /*relative*/) override { return false; }
    void Apply(float e, int cycle) override {
        const Vector3 total = by_ * (static_cast<float>(cycle) + e);
        setter_(BlendStep(getter_(), applied_, total));
        applied_ = total;
    }

  private:
    Getter getter_;
    Setter setter_;
    Vector3 by_;
    Vector3 applied_ = kVector3Zero;
};

// The offset of a punch at progress t: oscillates around 0 with `vibrato`
// half-waves, decaying linearly to 0 at t = 1; the swings back are scaled by
// elasticity (0 none, 1 as far as forward).
float PunchWave(float t, int vibrato, float elasticity);
// `start` punched by an offset (a vector: added; a rotation: turned by the
// Euler angles about its own axes).
Vector3 PunchAt(const Vector3& start, const Vector3& offset);
Quaternion PunchAt(const Quaternion& start, const Vector3& offsetDegrees);

// Punches a property away from its start and lets it swing back to rest
// there. T is Vector3 (local position, scale) or Quaternion (local rotation).
template <class T>
class PunchDriver final : public TweenDriver {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PunchDriver(Getter getter, Setter setter, const Vector3& punch, int vibrato, float elasticity)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          start_(getter_()),
          punch_(punch),
          vibrato_(vibrato),
          elasticity_(elasticity) {}

    void Capture(bool /*relative*/) override { start_ = getter_(); }
    bool MakeFrom(bool /*relative*/) override { return false; }
    void Apply(float e, int /*cycle*/) override {
        setter_(PunchAt(start_, punch_ * PunchWave(e, vibrato_, elasticity_)));
    }

  private:
    Getter getter_;
    Setter setter_;
    T start_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
};

}  // namespace engine
