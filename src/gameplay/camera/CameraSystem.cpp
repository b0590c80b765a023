/*
 * Switching works through object activity: a name is resolved to a camera, and within the list
 * that camera's object is left as the active one for the brain to follow. A cut makes the same
 * switch first and then clears the history that would smooth it. An unmatched name travels on as
 * null, which the pointer overloads ignore.
 */
#include "gameplay/camera/CameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Object.h"

engine::VirtualCamera* CameraSystem::GetCamera(std::string_view cameraName) const {
    for (const auto& ref : cameras) {
        engine::VirtualCamera* camera = ref.Get();
        if (camera != nullptr && camera->gameObject().name() == cameraName)
            return camera;
    }
    return nullptr;
}

void CameraSystem::BlendTo(std::string_view cameraName) {
    BlendTo(GetCamera(cameraName));
}

void CameraSystem::BlendTo(engine::VirtualCamera* camera) {
    if (camera == nullptr)
        return;
    for (const auto& ref : cameras) {
        if (engine::VirtualCamera* other = ref.Get())
            other->gameObject().SetActive(other == camera);
    }
}

void CameraSystem::CutTo(std::string_view cameraName) {
    CutTo(GetCamera(cameraName));
}

void CameraSystem::CutTo(engine::VirtualCamera* camera) {
    if (camera == nullptr)
        return;
    BlendTo(camera);
    engine::Object& object = camera->gameObject();
    // If the camera was already active, BlendTo changed nothing, so switching off and on forces a
    // fresh activation.
    object.SetActive(false);
    object.SetActive(true);
    camera->InvalidatePreviousState();
    if (engine::CameraBrain* brain = engine::CameraBrain::FindBrainFor(*camera)) {
        // Reset comes before the update, so the update no longer sees the old blend.
        brain->ResetBlend();
        brain->ManualUpdate();
    }
}
