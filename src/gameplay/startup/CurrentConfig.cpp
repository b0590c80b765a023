#include "gameplay/startup/CurrentConfig.h"

#include "data/config/TavrelConfig.h"
#include "engine/core/World.h"
#include "gameplay/startup/Main.h"

const TavrelConfig& CurrentConfig() {
    static const TavrelConfig defaults;
    const engine::World* world = engine::World::TryCurrent();
    const Main* main = world != nullptr ? world->FindObjectOfType<Main>(true) : nullptr;
    if (main != nullptr && main->Config() != nullptr)
        return *main->Config();
    return defaults;
}
