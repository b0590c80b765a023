/*
 * Converts points between world, viewport and screen space and builds the matching matrices and
 * picking rays. Screen conversions go through viewport space, and viewport conversions go through
 * the camera's local axes. Nothing is cached: each call reads the public fields anew, and the
 * small helpers above the methods keep odd field values from producing zero divisors or an
 * unusable field of view.
 */
#include "engine/math/CameraProjection.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"

namespace engine {

namespace {

// Half the height of the view at depth 1.
float TanHalfFov(float fieldOfView) {
    // The clamp keeps the half angle below 90 degrees, where the tangent would run off to
    // infinity, and above 0, where later divisions by it would fail.
    return std::tan(Clamp(fieldOfView, 0.001f, 179.0f) * 0.5f * kDeg2Rad);
}

float SafeNear(float nearClip) {
    return std::max(nearClip, 1e-5f);
}

float SafeFar(float nearClip, float farClip) {
    return std::max(farClip, nearClip + 1e-5f);
}

// Empty rectangles still map to something finite.
float SafeExtent(float extent) {
    return extent > 0.0f ? extent : 1.0f;
}

}  // namespace

float CameraProjection::Aspect() const {
    // Written as negated comparisons so that a NaN size also takes the fallback.
    if (!(pixelRect.width > 0.0f) || !(pixelRect.height > 0.0f))
        return 1.0f;
    return pixelRect.width / pixelRect.height;
}

Vector3 CameraProjection::Forward() const {
    return Normalize(rotation) * kVector3Forward;
}

Matrix4x4 CameraProjection::ProjectionMatrix() const {
    const float tanHalf = TanHalfFov(fieldOfView);
    const float n = SafeNear(nearClipPlane);
    const float f = SafeFar(n, farClipPlane);
    Matrix4x4 m(0.0f);  // m[column][row]
    m[0][0] = 1.0f / (Aspect() * tanHalf);
    m[1][1] = 1.0f / tanHalf;
    // With near 1 and far 3 this term is 2 and m[3][2] is -3. Depth 1 gives (2 - 3) / 1 = -1 and
    // depth 3 gives (6 - 3) / 3 = 1, the divisor being w, which m[2][3] sets to the depth.
    m[2][2] = (f + n) / (f - n);
    m[2][3] = 1.0f;
    m[3][2] = -2.0f * f * n / (f - n);
    return m;
}

Matrix4x4 CameraProjection::WorldToCameraMatrix() const {
    // The inverse of a rigid pose: rotate back, then undo the translation.
    const Quaternion back = glm::conjugate(Normalize(rotation));
    // The position must be rotated too, since the translation is applied after the rotation. An
    // unrotated camera at z = -10 gets translation +10, so the world origin lands at depth 10.
    return TRS(-(back * position), back, kVector3One);
}

Matrix4x4 CameraProjection::CameraToWorldMatrix() const {
    return TRS(position, Normalize(rotation), kVector3One);
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = glm::conjugate(Normalize(rotation)) * (world - position);
    const float tanHalf = TanHalfFov(fieldOfView);
    // A point in the camera's own plane has no projection; keep it finite.
    const float depth = std::fabs(local.z) > 1e-7f ? local.z : 1e-7f;
    // At 90 degrees and aspect 2, local (2, 1, 2) gives x = 0.5 + 0.5 * 2 / 4 = 0.75 and y = 0.5 +
    // 0.5 * 1 / 2 = 0.75. The z returned is the true local depth, not the guarded divisor.
    return {0.5f + 0.5f * local.x / (depth * tanHalf * Aspect()),
            0.5f + 0.5f * local.y / (depth * tanHalf), local.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(const Vector3& viewport) const {
    const float tanHalf = TanHalfFov(fieldOfView);
    const float depth = viewport.z;
    const Vector3 local((viewport.x * 2.0f - 1.0f) * tanHalf * Aspect() * depth,
                        (viewport.y * 2.0f - 1.0f) * tanHalf * depth, depth);
    return position + Normalize(rotation) * local;
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 CameraProjection::ScreenToViewportPoint(const Vector3& screen) const {
    return {(screen.x - pixelRect.x) / SafeExtent(pixelRect.width),
            (screen.y - pixelRect.y) / SafeExtent(pixelRect.height), screen.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(const Vector3& viewport) const {
    return {pixelRect.x + viewport.x * SafeExtent(pixelRect.width),
            pixelRect.y + viewport.y * SafeExtent(pixelRect.height), viewport.z};
}

Ray CameraProjection::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 viewport = ScreenToViewportPoint(Vector3(screen, 0.0f));
    return ViewportPointToRay(Vector2(viewport.x, viewport.y));
}

Ray CameraProjection::ScreenPointToRay(const Vector3& screen) const {
    return ScreenPointToRay(Vector2(screen.x, screen.y));
}

Ray CameraProjection::ViewportPointToRay(const Vector2& viewport) const {
    // The near depth is kept above zero because a point at depth 0 would coincide with the
    // position and leave the ray no direction.
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport, SafeNear(nearClipPlane)));
    return Ray(onNear, onNear - position);
}

Ray CameraProjection::ViewportPointToRay(const Vector3& viewport) const {
    return ViewportPointToRay(Vector2(viewport.x, viewport.y));
}

}  // namespace engine
