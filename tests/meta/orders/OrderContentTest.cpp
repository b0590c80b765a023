/*
 * Loads the order assets from a folder on disk and checks what comes out, both for the shipped
 * files and for copies with one file spoiled. The item and box data is loaded first from the
 * shipped folder, and the order loader links its results to that data. Bad input does not stop a
 * load: it is counted, logged and replaced by built-in values or skipped. An unreadable file and a
 * bad entry inside a readable file go to separate counters.
 */
#include "content/OrderContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/TempFolder.h"
#include "meta/orders/OrderHandlerEpicItem.h"
#include "meta/orders/OrderTestSupport.h"

namespace {

class OrderContentTest : public order_test::SaveMoves {
  protected:
    // Data always comes from the shipped folder, even in tests that load orders from a changed
    // copy, so a spoiled file affects the order loading alone.
    OrderContentTest() { data = content::LoadDataAssets(world, content::AssetsFolder()); }

    // A copy of the shipped assets with one file replaced.
    std::filesystem::path AssetsWith(const char* relative, const char* text) {
        // The counter gives every call its own folder, assets1, assets2 and so on, because copying
        // onto files that already exist would throw.
        const std::filesystem::path copy =
            assetsCopy.Path() / ("assets" + std::to_string(++copies_));
        std::filesystem::copy(content::AssetsFolder(), copy,
                              std::filesystem::copy_options::recursive);
        // The stream is a temporary, so it is closed and the text is on disk by the end of this
        // statement. Opening it replaces the whole content of the copied file.
        std::ofstream(copy / relative) << text;
        return copy;
    }

    content::DataAssets data;
    testing_support::TempFolder assetsCopy;
    int copies_ = 0;
};

TEST_F(OrderContentTest, TheShippedOrdersLoadWithoutAProblem) {
    // Starts after the fixture has loaded the data, so the empty log speaks for the order files
    // alone.
    engine::LogCapture log;
    const content::OrderAssets orders = content::LoadOrderAssets(content::AssetsFolder(), data);
    EXPECT_EQ(orders.missingOrBrokenFiles, 0);
    EXPECT_EQ(orders.problems, 0);
    EXPECT_TRUE(log.Lines().empty());

    // The same object is expected, not an equal one: what is loaded into the generator must be
    // seen by those who reach it through the variables.
    EXPECT_EQ(orders.puzzleGenerator, data.variables->puzzleGenerator) << "the hub's generator";
    EXPECT_EQ(orders.puzzleGenerator->StartBoxes().size(), 5u);
    EXPECT_EQ(orders.puzzleGenerator->StartPartsCommon().size(), 9u);
    EXPECT_EQ(orders.puzzleGenerator->StartPartsRare().size(), 3u);

    const OrderManager& manager = *orders.orderManager;
    EXPECT_EQ(manager.free->id, "Free");
    EXPECT_EQ(manager.free->GetPrice(), 0);
    EXPECT_EQ(manager.free->rarity, data.itemDB->Common());
    EXPECT_EQ(manager.rare->id, "Rare");
    EXPECT_EQ(manager.epic->paymentOption, OrderData::PaymentOption::RVOnly);
    EXPECT_EQ(manager.epic->rarity, data.itemDB->Epic());
    EXPECT_EQ(orders.crates.at("Epic"), "Crate_Epic");

    // Both databases are initialised before the handler is asked whether it can deliver.
    data.itemDB->Init();
    data.boxDB->Init();
    EXPECT_TRUE(manager.epic->CanDeliver()) << "the handler is wired to the databases";
}

TEST_F(OrderContentTest, ABrokenOrderFileGivesTheBuiltInOrders) {
    engine::LogCapture log;
    const content::OrderAssets orders =
        content::LoadOrderAssets(AssetsWith("orders/orders.json", "{ not json"), data);
    // Text that does not parse counts as one broken file, and the built-in set replaces the orders
    // as a whole.
    EXPECT_EQ(orders.missingOrBrokenFiles, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "orders.json"));
    ASSERT_NE(orders.orderManager->epic, nullptr);
    EXPECT_EQ(orders.orderManager->epic->id, "Epic");
    EXPECT_EQ(orders.orderManager->singleRoomOrderFab->id, "Room");
}

TEST_F(OrderContentTest, UnknownNamesAreSkippedWithAWarningAndDefaultsStandIn) {
    engine::LogCapture log;
    const content::OrderAssets orders =
        content::LoadOrderAssets(AssetsWith("orders/puzzle_generator.json",
                                            R"({"startBoxes": ["Box_Flat_01", "Box_Nowhere"],
                       "startPartsCommon": ["Sofa_Base", "Sofa_Nothing"]})"),
                                 data);
    // One problem for each unknown name, the box and the part. The valid name beside it in each
    // list is kept, which leaves one entry in both.
    EXPECT_EQ(orders.problems, 2);
    EXPECT_EQ(orders.puzzleGenerator->StartBoxes().size(), 1u);
    ASSERT_EQ(orders.puzzleGenerator->StartPartsCommon().size(), 1u);
    EXPECT_EQ(orders.puzzleGenerator->StartPartsCommon()[0]->Id(), "Sofa_Base");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Box_Nowhere"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sofa_Nothing"));

    // This second copy is taken afresh from the shipped assets, so its puzzle generator file is
    // intact and adds nothing to the count below.
    const content::OrderAssets fallback = content::LoadOrderAssets(
        AssetsWith("orders/orders.json",
                   R"({"free": {"id": "Free", "handler": "Lottery", "price": -5}})"),
        data);
    EXPECT_EQ(fallback.problems, 5) << "handler, price and three missing orders";
    // The negative price is not kept: the order falls back to 0, while its id was valid and needed
    // no replacement.
    EXPECT_EQ(fallback.orderManager->free->GetPrice(), 0);
    EXPECT_EQ(fallback.orderManager->rare->id, "Rare");
}

}  // namespace
