#pragma once
// The perspective projection of a camera as a plain value: where it stands,
// where it looks (its local +Z), its vertical field of view and clip planes,
// and the pixel rectangle it draws into. A Camera component wraps one.
//
// Spaces:
// - world;
// - camera space: the camera's own axes, +X right, +Y up, +Z forward;
// - viewport: (0, 0) bottom-left to (1, 1) top-right of the camera's rectangle;
// - screen: pixels, origin bottom-left of the screen, the camera's rectangle
//   at pixelRect.
// In every Vector3 of viewport or screen space, z is the depth along the
// camera's forward axis in world units (negative: behind the camera, where x
// and y come out mirrored and mean nothing on screen).

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace engine {

struct CameraProjection {
    // Width / height of the pixel rectangle (1 when it is empty).
    float Aspect() const;
    // Where the camera looks, in world space.
    Vector3 Forward() const;

    // Camera space to clip space; normalised depth -1 at the near plane and
    // +1 at the far plane, clip w = camera-space z.
    Matrix4x4 ProjectionMatrix() const;
    // World to camera space (see above: +Z forward) and back.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // `viewport.z` is the depth of the wanted point along the forward axis.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // `screen.z` is the depth of the wanted point along the forward axis.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // z passes through unchanged.
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    // The ray from the near plane through the pixel (z of a Vector3 is ignored),
    // pointing away from the camera.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    Vector3 position{0.0f, 0.0f, 0.0f};
    Quaternion rotation = kQuaternionIdentity;
    // Vertical, in degrees; used clamped to [0.001, 179].
    float fieldOfView = 60.0f;
    // Distances along the forward axis; near is used as at least 1e-5 and far
    // as beyond near.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect pixelRect{0.0f, 0.0f, 1920.0f, 1080.0f};
};

}  // namespace engine
