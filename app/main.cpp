// flapjack: runs the game headless with its built-in player.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>

#include "content/GameRun.h"

namespace {
void OnSignal(int) {
    content::g_quitRequested = true;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Flapjack: open the box, build the item, fill the house."};
    content::RunOptions options;
    std::string dataDir;
    std::uint32_t seed = 0;
    app.add_option("--levels", options.levels, "Levels the built-in player plays (default 10)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir,
                   "Folder of the save and settings (default $FLAPJACK_DATA_DIR, else "
                   "$XDG_DATA_HOME/flapjack)");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random source");
    std::string sdkConfig;
    app.add_option("--sdk-config", sdkConfig,
                   "JSON file of the SDK stand-in's answers (channel, projectId, customSwitches, "
                   "notReady, videoResult, replySeconds, neverReply, malformedReply, noActivity)");
    app.add_flag("--sdk-log", options.sdkLog,
                 "Append each SDK call and reply to sdk-calls.jsonl in the data folder");
    CLI11_PARSE(app, argc, argv);
    if (!dataDir.empty())
        options.dataDir = std::filesystem::path(dataDir);
    if (seedOption->count() > 0)
        options.seed = seed;
    if (!sdkConfig.empty())
        options.sdkConfig = std::filesystem::path(sdkConfig);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return content::RunGame(options);
}
