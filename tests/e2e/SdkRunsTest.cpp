// The SDK stand-in in a real run: what the start-up gate asks of it, recorded
// with --sdk-log, and runs whose channel configuration or SDK answers are off.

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

// Reads a JSON Lines file: each line has to be a complete JSON value of its own. A newline at the
// end of the file adds no empty entry, but a blank or cut-off line in between makes parse throw,
// which fails the test.
std::vector<json> CallLog(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::istringstream in(ReadFile(file));
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

// True if at least one call matches; how often or when it was made is not looked at. The arguments
// must be equal as a whole, so `["vlogo"]` does not match a call with a second argument. Lines of
// another kind need no "method" or "args", since the "kind" check comes first.
bool Recorded(const std::vector<json>& lines, const std::string& method, const json& args) {
    for (const json& line : lines) {
        if (line.at("kind") == "call" && line.at("method") == method && line.at("args") == args)
            return true;
    }
    return false;
}

class SdkRunsTest : public ::testing::Test {
  protected:
    RunResult Run(const std::string& extra, const std::string& environment = "") {
        return RunFlapjack(
            "--levels 1 --sdk-log --data-dir " + (folder / "data").string() + " " + extra,
            environment);
    }
    // A copy of the shipped assets whose channel configuration holds `text`.
    std::string AssetsWithConfig(const std::string& text) {
        const auto assets = folder / "assets";
        // Without the recursive option the streaming subfolder would not be copied.
        std::filesystem::copy(FLAPJACK_ASSETS_DIR, assets,
                              std::filesystem::copy_options::recursive);
        // Has to follow the copy, which reports an error when a target file already exists.
        WriteFile(assets / "streaming" / "mygameconfig.json", text);
        // The result is an environment assignment for Run's second parameter, not a bare path.
        return "FLAPJACK_ASSETS_DIR=" + assets.string();
    }
    TempFolder folder;
};

TEST_F(SdkRunsTest, TheGateAsksTheChannelTheProjectAndTheVideoSwitchAndTheRunPlays) {
    const RunResult r = Run("--seed 3");
    // An ASSERT, so that a failed run ends the test here with its output, before its files are
    // read.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("level 1:"), std::string::npos) << r.output;
    const auto lines = CallLog(folder / "data" / "sdk-calls.jsonl");
    EXPECT_TRUE(Recorded(lines, "getChannel", json::array()));
    EXPECT_TRUE(Recorded(lines, "getPrjid", json::array()));
    EXPECT_TRUE(Recorded(lines, "getCustomSwitch", json::array({"vlogo"})));
    // A search limited to position 0 is a starts-with test: "frame" must be the first key written
    // on the first line.
    EXPECT_EQ(ReadFile(folder / "data" / "sdk-calls.jsonl").rfind("{\"frame\":", 0), 0u);

    // The same seed from the same start records the same calls.
    TempFolder again;
    // Run would write into the first run's data folder again, so the command is spelled out with a
    // folder of its own.
    const RunResult second =
        RunFlapjack("--levels 1 --sdk-log --seed 3 --data-dir " + (again / "data").string());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // Compares the raw text, so even a change in key order or spacing counts as a difference.
    EXPECT_EQ(ReadFile(again / "data" / "sdk-calls.jsonl"),
              ReadFile(folder / "data" / "sdk-calls.jsonl"));
    EXPECT_EQ(ReadFile(again / "data" / "savegame.json"),
              ReadFile(folder / "data" / "savegame.json"));
}

TEST_F(SdkRunsTest, ABrokenChannelConfigurationIsLoggedAndTheRunStillPlays) {
    // The text breaks off inside the array, so it cannot be parsed at all.
    const RunResult r = Run("", AssetsWithConfig("{\"configs\": [ {\"channel\": "));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("mygameconfig.json is not a JSON object"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("level 1:"), std::string::npos) << r.output;
}

TEST_F(SdkRunsTest, TheStandInsAnswersComeFromTheSdkConfigFile) {
    WriteFile(folder / "sdk.json", R"({"channel": "oppo", "customSwitches": {"vlogo": "0"}})");
    const RunResult r = Run("--sdk-config " + (folder / "sdk.json").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("=Platform.GetChannel()oppo"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("====获取成功，===>0"), std::string::npos) << r.output;
}

TEST_F(SdkRunsTest, AnSdkConfigThatIsNotJsonStopsTheRun) {
    WriteFile(folder / "sdk.json", "channel = oppo");
    const RunResult r = Run("--sdk-config " + (folder / "sdk.json").string());
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("cannot be used"), std::string::npos) << r.output;
}

}  // namespace
