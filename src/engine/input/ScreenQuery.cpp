/*
 * Casts a camera ray through a screen point and hands back the collider it meets, or that
 * collider's object for the header's typed lookup. A missing camera, a miss or a hit without a
 * live collider all end in null.
 */
#include "engine/input/ScreenQuery.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

ScreenQuery::ScreenQuery(int mask, Camera* cam, float distance)
    : layerMask(mask), maxDistance(distance), camera(cam) {}

Collider* ScreenQuery::Query(const Vector2& screen) const {
    const Camera* cam = camera.Get();
    if (cam == nullptr)
        cam = Camera::main();
    if (cam == nullptr)
        return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(screen), hit, maxDistance, layerMask))
        return nullptr;
    return hit.collider.Get();
}

Object* ScreenQuery::HitObject(const Vector2& screen) const {
    const Collider* collider = Query(screen);
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

}  // namespace engine
