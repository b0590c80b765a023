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

// The process exit status of a run (listed in the README).
enum class ExitStatus {
    Ok = 0,              // every level asked for played (or a quit asked for) and the save written
    CannotStart = 1,     // broken game data, an unusable data folder, no level mode
    Usage = 2,           // a bad command line
    FewerLevels = 3,     // the built-in player stopped before playing every level asked for
    SaveNotWritten = 4,  // the save could not be written
    OutputLost = 5,      // the level lines could not be written to stdout
    FolderInUse = 6,     // another game is using the data folder; nothing was touched
};

// Set from a signal handler: the run quits at the end of the current frame.
extern std::atomic<bool> g_quitRequested;

// The level mode when it is Main's current mode, else null.
LevelMode* CurrentLevelMode(const engine::World& world);

// Returns the process exit status (an ExitStatus).
int RunGame(const RunOptions& options);

}  // namespace content
