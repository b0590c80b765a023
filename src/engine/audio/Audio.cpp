/*
 * Registers sound items by category and records plays instead of sounding them. Play and PlayMusic
 * look the item up, apply their own mute flag and pass it to Record, which picks a sub-item, fills
 * in the playback and returns its id as a handle. Pitch and SetPitch find the playback again by
 * that id.
 */
#include "engine/audio/Audio.h"

#include "engine/random/Random.h"

#include <algorithm>

namespace engine {

void AudioSystem::CreateCategory(const std::string& category) {
    if (!HasCategory(category))
        categories_.push_back({category, {}});
}

bool AudioSystem::HasCategory(const std::string& category) const {
    return std::any_of(categories_.begin(), categories_.end(),
                       [&](const Category& c) { return c.name == category; });
}

// Creating the category first guarantees that the loop finds it. Adding can reallocate the item
// list, so a pointer from FindItem must not be held across this call.
void AudioSystem::AddItem(const std::string& category, AudioItem item) {
    CreateCategory(category);
    for (Category& c : categories_) {
        if (c.name != category)
            continue;
        for (AudioItem& existing : c.items) {
            if (existing.name == item.name) {
                existing = std::move(item);
                return;
            }
        }
        c.items.push_back(std::move(item));
        return;
    }
}

// Categories are searched in order of creation, so if two hold an item of the same name, the older
// category's item is found.
const AudioItem* AudioSystem::FindItem(const std::string& name) const {
    for (const Category& c : categories_) {
        for (const AudioItem& item : c.items) {
            if (item.name == name)
                return &item;
        }
    }
    return nullptr;
}

AudioObject AudioSystem::Record(const AudioItem& item, float volume, bool music) {
    AudioPlayback play;
    play.id = nextId_++;
    play.item = item.name;
    play.music = music;
    play.volume = volume;
    play.startedAt = world_->time().realtimeSinceStartup;
    if (!item.subItems.empty()) {
        // A single sub-item is taken without drawing a random number.
        const int pick = item.subItems.size() == 1
                             ? 0
                             : Random::Range(0, static_cast<int>(item.subItems.size()));
        const AudioSubItem& sub = item.subItems[static_cast<std::size_t>(pick)];
        play.clip = sub.clip ? sub.clip->name : std::string();
        // The volumes multiply: a play at 0.5 of a sub-item at 0.8 is recorded at 0.4.
        play.volume *= sub.volume;
        if (sub.randomPitch > 0.0f) {
            // The pitch varies around 1: a `randomPitch` of 0.1 gives about 0.9 to 1.1.
            play.pitch = 1.0f + Random::Range(-sub.randomPitch, sub.randomPitch);
        }
    }
    ++playCounts_[play.item];
    playbacks_.Add(play);
    return AudioObject{play.id};
}

AudioObject AudioSystem::Play(const std::string& name, float volume) {
    const AudioItem* item = FindItem(name);
    // Returns before the time of the last play is touched, so a muted request does not start the
    // minimum interval.
    if (item == nullptr || soundMuted)
        return {};
    const double now = world_->time().realtimeSinceStartup;
    for (LastPlay& last : lastPlays_) {
        if (last.name != name)
            continue;
        // A refused play leaves `last.at` alone, so the interval runs from the last accepted one:
        // with 0.5 s and a play at 0.0, a request at 0.3 is refused and one at 0.5 is accepted.
        // The small tolerance absorbs rounding in the subtraction.
        if (now - last.at < static_cast<double>(item->minTimeBetweenPlays) - 1e-9)
            return {};
        last.at = now;
        return Record(*item, volume, false);
    }
    lastPlays_.push_back({name, now});
    return Record(*item, volume, false);
}

// Music has no minimum interval, but shares the play counts and ids with the sounds.
AudioObject AudioSystem::PlayMusic(const std::string& name, float volume) {
    const AudioItem* item = FindItem(name);
    if (item == nullptr || musicMuted)
        return {};
    return Record(*item, volume, true);
}

// An id without a record among the kept playbacks also reads as 1.
float AudioSystem::Pitch(AudioObject sound) const {
    for (const AudioPlayback& play : playbacks_) {
        if (play.id == sound.id)
            return play.pitch;
    }
    return 1.0f;
}

void AudioSystem::SetPitch(AudioObject sound, float pitch) {
    if (!sound)
        return;
    for (AudioPlayback& play : playbacks_) {
        if (play.id == sound.id) {
            play.pitch = pitch;
            return;
        }
    }
}

int AudioSystem::PlayCount(const std::string& name) const {
    const auto found = playCounts_.find(name);
    return found == playCounts_.end() ? 0 : found->second;
}

}  // namespace engine
