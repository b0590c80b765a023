#pragma once
// The game as the executable starts it: the shipped assets, the scenes "Load"
// and "Main" in a fresh data folder, stepped until the level mode has been
// entered. Tests then drive it as a player does, or with the built-in player.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/ui/UiManager.h"
#include "content/GameContent.h"
#include "content/GameRun.h"
#include "content/player/AutoPlayer.h"
#include "data/config/TavrelConfig.h"
#include "data/save/SaveGameManager.h"
#include "data/save/SaveJson.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"
#include "meta/orders/PuzzleDefinition.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/TavrelButton.h"

namespace game_test {

inline PuzzleDefSave Puzzle(const char* box, const char* part) {
    return PuzzleDefSave(PuzzleDefinition(BoxId(box), part));
}

// Past the first levels, with the house's first room open.
inline SaveData110 Progress(int level) {
    SaveData110 saved;
    saved.level = level;
    saved.openRooms = {"Room_LivingRoom"};
    saved.orderCount = 1;
    saved.orderTypeCount = {{"Free", 1}};
    return saved;
}

// Switches off the start offer, so that a test starts at the open button.
inline void NoStartOffer(TavrelConfig& config) {
    config.startOffer = TavrelConfigBool([] { return false; });
}

class GameScene {
  public:
    // A new player's start.
    GameScene() { Start(); }
    // A start from a saved record; `configure` may change the switches first.
    explicit GameScene(const SaveData110& saved,
                       const std::function<void(TavrelConfig&)>& configure = {}) {
        const nlohmann::json file = {
            {std::string(kSaveDataKey), {{"__type", "SaveData110"}, {"value", saved}}}};
        testing_support::WriteFile(dataFolder / "savegame.json", file.dump());
        Start(configure);
    }

    // Plays `levels` levels with the built-in player; the lines it reported.
    std::vector<content::LevelLine> Play(int levels) {
        content::AutoPlayer player(world, assets->data);
        std::vector<content::LevelLine> lines;
        player.Play(levels, [&lines](const content::LevelLine& line) { lines.push_back(line); });
        EXPECT_EQ(player.StopReason(), "");
        return lines;
    }

    LevelMode* Mode() const { return content::CurrentLevelMode(world); }
    Level* GetLevel() const { return Mode() != nullptr ? Mode()->level.Get() : nullptr; }
    SaveGameManager* Save() const { return SaveGameManager::Instance(); }
    IngamePanel* Panel() const {
        auto* ui = Tavrel::Base::UiManager::Instance();
        return ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr;
    }
    BuildSubPanel* BuildSub() const {
        return Panel() != nullptr ? Panel()->GetSubPanel<BuildSubPanel>() : nullptr;
    }
    void Seconds(float seconds) { world.Frames(static_cast<int>(seconds * 60.0f) + 1); }

    // Presses the button through the interface, as a finger would.
    static bool Press(const TavrelButton* button) {
        return button != nullptr && button->Button() != nullptr &&
               engine::ui::Click(*button->Button());
    }
    static bool Shown(const engine::Component* component) {
        return component != nullptr && component->gameObject().activeInHierarchy();
    }

  private:
    void Start(const std::function<void(TavrelConfig&)>& configure = {}) {
        engine::DataFolder::SetCurrent(dataFolder.Path());
        assets = content::BuildAssets(world);
        if (configure)
            configure(*assets->config);
        content::RegisterScenes(world, assets);
        world.LoadScene("Load");
        world.RunUntil([this] { return Mode() != nullptr; }, 600);
        Seconds(1.0f);  // the first screens settle
    }

  public:
    testing_support::TempFolder dataFolder;
    engine::World world;
    std::shared_ptr<content::GameAssets> assets;
};

}  // namespace game_test
