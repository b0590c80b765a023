// The room upgrade prices of the house tuning: a usable list is taken as it
// is; one the upgrades cannot work with is refused for the default.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/HouseContent.h"
#include "engine/log/Log.h"

namespace {

struct PricesCase {
    std::string name;
    const char* document;
    std::vector<int> prices;
    bool refused;
};

class RoomUpgradePrices : public ::testing::TestWithParam<PricesCase> {};

TEST_P(RoomUpgradePrices, AreTakenOrRefusedForTheDefault) {
    engine::LogCapture log;
    const PricesCase& c = GetParam();
    EXPECT_EQ(content::ReadRoomUpgradePrices(nlohmann::json::parse(c.document)), c.prices);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "roomUpgradePrices"), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RoomUpgradePrices,
    ::testing::Values(
        PricesCase{"Shipped", R"({"roomUpgradePrices": [1, 2, 3, 4]})", {1, 2, 3, 4}, false},
        PricesCase{"TwoUpgrades", R"({"roomUpgradePrices": [5, 0]})", {5, 0}, false},
        PricesCase{"Empty", R"({"roomUpgradePrices": []})", {1, 2, 3, 4}, true},
        PricesCase{"Missing", R"({})", {1, 2, 3, 4}, true},
        PricesCase{"Negative", R"({"roomUpgradePrices": [1, -2]})", {1, 2, 3, 4}, true},
        PricesCase{"NotANumber", R"({"roomUpgradePrices": [1, "two"]})", {1, 2, 3, 4}, true}),
    [](const ::testing::TestParamInfo<PricesCase>& c) { return c.param.name; });

}  // namespace
