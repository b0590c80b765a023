#include "content/GameRun.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "android/JavaBridge.h"
#include "android/SdkStandIn.h"
#include "base/modes/GameModeController.h"
#include "content/GameContent.h"
#include "content/player/AutoPlayer.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "gameplay/level/LevelMode.h"

namespace content {

std::atomic<bool> g_quitRequested{false};

LevelMode* CurrentLevelMode(const engine::World& world) {
    for (auto* controller : world.FindObjectsOfType<Tavrel::Base::GameModeController>()) {
        LevelMode* mode = nullptr;
        // Succeeds only for a controller whose current mode is a LevelMode; the first such
        // controller decides, and null means that no level mode is running.
        if (controller->TryGetCurrentGameMode(mode))
            return mode;
    }
    return nullptr;
}

namespace {

// The SDK stand-in of the run, as the flags set it up; null when its settings
// file does not read.
std::shared_ptr<android::SdkStandIn> MakeStandIn(const RunOptions& options) {
    android::SdkSettings settings;
    if (options.sdkConfig) {
        std::ifstream in(*options.sdkConfig);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        // The stream test catches a file that did not open; FromJson is then skipped and error
        // stays empty, so the message below ends without a reason. An empty file does open and is
        // left to FromJson to judge.
        if (!in || !android::SdkSettings::FromJson(text.str(), settings, error)) {
            engine::Log::Error("The SDK settings " + options.sdkConfig->string() +
                               " cannot be used" + (error.empty() ? "" : ": " + error));
            return nullptr;
        }
    }
    auto standIn = std::make_shared<android::SdkStandIn>(settings);
    if (options.sdkLog)
        standIn->SetLogFile(engine::DataFolder::File("sdk-calls.jsonl"));
    // The SDK's exit ends the run through the quit path, so the save is written.
    standIn->SetExitHandler([] { g_quitRequested = true; });
    return standIn;
}

// Installs the stand-in for the run and removes it afterwards.
class InstalledStandIn {
  public:
    explicit InstalledStandIn(std::shared_ptr<android::SdkStandIn> standIn) {
        android::JavaBridge::Install(std::move(standIn));
    }
    ~InstalledStandIn() { android::JavaBridge::Install(nullptr); }
    InstalledStandIn(const InstalledStandIn&) = delete;
    InstalledStandIn& operator=(const InstalledStandIn&) = delete;
};

bool InLevelMode(const engine::World& world) {
    return CurrentLevelMode(world) != nullptr;
}

int Status(ExitStatus status) {
    return static_cast<int>(status);
}

// Lines for stdout. Once stdout is gone (a closed pipe, a full disk) the game
// stops printing and plays on, so the session is still saved.
class Output {
  public:
    void Line(const std::string& text) {
        if (lost_)
            return;
        // Flushing every line makes a write failure show at once, on the line that caused it, and
        // the test below then stops all further printing.
        std::cout << text << '\n' << std::flush;
        if (!std::cout) {
            lost_ = true;
            engine::Log::Warning("stdout cannot be written; playing on without the level lines");
        }
    }
    bool Lost() const { return lost_; }

  private:
    bool lost_ = false;
};

}  // namespace

int RunGame(const RunOptions& options) {
    if (!engine::DataFolder::UseFromFlag(options.dataDir)) {
        engine::Log::Error("The data folder " + engine::DataFolder::Current().string() +
                           " cannot be used");
        return Status(ExitStatus::CannotStart);
    }
    engine::Log::Info("Data folder: " + engine::DataFolder::Current().string());
    // Held until RunGame returns. Being declared before the world, it is released only after the
    // world is destroyed.
    const engine::DataFolderLock lock(engine::DataFolder::Current());
    if (lock.GetState() == engine::DataFolderLock::State::InUse) {
        engine::Log::Error("Another game is using the data folder " +
                           engine::DataFolder::Current().string() +
                           "; quit it first, or start this one with another --data-dir");
        return Status(ExitStatus::FolderInUse);
    }
    // A lock that cannot be taken at all is only a warning, unlike a folder in use, which ends the
    // run.
    if (lock.GetState() == engine::DataFolderLock::State::Unavailable) {
        engine::Log::Warning("Playing without the data folder's lock (" + lock.Problem() +
                             "); a second game on this folder would not be stopped");
    }

    // Seeded before the assets and the world exist, so that random draws made while building them
    // follow the seed too.
    if (options.seed)
        engine::Random::InitState(static_cast<int>(*options.seed));

    std::shared_ptr<android::SdkStandIn> standIn = MakeStandIn(options);
    if (!standIn)
        return 1;
    const InstalledStandIn installed(std::move(standIn));

    engine::World world;
    auto assets = BuildAssets(world);
    if (!assets->data.fatalErrors.empty()) {
        // Running on half the data would quietly lose the player's items.
        engine::Log::Error("The game data has " + std::to_string(assets->data.fatalErrors.size()) +
                           " error(s), listed above; mend the files in " + AssetsFolder().string() +
                           " and start again");
        return Status(ExitStatus::CannotStart);
    }
    RegisterScenes(world, assets);
    world.LoadScene("Load");

    int frames = 0;
    while (!InLevelMode(world)) {
        // The count is compared before it is raised, so a limit of 100 allows exactly 100 frames,
        // and the mode is checked once more after the last of them.
        if (g_quitRequested || frames++ >= options.maxStartFrames)
            break;
        world.Frame();
    }
    // Asked again because the loop also ends on a quit request or at the frame limit.
    const bool entered = InLevelMode(world);
    if (!entered && !g_quitRequested) {
        engine::Log::Error("The level mode was not reached within " +
                           std::to_string(options.maxStartFrames) + " frames");
    }
    Output output;
    bool playedAll = true;
    // With zero levels requested the run only proves that the level mode can be reached, then
    // shuts down.
    if (entered && options.levels > 0 && !g_quitRequested) {
        AutoPlayer player(world, assets->data);
        // Captures output by reference, which is fine as the player lives in this inner block and
        // output outside it.
        player.onNote = [&output](const std::string& line) { output.Line(line); };
        const int played = player.Play(
            options.levels,
            [&output](const LevelLine& line) {
                for (const std::string& event : line.events)
                    output.Line("  " + event);
                output.Line(FormatLevelLine(line));
            },
            &g_quitRequested);
        std::string summary = "played " + std::to_string(played) + " of " +
                              std::to_string(options.levels) + " levels";
        if (!player.StopReason().empty())
            summary += " (" + player.StopReason() + ")";
        output.Line(summary);
        // A requested quit counts as complete, so stopping early on purpose does not end in
        // FewerLevels. Playing 2 of 5 levels without a quit does.
        playedAll = played >= options.levels || g_quitRequested;
    }
    // Looked up before the world quits; the ref is tested again after the last frame, before the
    // flush result is read.
    const engine::Ref<SaveGameManager> save(world.FindObjectOfType<SaveGameManager>());
    world.Quit();
    world.Frame();

    // The checks run from worst to mildest and the first match wins: a lost save hides every other
    // outcome, and lost output is reported only when all else went well. A quit during start-up
    // passes them all and returns Ok if the save was written.
    if (save && save->LastFlushFailed()) {
        engine::Log::Error(
            "The save could not be written (see above); this session's progress "
            "is lost");
        return Status(ExitStatus::SaveNotWritten);
    }
    if (!entered && !g_quitRequested)
        return Status(ExitStatus::CannotStart);
    if (!playedAll)
        return Status(ExitStatus::FewerLevels);
    if (output.Lost())
        return Status(ExitStatus::OutputLost);
    return Status(ExitStatus::Ok);
}

}  // namespace content
