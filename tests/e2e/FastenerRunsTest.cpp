// A fresh game meets every kind of fastener by level 20, and the same seed
// plays the same boxes the same way. The adopted pet's box ends its level
// without raising it, so level 20 is the 21st box.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/RunFlapjack.h"
#include "engine/storage/TempFolder.h"

namespace {

using e2e::RunFlapjack;
using e2e::RunResult;
using testing_support::ReadFile;
using testing_support::TempFolder;

// The player's lines (levels and parts met), without the log.
std::vector<std::string> PlayerLines(const std::string& output) {
    static const std::regex line(R"((level \d+: box .*|first [a-z ]+: \S+ on \S+|played .*))");
    std::vector<std::string> lines;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
         it != std::sregex_iterator(); ++it)
        lines.push_back((*it)[1]);
    return lines;
}

std::set<std::string> DescribedBoxes() {
    std::ifstream in(std::string(FLAPJACK_ASSETS_DIR) + "/boxes/boxes.json");
    const nlohmann::json document = nlohmann::json::parse(in);
    std::set<std::string> ids;
    for (const auto& box : document.at("boxes"))
        ids.insert(box.at("id").get<std::string>());
    return ids;
}

TEST(FastenerRuns, TheFirstTwentyLevelsMeetEveryKindAndTheSameSeedPlaysTheSame) {
    TempFolder first;
    TempFolder second;
    const std::string args = "--levels 21 --seed 7 --data-dir ";
    const RunResult a = RunFlapjack(args + first.Path().string());
    const RunResult b = RunFlapjack(args + second.Path().string());
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    const std::vector<std::string> lines = PlayerLines(a.output);
    EXPECT_EQ(lines, PlayerLines(b.output));
    EXPECT_NE(a.output.find("played 21 of 21 levels"), std::string::npos) << a.output;
    EXPECT_EQ(ReadFile(first / "savegame.json"), ReadFile(second / "savegame.json"));

    const std::set<std::string> boxes = DescribedBoxes();
    std::set<std::string> kinds;
    static const std::regex met(R"(first ([a-z ]+): (\S+) on (\S+))");
    for (const std::string& line : lines) {
        std::smatch m;
        if (!std::regex_match(line, m, met))
            continue;
        kinds.insert(m[1]);
        EXPECT_TRUE(boxes.contains(m[3])) << line;
    }
    for (const char* kind : {"flap", "loose side", "tape", "group sticker", "single sticker",
                             "rip strip", "strap", "rope", "peanuts"})
        EXPECT_TRUE(kinds.contains(kind)) << kind << " not met in\n" << a.output;
}

}  // namespace
