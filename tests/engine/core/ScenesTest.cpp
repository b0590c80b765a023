// Scenes: named builders loaded by name; objects kept across loads survive.

#include "engine/core/Scenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/HookRecorder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

using engine::Object;
using engine::Ref;
using engine::World;
using namespace testing_support;

// Gives each test a fresh world with two registered scenes whose recorders write into one log.
// Nothing is built until a test loads a scene. The recorders share ownership of the log, so they
// can still write to it after the fixture has let go of its own pointer.
class Scenes : public testing::Test {
  protected:
    Scenes() {
        // The builder runs at load time and reads `log` through `this`, so the fixture must
        // outlive any load.
        world.RegisterScene("Load", [this](World& w) {
            w.CreateObject("Splash")->AddComponent<HookRecorder>(log, "splash");
        });
        world.RegisterScene("Main", [this](World& w) {
            Object* level = w.CreateObject("Level");
            level->AddComponent<HookRecorder>(log, "level");
            w.CreateObject("Door", level);
        });
    }

    World world;
    std::shared_ptr<HookLog> log = NewHookLog();
};

TEST_F(Scenes, LoadingDestroysTheSceneButKeepsKeptObjectsAndTemplates) {
    world.LoadScene("Load");
    world.Frame();
    ASSERT_NE(world.Find("Splash"), nullptr);
    EXPECT_EQ(world.ActiveSceneName(), "Load");
    Object* kept = world.CreateObject("Services");
    kept->AddComponent<HookRecorder>(log, "kept");
    Object* keptChild = world.CreateObject("Audio", kept);
    // Only the parent is marked; the child is kept along with it.
    world.DontDestroyOnLoad(kept);
    // The template is not marked as kept, yet it must outlast the load too.
    Object* mould = world.CreateTemplate("Mould");
    const Ref<Object> keptRef(kept);
    const Ref<Object> mouldRef(mould);
    world.Frame();
    // Clears the hooks of the setup, so that what follows shows the effect of the load alone.
    Drain(*log);

    world.LoadScene("Main");
    world.Frame();
    EXPECT_EQ(world.ActiveSceneName(), "Main");
    EXPECT_EQ(world.Find("Splash"), nullptr);
    // The same address as before, so the object was kept and not built anew.
    EXPECT_EQ(world.Find("Services"), kept);
    EXPECT_EQ(world.Find("Audio"), keptChild);
    EXPECT_NE(world.Find("Door"), nullptr);
    EXPECT_EQ(keptRef.Get(), kept);
    EXPECT_EQ(mouldRef.Get(), mould);
    // The order matters: the old scene is gone before the new one awakes. The kept recorder does
    // not appear, as it was neither destroyed nor awoken again.
    EXPECT_EQ(OnlyHooks(*log, {"Awake", "Start", "OnDestroy"}),
              (HookLog{"splash.OnDestroy", "level.Awake", "level.Start"}));

    Drain(*log);
    world.LoadScene("Load");
    world.Frame();
    EXPECT_EQ(world.Find("Level"), nullptr);
    EXPECT_EQ(world.Find("Services"), kept);
    // Loading a scene for the second time runs its builder afresh, so a new splash starts.
    EXPECT_EQ(OnlyHooks(*log, {"Start", "OnDestroy"}),
              (HookLog{"level.OnDestroy", "splash.Start"}));
}

TEST_F(Scenes, AsyncLoadReportsProgressAndCompletesInALaterFrame) {
    const auto load = world.LoadSceneAsync("Main");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->sceneName(), "Main");
    EXPECT_FALSE(load->isDone());

    std::vector<float> progress;
    int frames = 0;
    // The limit of 100 frames ends the loop if the load never finishes; the ASSERT after it then
    // fails instead of the test hanging.
    while (!load->isDone() && frames < 100) {
        EXPECT_EQ(world.Find("Level"), nullptr) << "built before the load completed";
        // Taken before each frame, so the list holds only values from while the load was under
        // way.
        progress.push_back(load->progress());
        world.Frame();
        ++frames;
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_GE(frames, 2);
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_NE(world.Find("Level"), nullptr);
    // Starts at 1 because each value is compared with the one before it: progress must rise every
    // frame and reach 1 only when the load is done.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GT(progress[i], progress[i - 1]) << "frame " << i;
        EXPECT_LT(progress[i], 1.0f);
    }
}

TEST_F(Scenes, UnknownSceneIsRefusedWithAnError) {
    // Must be in place before the load is asked for, to catch the error it logs.
    engine::LogCapture capture;
    EXPECT_EQ(world.LoadSceneAsync("Attic"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "'Attic'"));
    EXPECT_FALSE(world.HasScene("Attic"));
    EXPECT_TRUE(world.HasScene("Main"));
}

}  // namespace
