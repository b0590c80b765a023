#pragma once
// Audio stand-in: named sound items in categories, a global mute, plain music
// sources. Nothing is heard; the latest plays are recorded and every play is
// counted by item, so tests can assert them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RecentRecords.h"
#include "engine/core/World.h"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 1.0f;  // seconds
};

enum class AudioLoopMode { DoNotLoop = 0, Loop = 1, PlayRandomNoRepeat = 2 };

struct AudioSubItem {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float randomPitch = 0.0f;
};

struct AudioItem {
    std::string name;
    float minTimeBetweenPlays = 0.0f;  // seconds of real time
    AudioLoopMode loopMode = AudioLoopMode::DoNotLoop;
    std::vector<AudioSubItem> subItems;
};

// One recorded play.
struct AudioPlayback {
    int id = 0;
    std::string item;
    std::string clip;  // empty for an item without sub-items
    float volume = 1.0f;
    float pitch = 1.0f;
    bool music = false;
    double startedAt = 0.0;
};

// A playing sound, or none.
struct AudioObject {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

class AudioSystem : public WorldSystem {
  public:
    explicit AudioSystem(World& world) : world_(&world) {}

    void CreateCategory(const std::string& category);
    bool HasCategory(const std::string& category) const;
    // Adds or replaces the item of that name in the category.
    void AddItem(const std::string& category, AudioItem item);
    const AudioItem* FindItem(const std::string& name) const;

    // Plays the named item; none when it is unknown, muted, or played again
    // within its minimum time between plays.
    AudioObject Play(const std::string& name, float volume = 1.0f);
    AudioObject PlayMusic(const std::string& name, float volume = 1.0f);
    // The pitch a sound plays at (1 for none); setting it changes that
    // sound only, nothing for none.
    float Pitch(AudioObject sound) const;
    void SetPitch(AudioObject sound, float pitch);

    bool soundMuted = false;
    bool musicMuted = false;
    bool paused = false;  // the global pause of all audio

    // The latest plays, oldest first.
    const RecentRecords<AudioPlayback>& Playbacks() const { return playbacks_; }
    // Every play of the item since the start.
    int PlayCount(const std::string& name) const;

  private:
    struct Category {
        std::string name;
        std::vector<AudioItem> items;
    };
    struct LastPlay {
        std::string name;
        double at;
    };
    AudioObject Record(const AudioItem& item, float volume, bool music);

    World* world_;
    std::vector<Category> categories_;
    std::vector<LastPlay> lastPlays_;
    RecentRecords<AudioPlayback> playbacks_;
    std::map<std::string, int, std::less<>> playCounts_;
    int nextId_ = 1;
};

}  // namespace engine
