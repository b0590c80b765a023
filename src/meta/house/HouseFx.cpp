/*
 * Copies an effect template into the scene and makes sure the copy carries a FxLifetime, which
 * adds up game time each update and destroys the object once its limit is reached.
 */
#include "meta/house/HouseFx.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void FxLifetime::Update() {
    age_ += engine::Time::deltaTime();
    if (age_ >= seconds)
        gameObject().world().Destroy(&gameObject());
}

namespace HouseFx {

engine::Object* SpawnBurst(const engine::Ref<engine::Object>& fab, const engine::Vector3& position,
                           const engine::Quaternion& rotation, engine::Object& parent) {
    const engine::Object* source = fab.Get();
    if (source == nullptr)
        return nullptr;
    engine::Object* burst = parent.world().Instantiate(*source, &parent, position, rotation);
    // A template that brings its own FxLifetime keeps its own seconds; any other copy gets the
    // default.
    if (burst->GetComponent<FxLifetime>() == nullptr)
        burst->AddComponent<FxLifetime>();
    return burst;
}

}  // namespace HouseFx
