#pragma once
// The feedback calls the game makes by name: sounds of the sound registry,
// the device's haptic presets and the camera shakes of the scene.

#include <string_view>

#include "data/tuning/HapticPreset.h"

namespace GameFx {

// Plays the registered sound of that id; an unknown id plays nothing.
void PlaySound(std::string_view soundId);
void PlayHaptic(HapticPreset preset);
// The scene's shake of that key; nothing when the scene has no shake manager.
void Shake(std::string_view key);

}  // namespace GameFx
