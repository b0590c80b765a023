#include "engine/fx/Haptics.h"

namespace engine {

void HapticSystem::Play(HapticType type) {
    plays_.push_back({type, false, hapticsEnabled, world_->time().realtimeSinceStartup});
}

void HapticSystem::Vibrate() {
    plays_.push_back(
        {HapticType::Selection, true, hapticsEnabled, world_->time().realtimeSinceStartup});
}

int HapticSystem::Count(HapticType type) const {
    int count = 0;
    for (const HapticPlay& play : plays_) {
        if (!play.vibration && play.felt && play.type == type)
            ++count;
    }
    return count;
}

int HapticSystem::VibrationCount() const {
    int count = 0;
    for (const HapticPlay& play : plays_) {
        if (play.vibration && play.felt)
            ++count;
    }
    return count;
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
