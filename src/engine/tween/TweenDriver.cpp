/*
 * Turns eased progress into values for Euler rotations, additive steps and punches. For a
 * rotation, Capture or MakeFrom fixes a start and a total change in degrees, and Apply builds each
 * value from those two, not from the property's present value, so rounding does not pile up over
 * frames. BlendStep works the other way, from the present value, which lets several movers share
 * one property.
 */
#include "engine/tween/TweenDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

// ---------------------------------------------------------------- Euler rotation

EulerRotationDriver::EulerRotationDriver(Getter getter, Setter setter, const Vector3& endDegrees,
                                         RotateMode mode)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      endDegrees_(endDegrees),
      mode_(mode) {}

void EulerRotationDriver::Capture(bool relative) {
    startRotation_ = getter_();
    startDegrees_ = ToEuler(startRotation_);
    switch (mode_) {
        case RotateMode::Fast:
            // Only an absolute end takes the short way: 350 to 10 becomes a change of +20, not
            // -340. A relative change is kept as given, so a relative 270 turns by 270.
            if (relative) {
                change_ = endDegrees_;
            } else {
                for (int i = 0; i < 3; ++i)
                    change_[i] = DeltaAngle(startDegrees_[i], endDegrees_[i]);
            }
            break;
        case RotateMode::FastBeyond360:
            change_ = relative ? endDegrees_ : endDegrees_ - startDegrees_;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            change_ = endDegrees_;
            break;
    }
}

bool EulerRotationDriver::MakeFrom(bool relative) {
    const Quaternion current = getter_();
    const Vector3 currentDegrees = ToEuler(current);
    const Vector3 fromDegrees = relative ? currentDegrees + endDegrees_ : endDegrees_;
    setter_(Euler(fromDegrees));
    // The way back to where it stood, along the same mode.
    startRotation_ = Euler(fromDegrees);
    startDegrees_ = fromDegrees;
    switch (mode_) {
        case RotateMode::Fast:
            for (int i = 0; i < 3; ++i)
                change_[i] = DeltaAngle(fromDegrees[i], currentDegrees[i]);
            break;
        case RotateMode::FastBeyond360:
            change_ = relative ? -endDegrees_ : currentDegrees - fromDegrees;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            // The start is the whole turn composed onto the current rotation, not the sum of
            // angles used above, so it replaces that start and is written again.
            startRotation_ = mode_ == RotateMode::WorldAxisAdd
                                 ? Normalize(Euler(endDegrees_) * current)
                                 : Normalize(current * Euler(endDegrees_));
            setter_(startRotation_);
            change_ = -endDegrees_;
            break;
    }
    return true;
}

void EulerRotationDriver::Apply(float e, int cycle) {
    // Incremental loops add whole changes: a change of 90 at cycle 2 and e 0.5 gives 225 degrees.
    const Vector3 turned = change_ * (static_cast<float>(cycle) + e);
    switch (mode_) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            setter_(Euler(startDegrees_ + turned));
            break;
        case RotateMode::WorldAxisAdd:
            // Multiplying on the left turns about the parent's axes; the local mode below
            // multiplies on the right to use the object's own.
            setter_(Normalize(Euler(turned) * startRotation_));
            break;
        case RotateMode::LocalAxisAdd:
            setter_(Normalize(startRotation_ * Euler(turned)));
            break;
    }
}

// ---------------------------------------------------------------- blendable

Vector3 BlendStep(const Vector3& current, const Vector3& from, const Vector3& to) {
    return current + (to - from);
}

Quaternion BlendStep(const Quaternion& current, const Vector3& fromDegrees,
                     const Vector3& toDegrees) {
    // Takes back the turn applied so far, then applies the new total.
    return Normalize(Euler(toDegrees) * Inverse(Euler(fromDegrees)) * current);
}

// ---------------------------------------------------------------- punch

float PunchWave(float t, int vibrato, float elasticity) {
    if (!(t > 0.0f) || t >= 1.0f)
        return 0.0f;
    const float halfWaves = static_cast<float>(std::max(1, vibrato));
    // With vibrato 4, t = 0.125 gives 0.875 and t = 0.375 gives -0.625, which elasticity 0.5
    // halves to -0.3125.
    const float wave = std::sin(kPi * halfWaves * t) * (1.0f - t);
    return wave < 0.0f ? wave * Clamp01(elasticity) : wave;
}

Vector3 PunchAt(const Vector3& start, const Vector3& offset) {
    return start + offset;
}

Quaternion PunchAt(const Quaternion& start, const Vector3& offsetDegrees) {
    return Normalize(start * Euler(offsetDegrees));
}

}  // namespace engine
