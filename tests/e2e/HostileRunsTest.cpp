// The flapjack executable run as a hostile tester runs it: saves it must not
// trust, two games on one folder, lost terminals, and the exit status of each
// way a run can end.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/RunFlapjack.h"
#include "engine/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using e2e::RunFlapjack;
using e2e::RunningFlapjack;
using e2e::RunResult;
using nlohmann::json;
using testing_support::FilesStartingWith;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Counts the level lines in the output. The pattern ends at the taps, so what follows them on the
// line may change freely.
int LevelLines(const std::string& output) {
    static const std::regex line(R"(level \d+: box \S+, \d+ taps)");
    return static_cast<int>(std::distance(std::sregex_iterator(output.begin(), output.end(), line),
                                          std::sregex_iterator()));
}

// Wraps a record in the envelope of the save file, the same two layers that Record() takes off
// again.
std::string SaveText(const json& record) {
    return json{{"SaveData100", {{"__type", "SaveData110"}, {"value", record}}}}.dump();
}

// GoogleTest builds a new fixture for each test, so each starts with its own empty data folder.
class HostileRunsTest : public ::testing::Test {
  protected:
    fs::path SavePath() const { return folder / "savegame.json"; }
    std::string DataDir() const { return folder.Path().string(); }
    // Reads the file anew on each call; a missing key throws and fails the test.
    json Record() const { return json::parse(ReadFile(SavePath())).at("SaveData100").at("value"); }

    TempFolder folder;
};

// ------------------------------------------------------------------ saves it must not trust

struct HostileSave {
    const char* name;
    // Puts the hostile file, pipe or link at the given path. It returns void because ASSERT_EQ,
    // used by one case, compiles only in such functions.
    std::function<void(const fs::path&)> make;
};

void PrintTo(const HostileSave& c, std::ostream* os) {
    *os << c.name;
}

// Takes the parameter through the interface, so that the plain tests on HostileRunsTest need none.
class HostileSaveRunsTest : public HostileRunsTest,
                            public ::testing::WithParamInterface<HostileSave> {};

TEST_P(HostileSaveRunsTest, EndsInAPlayableGameWithTheOriginalKeptAside) {
    GetParam().make(SavePath());
    const RunResult run = RunFlapjack("--levels 2 --data-dir " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(LevelLines(run.output), 2) << run.output;
    EXPECT_EQ(FilesStartingWith(folder.Path(), "savegame.json.bad-").size(), 1u) << run.output;
    // symlink_status doesn't follow links, so a link still in place fails here. The check has to
    // stop the test before Record() reads the path: reading a leftover pipe could block, and
    // /dev/zero never ends.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(SavePath())));
    // A start at level 1 or above, raised by two levels, gives at least 3, so the saved level -5
    // can't have been carried on.
    EXPECT_GE(Record().at("level").get<int>(), 3);
    // The backlog of 10000 boxes alone takes over 500 KB as text, so carrying it over whole would
    // break this limit.
    EXPECT_LT(fs::file_size(SavePath()), 64u * 1024u) << "the save stays small";
}

// Nested(2) gives {"x":{"x":1}}: as many closing braces as opening ones, so the text is valid JSON
// at any depth.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += R"({"x":)";
    text += "1";
    return text + std::string(static_cast<std::size_t>(depth), '}');
}

// Opening a pipe for reading blocks while nobody writes to it, and /dev/zero has no end. The last
// two cases would therefore hang a game that just opens its save and reads to the end.
INSTANTIATE_TEST_SUITE_P(
    Saves, HostileSaveRunsTest,
    ::testing::Values(
        HostileSave{
            "UnknownKeyNestedAHundredThousandDeep",
            [](const fs::path& p) {
                // The deep value stands before a well-formed record, so a reader has to get past
                // it to reach level 4.
                WriteFile(p, R"({"Mod": )" + Nested(100000) + R"(, "SaveData100": )" +
                                 json{{"__type", "SaveData110"}, {"value", {{"level", 4}}}}.dump() +
                                 "}");
            }},
        HostileSave{"ValuesOutOfRange",
                    [](const fs::path& p) {
                        // The money is the largest 32-bit int: one more coin would overflow it.
                        WriteFile(p, SaveText({{"level", -5},
                                               {"money", 2147483647},
                                               {"gems", -4},
                                               {"tokens", -3},
                                               {"buildSlotsOpen", -1},
                                               {"items", std::vector<std::string>(1000, "Sofa")}}));
                    }},
        HostileSave{"TenThousandBoxesInTheBacklog",
                    [](const fs::path& p) {
                        // Each entry is well formed; only their number is out of bounds.
                        WriteFile(p, SaveText({{"level", 2},
                                               {"openRooms", {"Room_LivingRoom"}},
                                               {"backlog",
                                                std::vector<json>(
                                                    10000, {{"box", "Box_Small_01"},
                                                            {"part", "CoffeeTable_LegsLeft"}})}}));
                    }},
        HostileSave{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        HostileSave{"LinkToADevice",
                    [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HostileRunsTest, ALinkedSaveIsWrittenThroughToTheFileItLinksTo) {
    const TempFolder elsewhere;
    const fs::path target = elsewhere / "mine.json";
    WriteFile(target, SaveText({{"level", 5}}));
    fs::create_symlink(target, SavePath());

    const RunResult run = RunFlapjack("--levels 1 --data-dir " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Saving by renaming a new file over the path would replace the link and leave the target at
    // level 5.
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_EQ(json::parse(ReadFile(target)).at("SaveData100").at("value").at("level"), 6);
}

// ------------------------------------------------------------------ two games, lost terminals

TEST_F(HostileRunsTest, ASecondGameOnTheFolderIsRefusedAndTheFirstSavesWhole) {
    // So many levels keep the first game running until the test ends it.
    RunningFlapjack first({"--levels", "100000", "--data-dir", DataDir()});
    // A level's line tells its result, so by now the game is up and level 2 is over; the record
    // must later say 3 or more.
    ASSERT_TRUE(first.ReadUntil("level 2:")) << first.Output();
    // Empty text stands for no save yet, so a save the second game creates shows up as well as one
    // it changes.
    const std::string before = fs::exists(SavePath()) ? ReadFile(SavePath()) : "";

    const RunResult second = RunFlapjack("--levels 1 --data-dir " + DataDir());
    EXPECT_EQ(second.exitCode, 6) << second.output;
    EXPECT_NE(second.output.find("Another game is using the data folder"), std::string::npos)
        << second.output;
    EXPECT_EQ(fs::exists(SavePath()) ? ReadFile(SavePath()) : "", before)
        << "the second game touched nothing";

    first.Signal(SIGTERM);
    // Wait() reads the remaining output before it waits, so the game can't get stuck on a full
    // pipe while it quits.
    EXPECT_EQ(first.Wait(), 0) << first.Output();
    EXPECT_GE(Record().at("level").get<int>(), 3);
    // The prefix ends in a dot: it matches files set aside or temporary, not savegame.json itself.
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "savegame.json.").empty());
}

TEST_F(HostileRunsTest, AHangUpQuitsThroughTheSave) {
    RunningFlapjack game({"--levels", "100000", "--data-dir", DataDir()});
    ASSERT_TRUE(game.ReadUntil("level 2:")) << game.Output();
    // By default this signal kills a process, and Wait() would return -1; status 0 shows that the
    // game handled it and quit normally.
    game.Signal(SIGHUP);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_GE(Record().at("level").get<int>(), 3);
}

TEST_F(HostileRunsTest, AClosedStdoutEndsThePrintingNotTheGame) {
    RunningFlapjack game({"--levels", "3", "--data-dir", DataDir()});
    ASSERT_TRUE(game.ReadUntil("level 1:")) << game.Output();
    // From here on the game's writes to stdout and stderr fail, as nobody holds the reading end.
    game.CloseOutput();
    EXPECT_EQ(game.Wait(), 5);
    // Three levels from level 1 leave the record at 4.
    EXPECT_EQ(Record().at("level"), 4) << "every level asked for was played and saved";
}

// ------------------------------------------------------------------ exit statuses

struct Ending {
    const char* name;
    std::string arguments;  // the test's data folder goes first unless they name one
    int status;
    std::string said;  // in the output
    // Shell commands put in front of the game's command; empty in the cases that need no special
    // limits.
    std::string shell{};
};

void PrintTo(const Ending& c, std::ostream* os) {
    *os << c.name;
}

class ExitStatusTest : public HostileRunsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(ExitStatusTest, TellsHowTheRunEnded) {
    const std::string& arguments = GetParam().arguments;
    // The case that tests the flag itself brings its own --data-dir and must not get a second one.
    const bool ownFolder = arguments.find("--data-dir") != std::string::npos;
    const RunResult run = RunFlapjack((ownFolder ? "" : "--data-dir " + DataDir() + " ") + arguments,
                                      "", GetParam().shell);
    EXPECT_EQ(run.exitCode, GetParam().status) << run.output;
    EXPECT_NE(run.output.find(GetParam().said), std::string::npos) << run.output;
}

// 5abc and 12x begin with digits, so a parser that stops at the first other character would take
// them as 5 and 12. In the last case the trap makes the game inherit an ignored XFSZ signal: a
// write over the limit then returns an error instead of killing the process. The output goes
// through a pipe, which the limit doesn't touch.
INSTANTIATE_TEST_SUITE_P(
    Runs, ExitStatusTest,
    ::testing::Values(
        Ending{"AllPlayedAndSaved", "--levels 1", 0, "played 1 of 1 levels"},
        Ending{"LevelsNotANumber", "--levels 5abc", 2, "--levels: a whole number from 0"},
        Ending{"NegativeLevels", "--levels -1", 2, "--levels: a whole number from 0"},
        Ending{"EmptyDataFolder", "--data-dir ''", 2, "--data-dir: the name of a folder"},
        Ending{"SeedNotANumber", "--seed 12x", 2, "--seed: a whole number"},
        Ending{"UnknownFlag", "--speed 3", 2, "--speed"},
        // A file-size limit of 0 fails every write of the save, as a full disk does.
        Ending{"SaveCannotBeWritten", "--levels 1", 4, "The save could not be written",
               "trap '' XFSZ; ulimit -f 0;"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
