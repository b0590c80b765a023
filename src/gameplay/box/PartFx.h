#pragma once
// Feedback of the fasteners that GameFx does not cover: a sound whose pitch
// is set in semitones after it starts.

#include <string_view>

#include "engine/audio/Audio.h"

namespace PartFx {

// Plays the registered sound; none when nothing plays.
engine::AudioObject PlaySound(std::string_view soundId);
// Pitch factor 2^(semitones / 12) on a playing sound; nothing for none.
void SetPitchSemitones(engine::AudioObject sound, float semitones);

}  // namespace PartFx
