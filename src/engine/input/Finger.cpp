/*
 * Turns a finger's current or starting screen position into a world ray, and asks the input layer
 * whether the UI lies under it.
 */
#include "engine/input/Finger.h"

#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
Ray RayThrough(const Camera* camera, const Vector2& screen) {
    // The main camera may be missing too, hence the second null check before the dereference.
    if (camera == nullptr)
        camera = Camera::main();
    if (camera == nullptr)
        return Ray{};
    return camera->ScreenPointToRay(screen);
}
}  // namespace

Ray Finger::GetRay(const Camera* camera) const {
    return RayThrough(camera, screenPosition);
}

Ray Finger::GetStartRay(const Camera* camera) const {
    return RayThrough(camera, startScreenPosition);
}

bool Finger::IsOverGui() const {
    return Input::PointOverGui(screenPosition);
}

}  // namespace engine
