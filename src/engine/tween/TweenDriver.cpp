#include "engine/tween/TweenDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

// ---------------------------------------------------------------- Euler rotation

EulerRotationDriver::EulerRotationDriver(Getter getter, Setter setter, const Vector3& endDegrees,
                                         RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), endDegrees_(endDegrees), mode_(mode) {}

void EulerRotationDriver::Capture(bool relative) {
    startRotation_ = getter_();
    startDegrees_ = ToEuler(startRotation_);
    switch (mode_) {
        case RotateMode::Fast:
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
    const Vector3 turned = change_ * (static_cast<float>(cycle) + e);
    switch (mode_) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            setter_(Euler(startDegrees_ + turned));
            break;
        case RotateMode::WorldAxisAdd:
            setter_(Normalize(Euler(turned) * startRotation_));
            break;
        case RotateMode::LocalAxisAdd:
            setter_(Normalize(startRotation_ * Euler(turned)));
            break;
    }
}

// ---------------------------------------------------------------- blendable

void BlendableVectorDriver::Capture(bool /*relative*/) {
    applied_ = kVector3Zero;
}

bool BlendableVectorDriver::MakeFrom(bool /*relative*/) {
    return false;
}

void BlendableVectorDriver::Apply(float e, int cycle) {
    const Vector3 total = by_ * (static_cast<float>(cycle) + e);
    const Vector3 step = total - applied_;
    applied_ = total;
    setter_(getter_() + step);
}

void BlendableRotationDriver::Capture(bool /*relative*/) {
    applied_ = kVector3Zero;
}

bool BlendableRotationDriver::MakeFrom(bool /*relative*/) {
    return false;
}

void BlendableRotationDriver::Apply(float e, int cycle) {
    const Vector3 total = by_ * (static_cast<float>(cycle) + e);
    const Quaternion step = Euler(total) * Inverse(Euler(applied_));
    applied_ = total;
    setter_(Normalize(step * getter_()));
}

// ---------------------------------------------------------------- punch

float PunchWave(float t, int vibrato, float elasticity) {
    if (!(t > 0.0f) || t >= 1.0f)
        return 0.0f;
    const float halfWaves = static_cast<float>(std::max(1, vibrato));
    const float wave = std::sin(kPi * halfWaves * t) * (1.0f - t);
    return wave < 0.0f ? wave * Clamp01(elasticity) : wave;
}

void PunchVectorDriver::Capture(bool /*relative*/) {
    start_ = getter_();
}

bool PunchVectorDriver::MakeFrom(bool /*relative*/) {
    return false;
}

void PunchVectorDriver::Apply(float e, int /*cycle*/) {
    setter_(start_ + punch_ * PunchWave(e, vibrato_, elasticity_));
}

void PunchRotationDriver::Capture(bool /*relative*/) {
    start_ = getter_();
}

bool PunchRotationDriver::MakeFrom(bool /*relative*/) {
    return false;
}

void PunchRotationDriver::Apply(float e, int /*cycle*/) {
    setter_(Normalize(start_ * Euler(punch_ * PunchWave(e, vibrato_, elasticity_))));
}

}  // namespace engine
