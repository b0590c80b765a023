/*
 * Logs haptic requests with their time and whether they were felt. The static Haptics calls
 * forward to the current world's HapticSystem; without a current world they do nothing, and
 * Enabled reports false.
 */
#include "engine/fx/Haptics.h"

namespace engine {

void HapticSystem::Play(HapticType type) {
    Record({type, false, hapticsEnabled, world_->time().realtimeSinceStartup});
}

void HapticSystem::Vibrate() {
    Record({HapticType::Selection, true, hapticsEnabled, world_->time().realtimeSinceStartup});
}

// Plays made while haptics are off still enter plays_ but raise no counter. Vibrate passes
// Selection as its type, so vibration is tested first to keep it out of that type's count.
void HapticSystem::Record(const HapticPlay& play) {
    if (play.felt && play.vibration)
        ++feltVibrations_;
    else if (play.felt)
        ++felt_[static_cast<std::size_t>(play.type)];
    plays_.Add(play);
}

int HapticSystem::Count(HapticType type) const {
    return felt_[static_cast<std::size_t>(type)];
}

int HapticSystem::VibrationCount() const {
    return feltVibrations_;
}

void Haptics::Play(HapticType type) {
    if (World* world = World::TryCurrent())
        world->GetSystem<HapticSystem>().Play(type);
}

void Haptics::Vibrate() {
    if (World* world = World::TryCurrent())
        world->GetSystem<HapticSystem>().Vibrate();
}

void Haptics::SetEnabled(bool enabled) {
    if (World* world = World::TryCurrent())
        world->GetSystem<HapticSystem>().hapticsEnabled = enabled;
}

bool Haptics::Enabled() {
    World* world = World::TryCurrent();
    return world != nullptr && world->GetSystem<HapticSystem>().hapticsEnabled;
}

}  // namespace engine
