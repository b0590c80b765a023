#pragma once
// Quaternion helpers: Euler angles in the engine's order, angle-axis, look and
// from-to rotations, interpolation. Degrees at the API; see Types.h for the
// axis and order conventions. Every result is a unit quaternion.

#include "engine/math/Types.h"

namespace engine {

// Rotation by degrees.z about Z, then degrees.x about X, then degrees.y about Y
// (qy * qx * qz).
Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
// Euler angles of q in that order, each in [0, 360). x is kept within
// [0, 90] or [270, 360); at x = +-90 (gimbal lock) z is 0 and y carries the turn.
Vector3 ToEuler(const Quaternion& q);

// Rotation by `degrees` about `axis` (any length); a zero axis gives identity.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The angle (in [0, 360]) and unit axis of q; the axis is +X for no rotation.
void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);

// The rotation whose +Z points along `forward` and whose +Y is as close to `up`
// as it can be. A zero forward gives identity; a forward parallel to up (or a
// zero up) gives the shortest turn from +Z to forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kVector3Up);
// The shortest rotation turning direction `from` to direction `to`; identity
// when either is zero; opposite directions turn 180 degrees about a
// perpendicular axis.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// Spherical interpolation the short way round; t clamped to [0, 1]. t = 0 and
// t = 1 return a and b exactly.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation the short way round; cheaper than Slerp,
// not constant speed. t clamped to [0, 1].
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

// The angle in degrees ([0, 180]) of the turn from a to b.
float Angle(const Quaternion& a, const Quaternion& b);
// `from` turned toward `to` by at most maxDegreesDelta, never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

Quaternion Inverse(const Quaternion& q);
// q scaled to unit length; a zero quaternion gives identity.
Quaternion Normalize(const Quaternion& q);
float Dot(const Quaternion& a, const Quaternion& b);
// v turned by q (the same as q * v); q must be a unit quaternion.
Vector3 Rotate(const Quaternion& q, const Vector3& v);

}  // namespace engine
