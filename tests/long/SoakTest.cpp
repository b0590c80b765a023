// A thousand levels through the flapjack executable: the game's memory must
// not grow with the levels played. Release builds only (label long).

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "e2e/RunFlapjack.h"
#include "engine/storage/TempFolder.h"

namespace {

using e2e::RunningFlapjack;
using testing_support::TempFolder;

// What the first hundred levels have not already reached: a few hundred
// kilobytes (runs vary by up to about 500 KB; keeping the end of every routine
// once added about 1,050 KB over these 900 levels).
constexpr long kAllowedGrowthKb = 768;

struct Soak {
    long peakRssKb = 0;
    std::string output;
    int status = -1;
};

Soak PlayFromAFreshStart(int levels) {
    const TempFolder folder;
    RunningFlapjack game(
        {"--levels", std::to_string(levels), "--seed", "7", "--data-dir", folder.Path().string()});
    Soak soak;
    soak.status = game.Wait();
    soak.peakRssKb = game.PeakRssKb();
    soak.output = game.Output();
    return soak;
}

TEST(Soak, AThousandLevelsTakeNoMoreMemoryThanAHundred) {
    const Soak hundred = PlayFromAFreshStart(100);
    ASSERT_EQ(hundred.status, 0) << hundred.output.substr(hundred.output.size() - 2000);
    const Soak thousand = PlayFromAFreshStart(1000);
    ASSERT_EQ(thousand.status, 0) << thousand.output.substr(thousand.output.size() - 2000);
    ASSERT_NE(thousand.output.find("played 1000 of 1000 levels"), std::string::npos);

    std::cout << "peak RSS: " << hundred.peakRssKb << " KB at 100 levels, " << thousand.peakRssKb
              << " KB at 1000 levels\n";
    ::testing::Test::RecordProperty("peakRssKbAt100", std::to_string(hundred.peakRssKb));
    ::testing::Test::RecordProperty("peakRssKbAt1000", std::to_string(thousand.peakRssKb));
    EXPECT_LE(thousand.peakRssKb - hundred.peakRssKb, kAllowedGrowthKb);
}

}  // namespace
