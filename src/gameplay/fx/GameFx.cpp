/*
 * Passes feedback requests on to the engine: sounds to the current world's audio system, haptics
 * to the device, shakes to a manager found in the scene. Without a current world, sounds and
 * shakes do nothing, while haptics need none.
 */
#include "gameplay/fx/GameFx.h"

#include <string>

#include "base/camera/SimpleVistarigShakeManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/fx/Haptics.h"

namespace GameFx {

void PlaySound(std::string_view soundId) {
    if (engine::World* world = engine::World::TryCurrent())
        world->GetSystem<engine::AudioSystem>().Play(std::string(soundId));
}

void PlayHaptic(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact:
            engine::Haptics::Play(engine::HapticType::LightImpact);
            break;
        case HapticPreset::MediumImpact:
            engine::Haptics::Play(engine::HapticType::MediumImpact);
            break;
        case HapticPreset::HeavyImpact:
            engine::Haptics::Play(engine::HapticType::HeavyImpact);
            break;
    }
}

// The manager is searched for on each call rather than kept, so no pointer can go stale when the
// scene changes.
void Shake(std::string_view key) {
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr)
        return;
    // Looked up quietly: a scene without shakes is allowed to play without them.
    auto* manager = world->FindObjectOfType<Tavrel::Base::SimpleVistarigShakeManager>(true);
    if (manager != nullptr)
        manager->Shake(key);
}

}  // namespace GameFx
