// The built-in player through the flapjack executable: levels played from a
// fresh data folder, the save they leave, and a second run going on from it.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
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

// The numbers of the level lines, in the order printed.
std::vector<int> LevelsPlayed(const std::string& output) {
    static const std::regex line(
        R"(level (\d+): box (\S+), (\d+) taps, (\d+) moves left, part (\S+), (\d+) coins, (\d+) gems)");
    std::vector<int> levels;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
         it != std::sregex_iterator(); ++it)
        levels.push_back(std::stoi((*it)[1]));
    return levels;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> levels;
    for (int level = from; level <= to; ++level)
        levels.push_back(level);
    return levels;
}

class PlayRunsTest : public ::testing::Test {
  protected:
    RunResult Play(int levels) {
        return RunFlapjack("--levels " + std::to_string(levels) + " --data-dir " +
                           folder.Path().string());
    }
    json Record() const {
        return json::parse(ReadFile(folder / "savegame.json")).at("SaveData100").at("value");
    }

    TempFolder folder;
};

TEST_F(PlayRunsTest, ThreeLevelsFromAFreshStartAndASecondRunGoesOn) {
    const RunResult first = Play(3);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(LevelsPlayed(first.output), Range(1, 3)) << first.output;
    EXPECT_NE(first.output.find("played 3 of 3 levels"), std::string::npos) << first.output;
    EXPECT_EQ(Record().at("level"), 4) << "the quit wrote the save";
    const int coins = Record().at("money");
    EXPECT_GT(coins, 0);

    const RunResult second = Play(1);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(LevelsPlayed(second.output), Range(4, 4)) << second.output;
    EXPECT_EQ(Record().at("level"), 5);
    EXPECT_GT(Record().at("money").get<int>(), coins);
}

// The level whose pet was adopted, printed twice: the adoption ends a level
// without raising it. Zero when no pet was adopted.
int AdoptedPetLevel(const std::string& output) {
    static const std::regex line(R"(level (\d+): box \S+, .*part PetCarrier_Box)");
    std::smatch match;
    return std::regex_search(output, match, line) ? std::stoi(match[1]) : 0;
}

// Past the free order's three boxes the player orders packs; at level 11 the
// kitchen opens. The adopted pet's level is played twice, so 31 levels reach
// level 30.
TEST_F(PlayRunsTest, ThirtyLevelsOrderPacksAndOpenRooms) {
    const RunResult run = Play(31);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<int> expected = Range(1, 30);
    const int pet = AdoptedPetLevel(run.output);
    ASSERT_GT(pet, 0) << run.output;
    expected.insert(expected.begin() + pet, pet);
    EXPECT_EQ(LevelsPlayed(run.output), expected) << run.output;
    const json record = Record();
    EXPECT_EQ(record.at("level"), 31);
    EXPECT_GT(record.at("orderCount").get<int>(), 1) << "packs were ordered";
    EXPECT_EQ(record.at("openRooms").size(), 4u) << "a room for every ten levels";
    EXPECT_NE(run.output.find("house: scrolled to Room_Kitchen and back\n"), std::string::npos)
        << run.output;
    // The heaps' gems buy upgrades, and the pet box's pet moves in.
    EXPECT_NE(run.output.find("house: Room_LivingRoom upgraded to 1 for 1 gem\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("pet: Pet_Doge adopted\n"), std::string::npos) << run.output;
    EXPECT_EQ(record.at("pets"), json::array({"Pet_Doge"}));
    EXPECT_GE(record.at("roomUpgrades").value("Room_LivingRoom", 0), 1) << record.dump();
}

TEST_F(PlayRunsTest, TwelveLevelsCrossLevelElevenAndOpenTheSecondRoom) {
    const RunResult run = Play(12);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(LevelsPlayed(run.output), Range(1, 12)) << run.output;
    const json record = Record();
    EXPECT_EQ(record.at("level"), 13);
    EXPECT_EQ(record.at("openRooms").size(), 2u) << record.dump();
}

// The first sixteen levels meet every special content a fresh start brings:
// the heap of coins and gems on level 6, the wrench before level 10 (spent
// on an auto-build once a part finds no slot), and the pet carrier. The
// adopted pet ends its level at the pet screen, so one level number repeats.
TEST_F(PlayRunsTest, SixteenLevelsBringCoinsAndGemsAWrenchAndAPet) {
    const RunResult run = Play(16);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* part : {"part CoinGems_Heap", "part Wrench_Handle", "part PetCarrier_Box"})
        EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
    for (const char* line :
         {"  picked up 5 coins and 1 gems", "  auto-built ", "  pet: Pet_Doge adopted"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    const json record = Record();
    EXPECT_EQ(record.at("firstWrenchReceived"), true);
    EXPECT_EQ(record.at("wrenches"), 0) << "the wrench was spent";
    EXPECT_EQ(record.at("pets"), json::array({"Pet_Doge"}));
    // The heap's gem is kept, or spent on the first upgrade of a house visit.
    const bool gemKept = record.at("gems").get<int>() >= 1;
    const bool gemSpent = run.output.find(" upgraded to 1 for 1 gem") != std::string::npos;
    EXPECT_TRUE(gemKept || gemSpent) << run.output;
    const std::vector<int> levels = LevelsPlayed(run.output);
    ASSERT_EQ(levels.size(), 16u);
    EXPECT_EQ(record.at("level"), levels.back() + 1);
}

}  // namespace
