/*
 * Finds the main camera and converts points between world, screen and viewport. The conversions
 * build a CameraProjection from the transform, the lens fields and the screen size at the time of
 * the call, so they follow changes to any of these without an update step.
 */
#include "engine/camera/Camera.h"

#include "engine/core/World.h"

namespace engine {

Camera* Camera::main() {
    World* world = World::TryCurrent();
    if (world == nullptr)
        return nullptr;
    // Asked for many times a frame: the last answer holds while that camera
    // is alive, on and tagged, as a scan would find it again.
    static Ref<Camera> cached;
    // The cache is static and so shared between Worlds; the world check keeps a camera of another
    // World from being returned.
    if (Camera* camera = cached.Get();
        camera != nullptr && &camera->gameObject().world() == world &&
        camera->isActiveAndEnabled() && camera->gameObject().tag() == kMainCameraTag)
        return camera;
    for (Camera* camera : world->FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled() && camera->gameObject().tag() == kMainCameraTag) {
            cached = Ref<Camera>(camera);
            return camera;
        }
    }
    // Finding none is not remembered as an answer: the next call scans again, so a camera enabled
    // later is found.
    cached = nullptr;
    return nullptr;
}

// Scales the normalised `rect` by the screen: on 1080 x 1920, {0, 0.5, 1, 0.5} becomes {0, 960,
// 1080, 960}.
Rect Camera::pixelRect() const {
    const ScreenSize& screen = gameObject().world().screen();
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    return Rect{rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    return Projection().Aspect();
}

// A snapshot: later changes to the camera do not reach a projection already taken. Code converting
// many points under one camera pose can take it once and use it directly, instead of rebuilding it
// per point.
CameraProjection Camera::Projection() const {
    CameraProjection p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    p.fieldOfView = fieldOfView;
    p.nearClipPlane = nearClipPlane;
    p.farClipPlane = farClipPlane;
    p.pixelRect = pixelRect();
    return p;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return Projection().WorldToScreenPoint(world);
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return Projection().ScreenToWorldPoint(screen);
}
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return Projection().WorldToViewportPoint(world);
}
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return Projection().ViewportToWorldPoint(viewport);
}
Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return Projection().ScreenToViewportPoint(screen);
}
Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return Projection().ViewportToScreenPoint(viewport);
}
Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    return Projection().ScreenPointToRay(screen);
}
Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    return Projection().ViewportPointToRay(viewport);
}

}  // namespace engine
