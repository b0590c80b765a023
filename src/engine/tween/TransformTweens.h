#pragma once
// Tweens of a Transform: moves, rotations, scales, additive (blendable) moves
// and turns, and punches. Each is created in the Transform's World, targets the
// Transform (KillTweensOf finds it by the Transform or its object) and dies
// quietly with it. World-space forms write position/rotation; Local forms
// write the pose relative to the parent.

#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// --- moves ---
Tween TweenMove(Transform& transform, const Vector3& end, float duration);
Tween TweenMoveX(Transform& transform, float x, float duration);
Tween TweenMoveY(Transform& transform, float y, float duration);
Tween TweenMoveZ(Transform& transform, float z, float duration);
Tween TweenLocalMove(Transform& transform, const Vector3& end, float duration);
Tween TweenLocalMoveX(Transform& transform, float x, float duration);
Tween TweenLocalMoveY(Transform& transform, float y, float duration);
Tween TweenLocalMoveZ(Transform& transform, float z, float duration);

// --- rotations (degrees) ---
// Through Euler angles, travelling as `mode` says.
Tween TweenRotate(Transform& transform, const Vector3& endDegrees, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform& transform, const Vector3& endDegrees, float duration,
                       RotateMode mode = RotateMode::Fast);
// Spherical interpolation to the rotation, the short way.
Tween TweenRotateQuaternion(Transform& transform, const Quaternion& end, float duration);
Tween TweenLocalRotateQuaternion(Transform& transform, const Quaternion& end, float duration);

// --- scales (local scale) ---
Tween TweenScale(Transform& transform, const Vector3& end, float duration);
Tween TweenScale(Transform& transform, float uniform, float duration);
Tween TweenScaleX(Transform& transform, float x, float duration);
Tween TweenScaleY(Transform& transform, float y, float duration);
Tween TweenScaleZ(Transform& transform, float z, float duration);

// --- additive: several of these (and other code) can move the same object at once ---
Tween TweenBlendableMoveBy(Transform& transform, const Vector3& by, float duration);
Tween TweenBlendableLocalMoveBy(Transform& transform, const Vector3& by, float duration);
// Turns by the Euler angles about the world axes (local form: the parent's axes).
Tween TweenBlendableRotateBy(Transform& transform, const Vector3& byDegrees, float duration);
Tween TweenBlendableLocalRotateBy(Transform& transform, const Vector3& byDegrees, float duration);
Tween TweenBlendableScaleBy(Transform& transform, const Vector3& by, float duration);

// --- punches: swing away by `punch` and back to rest where they started ---
// vibrato: half-waves over the tween; elasticity 0..1: how far the swings back go.
Tween TweenPunchPosition(Transform& transform, const Vector3& punch, float duration,
                         int vibrato = 10, float elasticity = 1.0f);
Tween TweenPunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween TweenPunchRotation(Transform& transform, const Vector3& punchDegrees, float duration,
                         int vibrato = 10, float elasticity = 1.0f);

}  // namespace engine
