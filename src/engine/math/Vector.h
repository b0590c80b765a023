#pragma once
// Vector helpers for Vector2, Vector3 and Vector4 (glm underneath). Angles in
// degrees. The generic ones are templates over the vector length so that the
// three sizes share one definition.

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/Types.h"

namespace engine {

template <glm::length_t L>
using VectorN = glm::vec<L, float, glm::defaultp>;

template <glm::length_t L>
float Dot(const VectorN<L>& a, const VectorN<L>& b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}

template <glm::length_t L>
float SqrMagnitude(const VectorN<L>& v) {
    return glm::dot(v, v);
}
template <glm::length_t L>
float Magnitude(const VectorN<L>& v) {
    return std::sqrt(glm::dot(v, v));
}
template <glm::length_t L>
float Distance(const VectorN<L>& a, const VectorN<L>& b) {
    return Magnitude(b - a);
}

// Unit vector along v; vectors shorter than 1e-5 (zero included) give zero.
template <glm::length_t L>
VectorN<L> Normalize(const VectorN<L>& v) {
    const float length = Magnitude(v);
    if (length < 1e-5f)
        return VectorN<L>(0.0f);
    return v / length;
}

// v shortened to at most maxLength, direction kept.
template <glm::length_t L>
VectorN<L> ClampMagnitude(const VectorN<L>& v, float maxLength) {
    const float sqr = SqrMagnitude(v);
    if (sqr <= maxLength * maxLength)
        return v;
    return v * (maxLength / std::sqrt(sqr));
}

// Component-wise product.
template <glm::length_t L>
VectorN<L> Scale(const VectorN<L>& a, const VectorN<L>& b) {
    return a * b;
}
template <glm::length_t L>
VectorN<L> Min(const VectorN<L>& a, const VectorN<L>& b) {
    return glm::min(a, b);
}
template <glm::length_t L>
VectorN<L> Max(const VectorN<L>& a, const VectorN<L>& b) {
    return glm::max(a, b);
}

// Per component LerpUnclamped, so t = 1 lands exactly on b.
template <glm::length_t L>
VectorN<L> LerpUnclamped(const VectorN<L>& a, const VectorN<L>& b, float t) {
    VectorN<L> result(0.0f);
    for (glm::length_t i = 0; i < L; ++i)
        result[i] = LerpUnclamped(a[i], b[i], t);
    return result;
}
// t clamped to [0, 1].
template <glm::length_t L>
VectorN<L> Lerp(const VectorN<L>& a, const VectorN<L>& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// `current` moved in a straight line toward `target` by at most maxDelta.
template <glm::length_t L>
VectorN<L> MoveTowards(const VectorN<L>& current, const VectorN<L>& target, float maxDelta) {
    const VectorN<L> toTarget = target - current;
    const float distance = Magnitude(toTarget);
    if (distance <= maxDelta || distance == 0.0f)
        return target;
    return current + toTarget * (maxDelta / distance);
}

// Critically damped follow of `target` (see the float SmoothDamp); never
// overshoots; deltaTime <= 0 leaves current and velocity as they are.
template <glm::length_t L>
VectorN<L> SmoothDamp(const VectorN<L>& current, const VectorN<L>& target, VectorN<L>& velocity,
                      float smoothTime, float deltaTime, float maxSpeed = kInfinity) {
    if (!(deltaTime > 0.0f))
        return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const VectorN<L> change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const VectorN<L> goal = current - change;
    const VectorN<L> temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    VectorN<L> output = goal + (change + temp) * decay;
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = VectorN<L>(0.0f);
    }
    return output;
}

// Unsigned angle between two directions, in [0, 180]; 0 when either is zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);
// Angle from `from` to `to`, positive counter-clockwise (+X turning toward +Y).
float SignedAngle(const Vector2& from, const Vector2& to);
// Angle from `from` to `to`, positive when turning about `axis` the way
// AngleAxis(angle, axis) turns; the sign follows which side of the plane
// through from and to the axis lies on.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// v projected onto the line along onNormal; zero when onNormal is zero.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
// v with its component along planeNormal removed.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// direction mirrored about the plane with unit normal `normal`.
Vector2 Reflect(const Vector2& direction, const Vector2& normal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);

}  // namespace engine
