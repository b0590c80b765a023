/*
 * Projects each touching finger's last and current screen positions onto a plane and reports the
 * difference of the hits to the listeners, once per finger and frame.
 */
#include "engine/input/FingerUpdate.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

namespace engine {

namespace {

bool Hit(const Plane& plane, const Ray& ray, Vector3& point) {
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter))
        return false;
    point = ray.GetPoint(enter);
    return true;
}

}  // namespace

Vector3 FingerUpdate::WorldDelta(const Finger& finger) const {
    // The same camera casts both rays, so its own motion between frames adds nothing to the delta.
    const Camera* seenBy = camera.Get() != nullptr ? camera.Get() : Camera::main();
    if (seenBy == nullptr)
        return Vector3{0.0f, 0.0f, 0.0f};
    const Transform* origin = planeOrigin.Get();
    const Plane plane(planeNormal, origin != nullptr ? origin->position() : Vector3{0, 0, 0});
    Vector3 from;
    Vector3 to;
    // Both hits are needed; hits at (1, 0, 0) and (3, 0, 0) give (2, 0, 0).
    if (!Hit(plane, seenBy->ScreenPointToRay(finger.lastScreenPosition), from) ||
        !Hit(plane, seenBy->ScreenPointToRay(finger.screenPosition), to))
        return Vector3{0.0f, 0.0f, 0.0f};
    return to - from;
}

void FingerUpdate::Update() {
    const std::vector<Finger> fingers = Input::Fingers();
    for (const Finger& finger : fingers) {
        if (!finger.set || (ignoreStartedOverGui && finger.startedOverGui))
            continue;
        // Raised for a resting finger as well, with a zero delta.
        onWorldDelta.Invoke(WorldDelta(finger));
    }
}

}  // namespace engine
