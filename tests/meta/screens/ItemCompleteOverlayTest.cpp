// The finished item as the level hands it over: the overlay is shown, given
// the item, then asked for its action. A new item of an open room is
// collected, any other is sold; the choice reaches the level mode only
// through the collect and sell events.

#include "meta/screens/ItemCompleteOverlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/ScreenTestSupport.h"

namespace {

using screens_test::Switch;

// Complete hands a finished item to the overlay, and the tests then press a button or wait and
// look at what the two recorders caught. Collecting raises its event on the press, while a sale
// raises its own only after the coins have set off, and the money reaches the save later still,
// when the counter is done. ShowAction picks the offer from the item, the save, the config and the
// readiness of the video, so these must be set before Complete is called.
class ItemCompleteTest : public screens_test::ScreensTest {
  protected:
    ItemCompleteTest() {
        // A material of its own gives the sticker check something real to compare; two null
        // pointers would be equal as well.
        livingGroup->sticker = std::make_shared<engine::Material>();
        ShowPanel();
        panel->SetAsMain(1, true);
        itemCollect->AddListener(Recorder(collected));
        itemSell->AddListener(Recorder(sold));
    }

    // As the level does when the last part is placed.
    ItemCompleteOverlay* Complete(const std::string& itemId) {
        item = FinishedItem(itemId);
        overlay = ui->ShowOverlay<ItemCompleteOverlay>();
        // The item has to be in place before ShowAction, which decides from it whether to collect
        // or to sell.
        overlay->SetItemInstance(item);
        overlay->ShowAction();
        return overlay;
    }

    ItemCompleteSellHat& Hat() const { return *overlay->sellHat; }

    void SetNeedle(float x) {
        engine::Transform& needle = *Hat().timingIndicator;
        // Only x matters for the zone; the height of the needle is kept.
        needle.SetLocalPosition({x, needle.localPosition().y, 0.0f});
    }

    static ItemEvent::HandlerType Recorder(std::vector<Item*>& into) {
        // Keeps a reference to the vector, so only the fixture's members are passed in. Comparing
        // a whole vector later checks both which item arrived and that it arrived once.
        return ItemEvent::HandlerType(std::function<void(engine::Ref<Item>)>(
            [&into](engine::Ref<Item> got) { into.push_back(got.Get()); }));
    }

    Item* item = nullptr;
    ItemCompleteOverlay* overlay = nullptr;
    std::vector<Item*> collected;
    std::vector<Item*> sold;
};

TEST_F(ItemCompleteTest, ANewItemOfAnOpenRoomIsOfferedForCollection) {
    Complete("Item_Sofa");
    EXPECT_TRUE(Shown(overlay->collectHat.Get()));
    EXPECT_FALSE(Shown(&Hat()));
    EXPECT_FALSE(Shown(panel->worldProgress.Get())) << "the panel's progress makes room";
    EXPECT_EQ(overlay->animator->TriggerCount("Common"), 1) << "the rarity's banner";
    EXPECT_EQ(overlay->sticker->sharedMaterial(), livingGroup->sticker);

    auto* collect = overlay->collectHat->GetComponentInChildren<TavrelButton>();
    ASSERT_TRUE(Press(collect));
    // The event is raised by the press itself, with no waiting in between.
    ASSERT_EQ(collected, std::vector<Item*>{item});
    EXPECT_TRUE(sold.empty());
    EXPECT_EQ(PlaquesOpened("level_fail"), 1);
    EXPECT_FALSE(Shown(overlay->collectHat.Get()));
    EXPECT_TRUE(Shown(overlay)) << "the level mode closes it";
}

TEST_F(ItemCompleteTest, CollectingWithoutTheFlightIntoTheHouseLeavesTheHouseButtonDisabled) {
    // Must come before Complete, which decides how the build buttons look.
    config->itemToHouse = Switch(false);
    auto* build = panel->GetSubPanel<BuildSubPanel>();
    Complete("Item_Lamp");
    ASSERT_TRUE(Shown(build));
    EXPECT_TRUE(Shown(build->house.Get()));
    // The button is visible but cannot be pressed, and the other two build buttons are hidden.
    EXPECT_FALSE(build->house->goToHouse->interactable());
    EXPECT_FALSE(Shown(build->openBtn.Get()));
    EXPECT_FALSE(Shown(build->orderBtn.Get()));
}

TEST_F(ItemCompleteTest, WithTheFlightIntoTheHouseTheBuildButtonsAreLeftAlone) {
    auto* build = panel->GetSubPanel<BuildSubPanel>();
    Complete("Item_Lamp");
    // The sub-panel was hidden before the item came and stays so.
    EXPECT_FALSE(Shown(build));
}

TEST_F(ItemCompleteTest, AutoCollectOffersNothingAndCollectsAMomentLater) {
    config->autoCollectItem = Switch(true);
    Complete("Item_Sofa");
    EXPECT_FALSE(Shown(overlay->collectHat.Get()));
    EXPECT_FALSE(Shown(&Hat()));
    // Brackets the delay: nothing after 0.3 s, collected by 0.4 s.
    Seconds(0.3f);
    EXPECT_TRUE(collected.empty());
    Seconds(0.1f);
    EXPECT_EQ(collected, std::vector<Item*>{item});
    EXPECT_EQ(PlaquesOpened("level_fail"), 1);
}

struct SaleCase {
    const char* what;
    std::string itemId;
    // Gives the sofa to the player beforehand, which turns an otherwise collectable item into a
    // sale.
    bool ownSofa;
};

class SaleTest : public ItemCompleteTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(SaleTest, AnItemThatCannotBeCollectedIsSoldForAHundred) {
    // An item is sold for either of two reasons: it is owned already, or its room is still closed.
    if (GetParam().ownSofa)
        save->AddItem(ItemId("Item_Sofa"));
    Complete(GetParam().itemId);
    EXPECT_FALSE(Shown(overlay->collectHat.Get()));
    ASSERT_TRUE(Shown(&Hat()));
    EXPECT_EQ(Hat().valueText->text, "100");
    EXPECT_TRUE(Shown(Hat().sellTimingRvBtn.Get())) << "the timing sale comes at once";
    EXPECT_EQ(Hat().sellTimingRvBtn->amountX4->text, "400");
    EXPECT_FALSE(Shown(Hat().sellBtn.Get()));
    // The plain sale is held back so that the video offer stands alone at first; it appears
    // between 0.5 and 0.7 s.
    Seconds(0.5f);
    EXPECT_FALSE(Shown(Hat().sellBtn.Get()));
    Seconds(0.2f);
    ASSERT_TRUE(Shown(Hat().sellBtn.Get()));
    EXPECT_FALSE(Shown(Hat().sellX2RvBtn.Get()));

    ASSERT_TRUE(Press(Hat().sellBtn.Get()));
    // Choosing one sale withdraws the other.
    EXPECT_FALSE(Shown(Hat().sellTimingRvBtn.Get()));
    Seconds(0.5f);
    EXPECT_TRUE(sold.empty()) << "the coins fly first";
    Seconds(0.2f);
    EXPECT_EQ(sold, std::vector<Item*>{item});
    // The sell event comes before the money: the balance is right only when the counter has
    // finished.
    ASSERT_TRUE(UntilCountsDone());
    EXPECT_EQ(save->Money(), 100);
    EXPECT_TRUE(collected.empty());
    EXPECT_EQ(PlaquesOpened("level_fail"), 0);
}

INSTANTIATE_TEST_SUITE_P(Items, SaleTest,
                         ::testing::Values(SaleCase{"Owned", "Item_Sofa", true},
                                           SaleCase{"RoomLocked", "Item_Table", false}),
                         [](const auto& param) { return std::string(param.param.what); });

struct SaleNeedleCase {
    float x;
    int multiplier;
};

class SaleNeedleTest : public ItemCompleteTest,
                       public ::testing::WithParamInterface<SaleNeedleCase> {};

TEST_P(SaleNeedleTest, TheTimingSalePaysTheZoneUnderTheNeedle) {
    Complete("Item_Table");
    // Zones are symmetric around the middle and judged by distance: below 50 pays five times, from
    // 50 to below 150 three times, from 150 on twice. So 49.9 brings 500 coins, 50 brings 300 and
    // -150 brings 200; each border belongs to the outer zone.
    SetNeedle(GetParam().x);
    ASSERT_TRUE(Press(Hat().sellTimingRvBtn.Get()));
    // The needle stops with the press, so the zone cannot change while the video runs.
    EXPECT_FALSE(Hat().sellTimingRvBtn->NeedleAnimator()->enabled());
    ASSERT_TRUE(world.RunUntil([this] { return !sold.empty(); }, 300));
    EXPECT_EQ(sold.size(), 1u);
    ASSERT_TRUE(UntilCountsDone());
    EXPECT_EQ(save->Money(), 100 * GetParam().multiplier);
}

INSTANTIATE_TEST_SUITE_P(Zones, SaleNeedleTest,
                         ::testing::Values(SaleNeedleCase{0.0f, 5}, SaleNeedleCase{49.9f, 5},
                                           SaleNeedleCase{-49.9f, 5}, SaleNeedleCase{50.0f, 3},
                                           SaleNeedleCase{149.9f, 3}, SaleNeedleCase{-150.0f, 2},
                                           SaleNeedleCase{300.0f, 2}));

TEST_F(ItemCompleteTest, WithoutAVideoOnlyThePlainSaleIsOffered) {
    // Set before Complete, since the offer is chosen when the action is shown.
    Device().notReady.insert(ItemCompleteSellHat::kRvPlacement);
    Complete("Item_Table");
    EXPECT_FALSE(Shown(Hat().sellTimingRvBtn.Get()));
    Seconds(0.7f);
    EXPECT_TRUE(Shown(Hat().sellBtn.Get()));
}

TEST_F(ItemCompleteTest, AFailedVideoKeepsThePlainSaleAndAVideoAfterItSellsNothingMore) {
    Device().videoResult = Zg::ADResult::Failed;
    Complete("Item_Table");
    ASSERT_TRUE(Press(Hat().sellTimingRvBtn.Get()));
    Seconds(1.5f);
    // A failed video sells nothing and leaves the offer open for another try.
    EXPECT_TRUE(sold.empty());
    EXPECT_TRUE(Shown(Hat().sellTimingRvBtn.Get())) << "frozen, still there";

    Device().videoResult = Zg::ADResult::Success;
    ASSERT_TRUE(Press(Hat().sellTimingRvBtn.Get()));
    // Pressed while the second video is still running. The plain sale settles the item, so the
    // video's success afterwards finds nothing left to sell: one event and 100 coins, not a
    // multiple of it.
    ASSERT_TRUE(Press(Hat().sellBtn.Get()));
    Seconds(1.5f);
    ASSERT_TRUE(UntilCountsDone());
    EXPECT_EQ(sold.size(), 1u) << "sold once";
    EXPECT_EQ(save->Money(), 100);
}

}  // namespace
