// Runs the flapjack executable as a player would start it.

#include <gtest/gtest.h>

#include "e2e/RunFlapjack.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using e2e::RunFlapjack;
using e2e::RunResult;

// Adds the process id so that test runs side by side get different folders. It clears what an
// earlier run left but creates nothing: the caller or the game does that.
std::filesystem::path FreshDataDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("flapjack-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(FlapjackCli, HelpListsItsFlags) {
    const RunResult r = RunFlapjack("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* flag : {"--levels", "--data-dir", "--seed", "--help"}) {
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
    }
}

TEST(FlapjackCli, ZeroLevelsStartsEntersTheLevelModeAndQuits) {
    // The folder doesn't exist at launch, so finding it afterwards shows that the game made it.
    const auto dir = FreshDataDir("levels0");
    const RunResult r = RunFlapjack("--levels 0 --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[info] LevelMode entered"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(dir)) << "the data folder is created";
    std::filesystem::remove_all(dir);
}

// Data the game must not start with: each edit of a copy of the assets returns
// the error the start-up must name.
struct UnplayableData {
    // Ends up in the test's name and in its folder's name, so it must be unique and hold only
    // letters, digits or underscores.
    const char* name;
    const char* file;  // under assets/
    // Changes the parsed document in place and returns the message expected after the file's path.
    std::function<std::string(nlohmann::json&)> edit;
};

// GoogleTest finds this by argument type and shows the name in place of the struct's bytes.
void PrintTo(const UnplayableData& c, std::ostream* os) {
    *os << c.name;
}

class UnplayableDataTest : public ::testing::TestWithParam<UnplayableData> {};

TEST_P(UnplayableDataTest, RefusesToStartAndNamesTheFileAndTheField) {
    const auto dir = FreshDataDir(GetParam().name);
    const auto assets = dir / "assets";
    // The recursive copy creates the assets folder but not its parent, which has to exist first.
    std::filesystem::create_directories(dir);
    std::filesystem::copy(FLAPJACK_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const auto path = assets / GetParam().file;
    nlohmann::json document = nlohmann::json::parse(std::ifstream(path));
    // The edit must run before the dump below, which writes the changed document over the copied
    // file.
    const std::string error = GetParam().edit(document);
    // The stream is a temporary: it closes at the end of this statement, so the file is complete
    // before the game reads it.
    std::ofstream(path) << document.dump(2);

    // The environment word points the game at the edited copy; the shared assets stay untouched.
    const RunResult r = RunFlapjack("--levels 0 --data-dir " + (dir / "data").string(),
                                    "FLAPJACK_ASSETS_DIR=" + assets.string());
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // The path and the error are searched as one string, so an error that names another file fails
    // the test.
    EXPECT_NE(r.output.find(path.string() + ": " + error), std::string::npos) << r.output;
    // The refusal has to come before the level mode starts.
    EXPECT_EQ(r.output.find("LevelMode entered"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Data, UnplayableDataTest,
    ::testing::Values(UnplayableData{"DuplicateItemId", "items/house.json",
                                     [](nlohmann::json& house) {
                                         // Gives the room's second item the first one's id and
                                         // leaves the rest as shipped, so the duplicate is the one
                                         // thing wrong.
                                         auto& items = house["rooms"][0]["items"];
                                         items[1]["id"] = items[0]["id"];
                                         return "duplicate item id '" +
                                                items[0]["id"].get<std::string>() + "'";
                                     }},
                      // A pack without box slots hands over no box: the loop would order for ever.
                      UnplayableData{
                          "PackWithoutBoxSlots", "tuning/variables.json",
                          [](nlohmann::json& tuning) {
                              tuning["level"]["boxPack"]["boxSlots"] = nlohmann::json::array();
                              return std::string("level.boxPack.boxSlots holds no box slot");
                          }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FlapjackCli, RejectsABadLevelCount) {
    const RunResult r = RunFlapjack("--levels -3");
    EXPECT_NE(r.exitCode, 0);
}

}  // namespace
