#include "content/GameRun.h"

#include <iostream>
#include <string>

#include "base/modes/GameModeController.h"
#include "content/GameContent.h"
#include "content/player/AutoPlayer.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/DataFolder.h"
#include "gameplay/level/LevelMode.h"

namespace content {

std::atomic<bool> g_quitRequested{false};

LevelMode* CurrentLevelMode(const engine::World& world) {
    for (auto* controller : world.FindObjectsOfType<Tavrel::Base::GameModeController>()) {
        LevelMode* mode = nullptr;
        if (controller->TryGetCurrentGameMode(mode))
            return mode;
    }
    return nullptr;
}

namespace {

bool InLevelMode(const engine::World& world) {
    return CurrentLevelMode(world) != nullptr;
}

}  // namespace

int RunGame(const RunOptions& options) {
    if (!engine::DataFolder::UseFromFlag(options.dataDir)) {
        engine::Log::Error("The data folder " + engine::DataFolder::Current().string() +
                           " cannot be used");
        return 1;
    }
    engine::Log::Info("Data folder: " + engine::DataFolder::Current().string());

    if (options.seed)
        engine::Random::InitState(static_cast<int>(*options.seed));

    engine::World world;
    auto assets = BuildAssets(world);
    if (!assets->data.fatalErrors.empty()) {
        // Running on half the data would quietly lose the player's items.
        engine::Log::Error("The game data has " + std::to_string(assets->data.fatalErrors.size()) +
                           " error(s), listed above; mend the files in " + AssetsFolder().string() +
                           " and start again");
        return 1;
    }
    RegisterScenes(world, assets);
    world.LoadScene("Load");

    int frames = 0;
    while (!InLevelMode(world)) {
        if (g_quitRequested || frames++ >= options.maxStartFrames)
            break;
        world.Frame();
    }
    const bool entered = InLevelMode(world);
    if (!entered && !g_quitRequested) {
        engine::Log::Error("The level mode was not reached within " +
                           std::to_string(options.maxStartFrames) + " frames");
    }
    if (entered && options.levels > 0 && !g_quitRequested) {
        AutoPlayer player(world, assets->data);
        player.SetMeetReport([](const std::string& line) { std::cout << line << std::endl; });
        const int played = player.Play(
            options.levels,
            [](const LevelLine& line) { std::cout << FormatLevelLine(line) << std::endl; },
            &g_quitRequested);
        std::cout << "played " << played << " of " << options.levels << " levels";
        if (!player.StopReason().empty())
            std::cout << " (" << player.StopReason() << ")";
        std::cout << std::endl;
    }
    world.Quit();
    world.Frame();
    return entered || g_quitRequested ? 0 : 1;
}

}  // namespace content
