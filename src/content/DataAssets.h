#pragma once
// Loads the game's authored data from the assets folder into the shared data
// assets: the item database with the house and special item templates, the box
// database with its box templates, the economy, the environments and the
// tuning hub that points at all of them.
//
// Files (schemas beside their builders): items/groups.json, items/rarities.json,
// items/pets.json, items/house.json, items/specials/items.json (ItemContent.h),
// boxes/boxes.json (BoxContent.h), tuning/variables.json,
// tuning/environments.json, tuning/economy.json (TuningContent.h),
// tuning/house.json and the pet carrier of items/specials/items.json
// (HouseContent.h).
//
// A missing or broken file is one error line naming it and what is used
// instead (a built-in fallback that plays); a bad entry inside a file is a
// warning naming its place. The load never stops; an id defined twice (a room,
// item, part, box, archetype, pet or group) keeps the first definition and is
// listed in `fatalErrors`, which the game must not start with (DataErrors.h).

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetLibrary.h"
#include "content/BoxContent.h"
#include "data/config/TavrelConfig.h"
#include "data/db/BoxDB.h"
#include "data/db/ItemDB.h"
#include "data/economy/EconomyManager.h"
#include "data/items/ItemGroupDefinition.h"
#include "data/tuning/EnvironmentData.h"
#include "data/tuning/Variables.h"
#include "engine/core/World.h"
#include "meta/house/PetCarrier.h"
#include "meta/house/PetData.h"

namespace content {

struct DataAssets {
    // The hub: holds the databases, the economy, the environments and the config.
    std::shared_ptr<Variables> variables;
    std::shared_ptr<ItemDB> itemDB;
    std::shared_ptr<BoxDB> boxDB;
    std::shared_ptr<EconomyManager> economy;
    std::shared_ptr<TavrelConfig> config;
    std::map<std::string, std::shared_ptr<ItemGroupDefinition>> groups;  // by name
    std::vector<std::shared_ptr<PetData>> pets;
    engine::Ref<PetCarrier> petCarrier;  // the carrier a pet box brings, its pet inside
    std::vector<int> roomUpgradePrices;  // gems of each room upgrade, by level
    std::vector<std::shared_ptr<EnvironmentData>> environments;
    BoxTable boxes;                         // every box template by id
    BoxPartSignals boxSignals;              // what the boxes' parts tell the level
    std::shared_ptr<AssetLibrary> library;  // shared textures, materials, meshes, sounds
    // Files that could not be used, and warnings about entries inside the others.
    int missingOrBrokenFiles = 0;
    int problems = 0;
    // "<file>: duplicate <kind> id '<id>'" for each id defined twice.
    std::vector<std::string> fatalErrors;
};

// Templates are made in `world` (which must be current), outside every scene.
// `config` is the configuration the economy and the environments read; a new
// one when none is given. The databases are filled but not initialised: Main
// calls their Init at start-up.
DataAssets LoadDataAssets(engine::World& world, const std::filesystem::path& assetsDir,
                          std::shared_ptr<TavrelConfig> config = nullptr);

}  // namespace content
