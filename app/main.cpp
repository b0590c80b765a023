// flapjack: runs the game headless with its built-in player.

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include "content/GameRun.h"

namespace {

// Turns the command line into content::RunOptions and hands them to content::RunGame, whose result
// becomes the exit status. Numbers are taken as text and checked here, so a bad one ends in a
// usage message and the Usage status before the game starts. The signal handlers go in last, once
// the options are known to be good. The handler itself does nothing but set g_quitRequested, which
// leaves the work of quitting to the running game.
void OnSignal(int) {
    content::g_quitRequested = true;
}

// Each signal that ends a session quits through the save; a closed stdout is
// reported by the failing write instead of killing the game.
void InstallSignalHandlers() {
    struct sigaction quit {};
    quit.sa_handler = OnSignal;
    // A write to a slow pipe goes on after the signal instead of failing.
    quit.sa_flags = SA_RESTART;
    sigemptyset(&quit.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &quit, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

// A whole number from 0 to `most`, written in plain decimal digits.
template <typename T>
std::optional<T> ParseWholeNumber(const std::string& text, T most) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The empty test comes first because front() needs a character. The minus test is needed for a
    // signed T, where "-0" would otherwise pass as 0. from_chars stops at the first character it
    // can't use, so "12x" leaves stop short of end, and a number too large for T sets error.
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end || value > most)
        return std::nullopt;
    return value;
}

int UsageError(const std::string& message) {
    std::cerr << message << "\nRun with --help for more information.\n";
    return static_cast<int>(content::ExitStatus::Usage);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Flapjack: open the box, build the item, fill the house."};
    app.footer(
        "Exit status: 0 all levels played (or a quit asked for) and the save written; 1 the game "
        "could not start; 2 a bad command line; 3 fewer levels played than asked; 4 the save "
        "could not be written; 5 stdout could not be written; 6 another game is using the data "
        "folder.");
    std::string levels;
    std::string dataDir;
    std::string seed;
    // The option pointers are kept so that count() can tell an option left out, which keeps the
    // default in RunOptions, from one given with an empty text, which is refused.
    auto* levelsOption =
        app.add_option("--levels", levels, "Levels the built-in player plays (default 10)");
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir,
                       "Folder of the save and settings (default $FLAPJACK_DATA_DIR, else "
                       "$XDG_DATA_HOME/flapjack)");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random source");
    std::string sdkConfig;
    app.add_option("--sdk-config", sdkConfig,
                   "JSON file of the SDK stand-in's answers (channel, projectId, customSwitches, "
                   "notReady, videoResult, replySeconds, neverReply, malformedReply, noActivity)");
    bool sdkLog = false;
    app.add_flag("--sdk-log", sdkLog,
                 "Append each SDK call and reply to sdk-calls.jsonl in the data folder");
    try {
        // CallForHelp derives from ParseError, so its handler has to stand first; otherwise --help
        // would end as a usage error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }

    content::RunOptions options;
    if (levelsOption->count() > 0) {
        const auto parsed = ParseWholeNumber<int>(levels, std::numeric_limits<int>::max());
        if (!parsed)
            return UsageError("--levels: a whole number from 0, not \"" + levels + "\"");
        options.levels = *parsed;
    }
    if (dataDirOption->count() > 0) {
        if (dataDir.empty())
            return UsageError("--data-dir: the name of a folder, not an empty text");
        options.dataDir = std::filesystem::path(dataDir);
    }
    if (seedOption->count() > 0) {
        const auto parsed =
            ParseWholeNumber<std::uint32_t>(seed, std::numeric_limits<std::uint32_t>::max());
        if (!parsed)
            return UsageError("--seed: a whole number from 0 to 4294967295, not \"" + seed + "\"");
        options.seed = *parsed;
    }
    options.sdkLog = sdkLog;
    if (!sdkConfig.empty())
        options.sdkConfig = std::filesystem::path(sdkConfig);

    // Up to here a signal has its usual effect; from here on it only asks for a quit, also while
    // the game is still starting.
    InstallSignalHandlers();
    return content::RunGame(options);
}
