#pragma once
// Sound effects as editor data: an AudioSfx is one sound id (its asset name)
// with alternative clips; the group is the list that Main registers.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct AudioSubSfx {
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1.0f;
    float randomPitch = 0.0f;
};

class AudioSfx {
  public:
    AudioSfx() = default;
    explicit AudioSfx(std::string assetName) : name(std::move(assetName)) {}

    std::string name;  // the asset's name is the sound id
    std::vector<AudioSubSfx> clips;
    engine::AudioLoopMode loopMode = engine::AudioLoopMode::DoNotLoop;

    // Plays this id; none when nothing plays.
    engine::AudioObject Play() const;
    // The same id as music at volume 1, from the start.
    engine::AudioObject PlayMusic() const;
};

class AudioSfxGroup {
  public:
    std::vector<std::shared_ptr<AudioSfx>> soundFxs;

    // Category "sfx", one item per sound (0.02 s apart at least), in list order.
    void AddToSoundRegistry() const;
};
