/*
 * Collects the impulse sources below this object by object name on awake, then fires one by key at
 * the camera.
 */
#include "base/camera/SimpleVistarigShakeManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Tavrel::Base {

void SimpleVistarigShakeManager::OnAwake() {
    camera_ = engine::Ref<engine::Camera>(engine::Camera::main());
    shakes_.clear();
    for (engine::ImpulseSource* source :
         gameObject().GetComponentsInChildren<engine::ImpulseSource>(true)) {
        const std::string& key = source->gameObject().name();
        if (shakes_.contains(key)) {
            // A configuration error: the shakes after it stay unknown.
            engine::Log::Error("Camera shake '" + key + "' is listed twice");
            return;
        }
        shakes_.emplace(key, engine::Ref<engine::ImpulseSource>(source));
    }
}

void SimpleVistarigShakeManager::Shake(std::string_view key) {
    const auto it = shakes_.find(key);
    // An unknown key is ignored without a log entry.
    if (it == shakes_.end())
        return;
    engine::ImpulseSource* source = it->second.Get();
    const engine::Camera* cam = camera_.Get();
    // The camera found on awake may be gone, so the current main camera takes its place.
    if (cam == nullptr)
        cam = engine::Camera::main();
    if (source == nullptr || cam == nullptr)
        return;
    // The impulse starts at the camera and points along its down direction: an up of (0, 1, 0)
    // gives (0, -1, 0).
    source->GenerateImpulseAt(cam->transform().position(), -cam->transform().up());
}

}  // namespace Tavrel::Base
