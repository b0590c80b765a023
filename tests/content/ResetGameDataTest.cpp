// The publisher's data reset in a running game: the quit that follows it
// writes neither the old save nor the old settings back.

#include <gtest/gtest.h>

#include <filesystem>

#include "content/GameSceneSupport.h"
#include "engine/storage/SettingsStore.h"
#include "publisher/GameData.h"
#include "publisher/GameTest.h"

namespace {

TEST(ResetGameData, TheQuitAfterItWritesNoOldSaveOrSettingsBack) {
    game_test::GameScene game;
    game.Play(1);
    game.world.SetPaused(true);  // the pause writes the save as it is now
    game.world.SetPaused(false);
    ASSERT_TRUE(std::filesystem::exists(game.dataFolder / "savegame.json"));
    Kz::GameData::SetInt("volume", 3);

    Kz::GameTest::ResetGameData();
    game.world.Frame();
    game.world.Quit();
    game.world.Frame();

    EXPECT_FALSE(std::filesystem::exists(game.dataFolder / "savegame.json"));
    engine::SettingsStore settings(game.dataFolder / std::string(engine::SettingsStore::kFileName));
    EXPECT_FALSE(settings.HasKey("volume"));
}

}  // namespace
