#pragma once
// Haptics stand-in: the device's preset vibrations and its plain vibration.
// Nothing shakes; the latest requests are recorded with the player's switch as
// it stood and the felt ones counted, so that tests can assert what the player
// would have felt.

#include <array>

#include "engine/core/RecentRecords.h"
#include "engine/core/World.h"

namespace engine {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// One request to the device.
struct HapticPlay {
    HapticType type = HapticType::Selection;
    bool vibration = false;  // the plain vibration rather than a preset
    bool felt = true;        // the switch was on
    double realtime = 0.0;   // unscaled seconds since start-up
};

class HapticSystem : public WorldSystem {
  public:
    explicit HapticSystem(World& world) : world_(&world) {}

    void Play(HapticType type);
    void Vibrate();

    // The player's switch: while off, requests are recorded as not felt.
    bool hapticsEnabled = true;

    // The latest requests, oldest first.
    const RecentRecords<HapticPlay>& Plays() const { return plays_; }
    // Felt plays of that preset.
    int Count(HapticType type) const;
    int VibrationCount() const;

  private:
    void Record(const HapticPlay& play);

    World* world_;
    RecentRecords<HapticPlay> plays_;
    std::array<int, static_cast<std::size_t>(HapticType::SoftImpact) + 1> felt_{};
    int feltVibrations_ = 0;
};

// The current World's haptics, as game code calls them; nothing without a World.
class Haptics {
  public:
    Haptics() = delete;
    static void Play(HapticType type);
    static void Vibrate();
    static void SetEnabled(bool enabled);
    static bool Enabled();
};

}  // namespace engine
