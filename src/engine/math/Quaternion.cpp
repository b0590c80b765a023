/*
 * Builds quaternions from Euler angles, axis-angle pairs and directions, reads angles back out of
 * them, and blends between rotations. The clamped blends call their unclamped versions, and
 * RotateTowards turns a degree limit into a fraction for SlerpUnclamped. Normalize maps a
 * near-zero quaternion to the identity, so callers that normalise their input need no zero check.
 * Since q and -q are the same rotation, the blends and Angle have to allow for the sign.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace engine {

namespace {

// Wraps degrees into [0, 360) after the narrowing to float, where a value just
// below 360 may round up to it.
float WrapDegrees(double degrees) {
    // std::fmod keeps the sign of its dividend: -90 stays -90 here and becomes 270 below.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    if (result >= 360.0f || result == 0.0f)
        result = 0.0f;  // also turns -0 into 0
    return result;
}

}  // namespace

Quaternion Euler(const Vector3& degrees) {
    const Quaternion qx = glm::angleAxis(degrees.x * kDeg2Rad, kVector3Right);
    const Quaternion qy = glm::angleAxis(degrees.y * kDeg2Rad, kVector3Up);
    const Quaternion qz = glm::angleAxis(degrees.z * kDeg2Rad, kVector3Forward);
    return Normalize(qy * qx * qz);
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

Vector3 ToEuler(const Quaternion& rotation) {
    const Quaternion q = Normalize(rotation);
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    // Entries of the rotation matrix R = Ry * Rx * Rz, named m<row><column>.
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m20 = 2.0 * (x * z - w * y);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);
    // m12 = -sin(ex); (m02, m22) = cos(ex) * (sin(ey), cos(ey)).
    const double cosX = std::sqrt(m02 * m02 + m22 * m22);
    // cosX is a square root and never negative, so ex stays within -90 to 90 degrees; this picks
    // one of the two Euler triples that describe the same rotation.
    const double ex = std::atan2(-m12, cosX);
    double ey = 0.0;
    double ez = 0.0;
    // All four entries read in this branch carry the factor cos(ex), so near zero their atan2
    // would return rounding noise.
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; give it all to y.
        ey = std::atan2(-m20, m00);
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ex * kToDegrees), WrapDegrees(ey * kToDegrees),
            WrapDegrees(ez * kToDegrees)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalize(axis);
    // The vector Normalize returns an exact zero for anything shorter than 1e-5, so comparing with
    // == is reliable.
    if (unit == kVector3Zero)
        return kQuaternionIdentity;
    return glm::angleAxis(degrees * kDeg2Rad, unit);
}

void ToAngleAxis(const Quaternion& rotation, float& degrees, Vector3& axis) {
    const Quaternion q = Normalize(rotation);
    const Vector3 v(q.x, q.y, q.z);
    const float sinHalf = glm::length(v);
    // q holds cos and sin of half the angle. A negative w puts the half-angle above 90 degrees, so
    // q and -q report different angles, such as 90 and 270, about opposite axes.
    degrees = 2.0f * std::atan2(sinHalf, q.w) * kRad2Deg;
    axis = sinHalf > 1e-7f ? v / sinHalf : kVector3Right;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalize(forward);
    if (f == kVector3Zero)
        return kQuaternionIdentity;
    const Vector3 rightRaw = glm::cross(up, f);
    const float rightLength = glm::length(rightRaw);
    const float upLength = glm::length(up);
    // With f of unit length, rightLength is upLength times the sine of the angle between them, so
    // the second test does not depend on the scale of up. A zero up needs the first test, because
    // 0 < 0 is false.
    if (upLength < 1e-12f || rightLength < 1e-6f * upLength) {
        return FromToRotation(kVector3Forward, f);
    }
    const Vector3 right = rightRaw / rightLength;
    // f and right are perpendicular unit vectors, so their cross product already has unit length.
    const Vector3 trueUp = glm::cross(f, right);
    // Columns are the images of +X, +Y and +Z.
    return Normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalize(from);
    const Vector3 b = Normalize(to);
    if (a == kVector3Zero || b == kVector3Zero)
        return kQuaternionIdentity;
    const float d = glm::dot(a, b);
    if (d >= 1.0f - 1e-7f)
        return kQuaternionIdentity;
    // Near opposite directions both 1 + d and the cross product below approach zero and give no
    // axis. Any perpendicular axis will do; X fails when a itself lies along X, and then Y is
    // used.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = glm::cross(kVector3Right, a);
        if (glm::dot(axis, axis) < 1e-6f)
            axis = glm::cross(kVector3Up, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = glm::cross(a, b);
    // (1 + cos, sin * axis) points the same way as (cos(half), sin(half) * axis), so normalising
    // halves the angle without trigonometry. A 90 degree turn gives 1 and 1, which scale to 0.707
    // each, the cosine and sine of 45.
    return Normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    if (t == 0.0f)
        return a;
    if (t == 1.0f)
        return b;
    Quaternion target = b;
    float cosTheta = Dot(a, b);
    // A negative dot means b lies on the far side; -b is the same rotation reached by the shorter
    // arc.
    if (cosTheta < 0.0f) {
        target = -b;
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) {
        // Nearly equal: sin(theta) is too small to divide by; lerp is exact enough.
        return Normalize(a * (1.0f - t) + target * t);
    }
    const float theta = std::acos(std::min(cosTheta, 1.0f));
    const float sinTheta = std::sin(theta);
    // The two weights trace the arc at constant speed; for theta = 60 degrees and t = 0.5 both are
    // 0.5 / 0.866 = 0.577.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize(a * wa + target * wb);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    if (t == 0.0f)
        return a;
    if (t == 1.0f)
        return b;
    const Quaternion target = Dot(a, b) < 0.0f ? -b : b;
    return Normalize(a * (1.0f - t) + target * t);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The relative turn's half-angle from atan2 keeps small angles accurate.
    const Quaternion r = Normalize(glm::conjugate(Normalize(a)) * Normalize(b));
    const float sinHalf = glm::length(Vector3(r.x, r.y, r.z));
    // Taking |w| folds r and -r together and caps the result at 180: a relative turn of 270 has w
    // = -0.707 and reads as 90.
    return 2.0f * std::atan2(sinHalf, std::fabs(r.w)) * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Leaves before the division by angle below. With 90 degrees to go and a limit of 30, that
    // division gives t = 1/3.
    if (angle == 0.0f)
        return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

Quaternion Normalize(const Quaternion& q) {
    const float length = std::sqrt(glm::dot(q, q));
    // Written as a negated test so that a NaN length also gives the identity.
    if (!(length > 1e-12f))
        return kQuaternionIdentity;
    return q / length;
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a, b);
}

Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    return q * v;
}

}  // namespace engine
