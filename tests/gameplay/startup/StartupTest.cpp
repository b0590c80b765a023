/*
 * Brings up the game's real scenes in a test world and follows startup from the loading scene to
 * the level mode, including what happens when the main scene is loaded a second time. Progress is
 * seen by polling the world frame by frame, and one-time events are counted in the captured log. A
 * separate test, with its own world, checks how repeated plays of one sound are limited.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/modes/GameModeController.h"
#include "content/GameContent.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/startup/LoadScene.h"
#include "gameplay/startup/Main.h"

namespace {

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Scenes are registered before the load below, which asks for one by name.
        content::RegisterScenes(world, content::BuildAssets(world));
        world.LoadScene("Load");
    }

    // Polled from the first frames on, when there may be no Main or controller yet, so both are
    // checked before use. The type of the mode pointer selects which mode is asked for.
    bool InLevelMode() const {
        Main* main = Main::Instance();
        LevelMode* mode = nullptr;
        return main != nullptr && main->GameController() != nullptr &&
               main->GameController()->TryGetCurrentGameMode(mode);
    }

    engine::World world;
    engine::LogCapture log;
};

TEST_F(StartupTest, LoadingSceneShowsProgressThenMainEntersTheLevelMode) {
    world.Frame();  // the loading scene comes up
    ASSERT_NE(world.FindObjectOfType<LoadScene>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "app_loading_show"));

    std::vector<float> fills;
    for (int i = 0; i < 20 && world.FindObjectOfType<LoadScene>() != nullptr; ++i) {
        // The bar is sampled before each frame, so the last value comes from just before the
        // loading scene went.
        if (auto* bar = world.FindObjectOfType<engine::Image>())
            fills.push_back(bar->fillAmount());
        world.Frame();
    }
    ASSERT_EQ(world.FindObjectOfType<LoadScene>(), nullptr) << "the loading scene is gone";
    // Stops the test here if there are too few samples, which also keeps the index size() - 2
    // below in range.
    ASSERT_GE(fills.size(), 3u);
    EXPECT_LT(fills[fills.size() - 2], 1.0f) << "the bar shows partial progress while loading";
    for (std::size_t i = 1; i < fills.size(); ++i)
        EXPECT_GE(fills[i], fills[i - 1]);

    ASSERT_TRUE(world.RunUntil([&] { return InLevelMode(); }, 5));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "LevelMode entered"), 1);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_NE(world.GetSystem<engine::AudioSystem>().FindItem("Fold"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "app_home_show"));

    // Default pacing: fewer than one level per interstitial means level-based pacing.
    const Tavrel::Base::TavrelAds* ads = Main::Instance()->TavrelAds();
    EXPECT_EQ(ads->iSIntervalLevels, 0);
    EXPECT_EQ(ads->rVCooldownLevels, 1);
    EXPECT_EQ(ads->iSIntervalSeconds, 0);
    EXPECT_EQ(ads->rVCooldownSeconds, 0);
}

TEST_F(StartupTest, ASecondMainInALaterSceneDestroysItselfAndEntersNothing) {
    ASSERT_TRUE(world.RunUntil([&] { return InLevelMode(); }, 30));
    Main* first = Main::Instance();
    // Taken after the first Main has finished its startup, so any sound a second one started would
    // raise the count.
    const auto playsBefore = world.GetSystem<engine::AudioSystem>().Playbacks().size();

    world.LoadScene("Main");
    world.Frames(3);
    // The first Main outlives the scene load and stays the instance; three frames give the
    // newcomer time to remove itself.
    EXPECT_EQ(Main::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<Main>().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "LevelMode entered"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "app_home_show"), 1);
    EXPECT_EQ(world.GetSystem<engine::AudioSystem>().Playbacks().size(), playsBefore);
}

TEST(AudioSfx, PlaysOfOneIdWithinTwoHundredthsOfASecondPlayOnce) {
    engine::World world;
    AudioSfxGroup group;
    auto fold = std::make_shared<AudioSfx>("Fold");
    fold->clips.push_back({std::make_shared<engine::AudioClip>(), 0.5f, 0.0f});
    auto silent = std::make_shared<AudioSfx>("Silent");
    group.soundFxs = {fold, silent};
    // Registration comes before the first play, because a play looks its id up and an unregistered
    // one is refused, as the last check shows.
    group.AddToSoundRegistry();
    auto& audio = world.GetSystem<engine::AudioSystem>();

    EXPECT_TRUE(fold->Play());
    EXPECT_FALSE(fold->Play()) << "same frame: within 0.02 s";
    world.Frame();  // 1/60 s later: still within 0.02 s
    EXPECT_FALSE(fold->Play());
    // Now 2/60 s, about 0.033 s, after the play that sounded. The refused attempt did not restart
    // the window, or this play, only 0.017 s after it, would be refused too.
    world.Frame();
    EXPECT_TRUE(fold->Play());
    // Four attempts, of which only the first and the last count.
    EXPECT_EQ(audio.PlayCount("Fold"), 2);
    EXPECT_FLOAT_EQ(audio.Playbacks().front().volume, 0.5f);

    const engine::AudioItem* item = audio.FindItem("Silent");
    ASSERT_NE(item, nullptr) << "a sound without clips is still registered";
    EXPECT_TRUE(item->subItems.empty());
    EXPECT_FALSE(AudioSfx("Unknown").Play()) << "an unregistered id plays nothing";
}

}  // namespace
