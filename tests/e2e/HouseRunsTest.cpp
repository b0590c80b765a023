// The built-in player in the house, through the flapjack executable: it
// swipes to the next room and back, and spends its gems on upgrades.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/RunFlapjack.h"
#include "engine/storage/TempFolder.h"

namespace {

using e2e::RunFlapjack;
using e2e::RunResult;
using nlohmann::json;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// The lines of the player itself: levels, the house and pets.
std::vector<std::string> PlayerLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        // The start must match at the first column, so log lines and indented details drop out. No
        // two of these starts fit the same line, so a line is kept once at most.
        for (const char* start : {"level ", "house: ", "pet: "}) {
            if (line.starts_with(start))
                lines.push_back(line);
        }
    }
    return lines;
}

class HouseRunsTest : public ::testing::Test {
  protected:
    RunResult Play(const TempFolder& in, int levels) {
        return RunFlapjack("--levels " + std::to_string(levels) + " --data-dir " +
                           in.Path().string());
    }
    // Takes the folder as an argument because the test compares the saves of two folders.
    json Record(const TempFolder& in) const {
        return json::parse(ReadFile(in / "savegame.json")).at("SaveData100").at("value");
    }
    // A save after the first level with `gems` put in.
    void SaveWithGems(const TempFolder& in, int gems) {
        // Playing a level first lets the game write the whole file itself; the edit below changes
        // the gems and nothing else.
        ASSERT_EQ(Play(in, 1).exitCode, 0);
        json file = json::parse(ReadFile(in / "savegame.json"));
        file["SaveData100"]["value"]["gems"] = gems;
        WriteFile(in / "savegame.json", file.dump());
    }

    TempFolder folder;
};

TEST_F(HouseRunsTest, ThirteenGemsBuyTheFourUpgradesOfTheFirstRoomOnTheFirstVisit) {
    // The four upgrades cost 1 + 2 + 3 + 4 = 10 gems, so 13 pay for all of them and leave 3.
    SaveWithGems(folder, 13);
    TempFolder twin;
    // The copy has to be made before the next run, which rewrites the save in the first folder.
    std::filesystem::copy_file(folder / "savegame.json", twin / "savegame.json");

    // Plays levels 2 and 3, as the save already stands after level 1.
    const RunResult run = Play(folder, 2);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> expected{
        "level 2: box Box_Small_01, 10 taps, 0 moves left, part CoffeeTable_LegsLeft, 200 coins, "
        "13 gems",
        "house: scrolled to Room_Kitchen and back",
        "house: Room_LivingRoom upgraded to 1 for 1 gem",
        "house: Room_LivingRoom upgraded to 2 for 2 gems",
        "house: Room_LivingRoom upgraded to 3 for 3 gems",
        "house: Room_LivingRoom upgraded to 4 for 4 gems",
    };
    const std::vector<std::string> lines = PlayerLines(run.output);
    // Guards the slice below, which would run past the end if fewer than six lines came back.
    ASSERT_GE(lines.size(), expected.size()) << run.output;
    // Compares the first six lines in order: the level's line, the scroll, then the upgrades by
    // rising price. Later lines are left to the comparison with the twin.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), expected) << run.output;
    const json record = Record(folder);
    // The save has to agree with the printed lines.
    EXPECT_EQ(record.at("roomUpgrades").at("Room_LivingRoom"), 4);
    EXPECT_EQ(record.at("gems"), 3) << "10 gems spent";
    EXPECT_TRUE(record.at("roomUpgradeIntro").get<bool>());

    // The twin starts from the same bytes in another folder, so neither the play nor the save may
    // depend on where the data lies.
    const RunResult again = Play(twin, 2);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(PlayerLines(again.output), lines) << "the same save plays the same";
    // Compares the files as text, so even the order of keys has to match.
    EXPECT_EQ(ReadFile(twin / "savegame.json"), ReadFile(folder / "savegame.json"));
}

}  // namespace
