// The save across runs of the flapjack executable: what one run writes at its
// quit, the next one reads.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include "e2e/RunFlapjack.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/GameRun.h"
#include "data/save/SaveJson.h"
#include "engine/log/Log.h"
#include "engine/storage/TempFolder.h"
#include "meta/orders/PuzzleDefinition.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::FilesStartingWith;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

using e2e::RunFlapjack;
using e2e::RunResult;

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class SaveRunsTest : public ::testing::Test {
  protected:
    RunResult Run() { return RunFlapjack("--levels 0 --data-dir " + folder.Path().string()); }
    fs::path SavePath() const { return folder / "savegame.json"; }
    json SaveFile() const { return json::parse(ReadFile(SavePath())); }
    SaveData110 Record() const {
        return SaveFile().at("SaveData100").at("value").get<SaveData110>();
    }

    // A new player's record as the first run leaves it: the house's first room
    // is open and the free order's three boxes wait in the backlog.
    static SaveData110 NewPlayer() {
        SaveData110 fresh;
        fresh.openRooms = {"Room_LivingRoom"};
        fresh.orderCount = 1;
        fresh.orderTypeCount = {{"Free", 1}};
        for (const auto& [box, part] : {std::pair{"Box_Flat_01", "CoffeeTable_Top"},
                                        std::pair{"Box_Small_01", "CoffeeTable_LegsLeft"},
                                        std::pair{"Box_Small_02", "CoffeeTable_LegsRight"}})
            fresh.backlog.emplace_back(PuzzleDefinition(BoxId(box), part));
        return fresh;
    }

    TempFolder folder;
};

TEST_F(SaveRunsTest, TheSecondRunGoesOnFromWhatTheFirstSaved) {
    const RunResult first = Run();
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(fs::exists(SavePath())) << "the quit writes the save\n" << first.output;
    EXPECT_EQ(Record(), NewPlayer()) << "a new player's record";
    EXPECT_EQ(CountOf(first.output, "[error] SaveAndSync"), 1) << first.output;

    // Progress of a later session, and a garage saved under its old name.
    json file = SaveFile();
    json& record = file["SaveData100"]["value"];
    record["level"] = 7;
    record["money"] = 120;
    record["openRooms"] = {"Room_Garage (1)"};
    record["roomUpgrades"] = {{"Room_Garage (1)", 2}};
    WriteFile(SavePath(), file.dump(2));

    const RunResult second = Run();
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(CountOf(second.output, "[error] SaveAndSync"), 1) << second.output;
    const SaveData110 kept = Record();
    EXPECT_EQ(kept.level, 7);
    EXPECT_EQ(kept.money, 120);
    // Only a run that read the file writes the garage under its own id.
    EXPECT_EQ(kept.openRooms, (std::vector<std::string>{"Room_Garage", "Room_LivingRoom"}));
    EXPECT_EQ(kept.roomUpgrades, (std::map<std::string, int>{{"Room_Garage", 2}}));
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "savegame.json.").empty())
        << "nothing set aside, no temporary file left";
}

TEST_F(SaveRunsTest, ABrokenSaveIsKeptAsideAndTheRunStartsFresh) {
    const std::string broken = R"({"SaveData100": {"__type": "SaveData110", "value": {"level": 7,)";
    WriteFile(SavePath(), broken);

    const RunResult run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto aside = FilesStartingWith(folder.Path(), "savegame.json.bad-");
    ASSERT_EQ(aside.size(), 1u) << run.output;
    EXPECT_EQ(ReadFile(aside[0]), broken);
    EXPECT_NE(run.output.find("[error]"), std::string::npos);
    EXPECT_NE(run.output.find(aside[0].string()), std::string::npos)
        << "the log says where the old file went\n"
        << run.output;
    EXPECT_EQ(Record(), NewPlayer());
}

// The signal handlers only set the quit flag; a quit asked for before the game
// is up must leave the player's save as it was.
TEST_F(SaveRunsTest, AQuitDuringStartUpLeavesTheSaveWhole) {
    SaveData110 progress;
    progress.level = 7;
    progress.money = 120;
    WriteFile(SavePath(),
              json{{"SaveData100", {{"__type", "SaveData110"}, {"value", progress}}}}.dump());

    content::RunOptions options;
    options.dataDir = folder.Path();
    const engine::LogCapture log;
    content::g_quitRequested = true;
    const int exitCode = content::RunGame(options);
    content::g_quitRequested = false;

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Record(), progress);
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "savegame.json.").empty());
}

}  // namespace
