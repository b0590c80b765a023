#pragma once
// Builds the game's assets and registers the scenes "Load" and "Main".

#include <filesystem>
#include <memory>

#include "content/DataAssets.h"
#include "content/OrderContent.h"
#include "content/SupplyContent.h"
#include "engine/core/World.h"

namespace Tavrel::Base {
class IntValue;
}
class AudioSfxGroup;
class TavrelConfig;
class Variables;

namespace content {

// The editor data shared by the scenes of one run.
struct GameAssets {
    std::shared_ptr<Variables> variables;
    std::shared_ptr<TavrelConfig> config;
    std::shared_ptr<AudioSfxGroup> sfxs;
    std::shared_ptr<Tavrel::Base::IntValue> moneySpent;
    std::shared_ptr<Tavrel::Base::IntValue> gemsSpent;
    DataAssets data;  // databases, groups, pets, environments, box templates
    OrderAssets orders;
    SupplyAssets supply;  // crate templates and the box queue's layout
};

// The assets folder of this checkout ($FLAPJACK_ASSETS_DIR overrides it).
std::filesystem::path AssetsFolder();

// Loads the editor data of assets/ into templates of the world.
std::shared_ptr<GameAssets> BuildAssets(engine::World& world);

// Registers "Load" and "Main"; the assets live as long as the scenes use them.
void RegisterScenes(engine::World& world, std::shared_ptr<GameAssets> assets);

}  // namespace content
