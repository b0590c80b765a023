#pragma once
// Feedback of the fasteners that GameFx does not cover: a sound whose pitch
// is set in semitones after it starts.

#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Ref.h"
#include "engine/deform/BendModifier.h"
#include "engine/deform/MeshModifier.h"

namespace engine {
class Object;
}

namespace PartFx {

// Plays the registered sound; none when nothing plays.
engine::AudioObject PlaySound(std::string_view soundId);
// Pitch factor 2^(semitones / 12) on a playing sound; nothing for none.
void SetPitchSemitones(engine::AudioObject sound, float semitones);

// The bend a strip peels or tears with: a host on the strip's object (its
// children's meshes are taken in at the end of the frame) and a bend of the
// first 0.38 units about the z axis, in `direction`, that updates every frame.
struct PeelBend {
    engine::Ref<engine::MeshModifierHost> host;
    engine::Ref<engine::BendModifier> bend;
};
PeelBend AddPeelBend(engine::Object& strip, float direction);

}  // namespace PartFx
