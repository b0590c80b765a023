#include "gameplay/box/PartFx.h"

#include <cmath>
#include <string>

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
    if (engine::World* world = engine::World::TryCurrent())
        world->GetSystem<engine::AudioSystem>().SetPitch(sound, std::pow(2.0f, semitones / 12.0f));
}

}  // namespace PartFx
