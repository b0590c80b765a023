#pragma once
// The tuning hub: the records of turning, folding, camera, foam, level and
// house, and the other data assets (puzzle generator, databases, economy,
// colour environments, configuration). Read-only during play.

#include <memory>
#include <vector>

#include "data/config/TavrelConfig.h"
#include "data/db/BoxDB.h"
#include "data/db/ItemDB.h"
#include "data/economy/EconomyManager.h"
#include "data/tuning/EnvironmentData.h"
#include "data/tuning/HapticPreset.h"
#include "data/tuning/TuningRecords.h"
#include "meta/orders/PuzzleGenerator.h"

class Variables {
  public:
    // Played by the box on a refused fold, an empty tap, a bump, a foam tap and
    // a failed box.
    static constexpr HapticPreset HapticFail = HapticPreset::LightImpact;

    // The environment the switch `environment` names; the first one when the
    // index is out of range, and a built-in one (with an error) when there is
    // none at all.
    const EnvironmentData& GetCurrentEnvironment() const;

    // Authoring: the loader hands over the environments and the configuration.
    void SetEnvironments(std::vector<std::shared_ptr<EnvironmentData>> list);
    void SetConfig(std::shared_ptr<TavrelConfig> configuration) {
        config = std::move(configuration);
    }

    GameplayVars gameplay;
    BoxSideVars boxSideVars;
    CameraVars camera;
    StyrofoamVars styrofoam;
    LevelVars level;
    HouseVars house;
    std::shared_ptr<PuzzleGenerator> puzzleGenerator = std::make_shared<PuzzleGenerator>();
    std::shared_ptr<BoxDB> boxDB = std::make_shared<BoxDB>();
    std::shared_ptr<ItemDB> itemDB = std::make_shared<ItemDB>();
    std::shared_ptr<EconomyManager> economy = std::make_shared<EconomyManager>();

  private:
    std::vector<std::shared_ptr<EnvironmentData>> environments;
    std::shared_ptr<TavrelConfig> config;
};
