// The supply's authored parts: the shipped crates the orders name, the
// queue's guides, and the fallbacks of a missing or damaged supply file.

#include "content/SupplyContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/AssetLibrary.h"
#include "content/GameContent.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/TempFolder.h"
#include "meta/orders/OrderData.h"
#include "meta/orders/OrderManager.h"

namespace {

// gtest builds a new fixture for each test, so no object, cached asset or log line carries over.
// The log comes last and therefore captures from the start of the test body, including what
// loading reports.
class SupplyContentTest : public ::testing::Test {
  protected:
    engine::World world;
    content::AssetLibrary library;
    engine::LogCapture log;
};

TEST_F(SupplyContentTest, TheShippedSupplyHasACrateForEveryOrderAndAQueueThatCanGrow) {
    const content::SupplyAssets supply =
        content::LoadSupplyAssets(world, content::AssetsFolder(), library);
    EXPECT_EQ(supply.missingOrBrokenFiles, 0);
    EXPECT_EQ(supply.problems, 0);

    // The orders file is parsed directly instead of through the order loader, so the crate names
    // checked are the ones written in the file.
    const nlohmann::json orders = nlohmann::json::parse(
        testing_support::ReadFile(content::AssetsFolder() / "orders" / "orders.json"));
    for (const auto& [slot, order] : orders.items()) {
        SCOPED_TRACE(slot);
        const std::string name = order["container"].get<std::string>();
        // This must stop the test before the lookup below, because at() throws on a name the map
        // lacks.
        ASSERT_TRUE(supply.crates.contains(name)) << name;
        const Container& crate = *supply.crates.at(name).Get();
        // The loaded crate is a template to make copies from, not a crate standing in the world.
        EXPECT_TRUE(crate.gameObject().IsTemplate());
        EXPECT_NE(crate.body.Get(), nullptr);
        ASSERT_NE(crate.lid.Get(), nullptr);
        EXPECT_NE(crate.lid->transform().parent(), nullptr) << "the lid is a part of the crate";
        ASSERT_NE(crate.fxLand.Get(), nullptr);
        EXPECT_FALSE(crate.fxLand->gameObject().activeSelf());
        EXPECT_NE(crate.landSfx, nullptr);
        EXPECT_NE(crate.openSfx, nullptr);
    }
    // Only the room crate is required to have a sticker.
    EXPECT_NE(supply.crates.at("Crate_Room")->sticker.Get(), nullptr);
    // Two guides are the least a layout may have; the test with a single guide below sees it
    // replaced.
    EXPECT_GE(supply.boxQueue.guides.size(), 2u);
}

TEST_F(SupplyContentTest, AMissingFileGivesTheBuiltInCratesAndQueue) {
    testing_support::TempFolder empty;
    // The folder exists but holds no supply file, which counts as one missing file and is logged
    // as an error, yet the result is still usable.
    const content::SupplyAssets supply = content::LoadSupplyAssets(world, empty.Path(), library);

    EXPECT_EQ(supply.missingOrBrokenFiles, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "supply.json"));
    for (const char* name : {"Crate_Free", "Crate_Rare", "Crate_Epic", "Crate_Room"})
        EXPECT_TRUE(supply.crates.contains(name)) << name;
    EXPECT_EQ(supply.boxQueue.guides.size(), 3u);
}

TEST_F(SupplyContentTest, ALayoutThatCannotBeExtrapolatedOrEasedIsReportedAndReplaced) {
    // Both members are wrong on purpose: a single guide gives no step to continue the queue by,
    // and the ease name is unknown. They are replaced independently, each with its own warning.
    const content::BoxQueueLayout layout = content::ReadBoxQueueLayout(
        {{"guides", {{{"position", {0, 0, 0}}}}}, {"boxTweenEase", "Wobbly"}});

    EXPECT_EQ(layout.guides.size(), 3u);
    EXPECT_EQ(layout.boxTweenEase, engine::Ease::OutSine);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "two guides"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Wobbly"));

    // The replaced layout is also built into a queue, to show that the three guides and the
    // position reach the component.
    BoxQueue* queue = content::BuildBoxQueue(world, nullptr, layout);
    EXPECT_EQ(queue->guides.size(), 3u);
    EXPECT_EQ(queue->stdPosition, layout.position);
}

TEST_F(SupplyContentTest, AnOrderNamingAnUnknownCrateBringsTheFirstOne) {
    const content::SupplyAssets supply =
        content::LoadSupplyAssets(world, content::AssetsFolder(), library);
    OrderManager orders;
    orders.free = std::make_shared<OrderData>();
    orders.free->id = "Free";
    orders.rare = std::make_shared<OrderData>();
    orders.rare->id = "Rare";

    // Crate_Gold is not among the shipped crates. The order that names it still gets a crate and
    // is still counted, so the result is 2 and not 1.
    const int assigned =
        content::AssignCrates(orders, {{"Free", "Crate_Free"}, {"Rare", "Crate_Gold"}}, supply);

    EXPECT_EQ(assigned, 2);
    EXPECT_EQ(orders.free->containerFab, supply.crates.at("Crate_Free"));
    // Looking up firstCrate with at() also proves that it names a loaded crate.
    EXPECT_EQ(orders.rare->containerFab, supply.crates.at(supply.firstCrate));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Crate_Gold"));
}

}  // namespace
