/*
 * On each update, turns fingers that report Down() into selections: Update filters them, TrySelect
 * checks and selects, and FindSelectable does the ray cast and the search without changing
 * anything.
 */
#include "engine/input/SelectByFinger.h"

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/input/FingerSelectable.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

FingerSelectable* SelectByFinger::FindSelectable(const Finger& finger) const {
    const Camera* cam = camera.Get();
    if (cam == nullptr)
        cam = Camera::main();
    if (cam == nullptr)
        return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(finger.GetRay(cam), hit, maxDistance, layerMask))
        return nullptr;
    const Collider* collider = hit.collider.Get();
    if (collider == nullptr)
        return nullptr;
    // The climb starts at the collider's own transform, so a collider on a child part can serve a
    // selectable on an ancestor.
    for (const Transform* t = &collider->transform(); t != nullptr; t = t->parent()) {
        if (auto* selectable = t->gameObject().GetComponent<FingerSelectable>())
            return selectable;
    }
    return nullptr;
}

FingerSelectable* SelectByFinger::TrySelect(const Finger& finger) {
    FingerSelectable* selectable = FindSelectable(finger);
    // The enabled test stays out of FindSelectable, which can therefore still report a disabled
    // selectable; here it ends the attempt with no selection.
    if (selectable == nullptr || !selectable->isActiveAndEnabled())
        return nullptr;
    selectable->Select(finger);
    return selectable;
}

void SelectByFinger::Update() {
    // Selection handlers cannot change this frame's fingers; injections land next frame.
    for (const Finger& finger : Input::Fingers()) {
        if (!finger.Down())
            continue;
        if (ignoreStartedOverGui && finger.startedOverGui)
            continue;
        TrySelect(finger);
    }
}

}  // namespace engine
