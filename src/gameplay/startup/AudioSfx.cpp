/*
 * Registers the editor's sounds with the current world's audio system and plays them back by the
 * same name, so registration has to come first.
 */
#include "gameplay/startup/AudioSfx.h"

#include "engine/core/World.h"

namespace {
engine::AudioSystem& Audio() {
    return engine::World::Current().GetSystem<engine::AudioSystem>();
}
}  // namespace

engine::AudioObject AudioSfx::Play() const {
    return Audio().Play(name);
}

engine::AudioObject AudioSfx::PlayMusic() const {
    return Audio().PlayMusic(name, 1.0f);
}

void AudioSfxGroup::AddToSoundRegistry() const {
    engine::AudioSystem& audio = Audio();
    audio.CreateCategory("sfx");
    for (const auto& sfx : soundFxs) {
        // An empty entry in the list registers nothing and the loop goes on.
        if (!sfx)
            continue;
        engine::AudioItem item;
        item.name = sfx->name;
        item.minTimeBetweenPlays = 0.02f;
        item.loopMode = sfx->loopMode;
        // The clips become alternatives inside one item, each with its own volume and pitch
        // spread.
        for (const AudioSubSfx& sub : sfx->clips) {
            item.subItems.push_back({sub.clip, sub.volume, sub.randomPitch});
        }
        audio.AddItem("sfx", std::move(item));
    }
}
