#pragma once
// One run of the game, as the flapjack executable does it: the real start-up
// (scene "Load", then "Main"), the built-in player, and the quit path.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {
class World;
}
class LevelMode;

namespace content {

struct RunOptions {
    int levels = 10;                                 // levels the built-in player plays
    std::optional<std::filesystem::path> dataDir;    // --data-dir
    std::optional<std::uint32_t> seed;               // --seed
    int maxStartFrames = 600;                        // frames allowed to reach the level mode
    std::optional<std::filesystem::path> sdkConfig;  // --sdk-config: the SDK stand-in's answers
    bool sdkLog = false;  // --sdk-log: the stand-in's calls and replies into "sdk-calls.jsonl"
};

// Set from a signal handler: the run quits at the end of the current frame.
extern std::atomic<bool> g_quitRequested;

// The level mode when it is Main's current mode, else null.
LevelMode* CurrentLevelMode(const engine::World& world);

// Returns the process exit code.
int RunGame(const RunOptions& options);

}  // namespace content
