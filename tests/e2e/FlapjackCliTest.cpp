// Runs the flapjack executable as a player would start it.

#include <gtest/gtest.h>

#include "e2e/RunFlapjack.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using e2e::RunFlapjack;
using e2e::RunResult;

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
    const auto dir = FreshDataDir("levels0");
    const RunResult r = RunFlapjack("--levels 0 --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[info] LevelMode entered"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(dir)) << "the data folder is created";
    std::filesystem::remove_all(dir);
}

TEST(FlapjackCli, RefusesToStartOnDataWithADuplicateId) {
    const auto dir = FreshDataDir("duplicate");
    const auto assets = dir / "assets";
    std::filesystem::create_directories(dir);
    std::filesystem::copy(FLAPJACK_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const auto housePath = assets / "items" / "house.json";
    nlohmann::json house = nlohmann::json::parse(std::ifstream(housePath));
    auto& items = house["rooms"][0]["items"];
    items[1]["id"] = items[0]["id"];
    std::ofstream(housePath) << house.dump(2);

    const RunResult r = RunFlapjack("--levels 0 --data-dir " + (dir / "data").string(),
                                    "FLAPJACK_ASSETS_DIR=" + assets.string());
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("duplicate item id '" + items[0]["id"].get<std::string>() + "'"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("LevelMode entered"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}

TEST(FlapjackCli, RejectsABadLevelCount) {
    const RunResult r = RunFlapjack("--levels -3");
    EXPECT_NE(r.exitCode, 0);
}

}  // namespace
