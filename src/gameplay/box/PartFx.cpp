/*
 * Starts sounds, retunes them and builds the bend that a peeling strip uses.
 */
#include "gameplay/box/PartFx.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace PartFx {

engine::AudioObject PlaySound(std::string_view soundId) {
    if (engine::World* world = engine::World::TryCurrent())
        return world->GetSystem<engine::AudioSystem>().Play(std::string(soundId));
    return {};
}

void SetPitchSemitones(engine::AudioObject sound, float semitones) {
    if (!sound)
        return;
    // Twelve semitones up double the pitch factor, 0 leaves it at 1, and -0.2 gives about 0.989.
    if (engine::World* world = engine::World::TryCurrent())
        world->GetSystem<engine::AudioSystem>().SetPitch(sound, std::pow(2.0f, semitones / 12.0f));
}

PeelBend AddPeelBend(engine::Object& strip, float direction) {
    constexpr float kBendRegion = 0.38f;
    auto* host = strip.AddComponent<engine::MeshModifierHost>();
    auto* bend = strip.AddComponent<engine::BendModifier>();
    bend->limitFrom = 0.0f;
    bend->limitTo = kBendRegion;
    bend->axis = engine::BendModifier::Axis::Z;
    bend->direction = direction;
    // Only a starting place: the caller moves the bend through the returned Ref, as BoxTape's peel
    // does, and updateEveryFrame makes the mesh follow.
    bend->gizmoPos = engine::kVector3Zero;
    bend->updateEveryFrame = true;
    host->MeshChanged();
    return {engine::Ref<engine::MeshModifierHost>(host), engine::Ref<engine::BendModifier>(bend)};
}

}  // namespace PartFx
