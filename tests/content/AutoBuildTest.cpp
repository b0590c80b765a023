// Auto-build in the real scene "Main": a wrench finishes the item of a tapped
// build slot, which is shown big while its missing parts pop in, then offered
// for collect or sale. Taps go in as screen points; buttons are pressed
// through the interface.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameSceneSupport.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "gameplay/build/AutoBuildOverlay.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "meta/orders/PuzzleDefinition.h"
#include "meta/screens/BuildSubAutoBuild.h"
#include "meta/screens/ItemCompleteOverlay.h"
#include "meta/screens/ItemCompleteSellHat.h"

namespace {

using game_test::GameScene;
using game_test::NoStartOffer;
using game_test::Puzzle;

// Level 4 with a coffee table two parts along in the first slot and a wrench.
SaveData110 WithAWrench(bool tableOwned) {
    SaveData110 saved = game_test::Progress(4);
    saved.wrenches = 1;
    saved.firstWrenchReceived = true;
    saved.buildSlots = {SlotData(ItemId("Item_CoffeeTable"), std::vector<int>{0, 1})};
    saved.backlog = {Puzzle("Box_Small_01", "FloorLamp_Base")};
    if (tableOwned)
        saved.items = {"Item_CoffeeTable"};
    return saved;
}

int Count(const std::vector<std::string>& list, const std::string& entry) {
    return static_cast<int>(std::count(list.begin(), list.end(), entry));
}

class AutoBuildRun {
  public:
    explicit AutoBuildRun(const SaveData110& saved) : scene(saved, NoStartOffer) {}

    ItemBuildArea* Area() const { return scene.GetLevel()->BuildArea(); }
    ItemBuildSlot* Slot(int index) const {
        return Area()->Slots()[static_cast<std::size_t>(index)].Get();
    }
    Tavrel::Base::UiManager& Ui() const { return *Tavrel::Base::UiManager::Instance(); }

    // Auto-build mode as the button opens it, then a tap on the slot.
    void AutoBuildSlot(int index) {
        Ui().ShowOverlay<AutoBuildOverlay>();
        const engine::Vector3 p =
            engine::Camera::main()->WorldToScreenPoint(Slot(index)->transform().position());
        engine::Input::InjectTap({p.x, p.y});
        scene.world.Frames(3);
    }

    ItemCompleteOverlay* ItemComplete() const {
        return Ui().IsOverlayActive<ItemCompleteOverlay>() ? Ui().GetOverlay<ItemCompleteOverlay>()
                                                           : nullptr;
    }

    bool Collect() {
        const ItemCompleteOverlay* overlay = ItemComplete();
        const engine::Object* hat = overlay != nullptr ? overlay->collectHat.Get() : nullptr;
        if (hat == nullptr || !hat->activeInHierarchy())
            return false;
        for (TavrelButton* button : hat->GetComponentsInChildren<TavrelButton>())
            return GameScene::Press(button);
        return false;
    }

    bool Sell() {
        const ItemCompleteOverlay* overlay = ItemComplete();
        const ItemCompleteSellHat* hat = overlay != nullptr ? overlay->sellHat.Get() : nullptr;
        return hat != nullptr && GameScene::Shown(hat->sellBtn.Get()) &&
               GameScene::Press(hat->sellBtn.Get());
    }

    GameScene scene;
};

struct StandardCase {
    const char* name;
    bool owned;      // already in the house: it is sold
    bool areaStays;  // the build area stays on screen during the show
};

void PrintTo(const StandardCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoBuildStandardTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(AutoBuildStandardTest, ShowsTheItemWholeAndOffersIt) {
    const StandardCase& c = GetParam();
    AutoBuildRun run(WithAWrench(c.owned));
    ASSERT_TRUE(run.Area()->IsOn());
    const engine::Ref<Item> table(run.Slot(0)->GetItem());
    ASSERT_TRUE(table);
    run.AutoBuildSlot(0);
    EXPECT_EQ(run.scene.Save()->Wrenches(), 0);
    EXPECT_TRUE(run.Slot(0)->IsEmpty());
    EXPECT_TRUE(run.scene.Save()->Snapshot().buildSlots.empty() ||
                run.scene.Save()->Snapshot().buildSlots[0].itemId.empty())
        << "the slot is emptied in the save";

    run.scene.Seconds(0.8f);
    EXPECT_EQ(run.Area()->gameObject().activeSelf(), c.areaStays);
    run.scene.Seconds(1.5f);
    ASSERT_NE(run.ItemComplete(), nullptr);
    ASSERT_TRUE(table);
    for (const std::string& part : table->GetPartIds())
        EXPECT_TRUE(table->PartIsActive(part)) << part << " popped in";
    EXPECT_NEAR(table->transform().position().y, 1.0f, 1e-3f) << "shown in the middle";

    const int money = run.scene.Save()->Money();
    ASSERT_TRUE(c.owned ? run.Sell() : run.Collect());
    run.scene.Seconds(3.0f);
    const SaveData110 record = run.scene.Save()->Snapshot();
    EXPECT_EQ(Count(record.items, "Item_CoffeeTable"), 1);
    if (c.owned) {
        EXPECT_GT(record.money, money) << "the sale paid";
    }
    EXPECT_FALSE(run.Ui().IsOverlayActive<ItemCompleteOverlay>());
}

INSTANTIATE_TEST_SUITE_P(Standard, AutoBuildStandardTest,
                         ::testing::Values(StandardCase{"ANewItemIsCollected", false, true},
                                           StandardCase{"AnOwnedItemIsSold", true, false}),
                         [](const ::testing::TestParamInfo<StandardCase>& param) {
                             return std::string(param.param.name);
                         });

// Every slot taken and a part waiting: the built-in player spends its wrench
// on the fullest slot, which then takes the waiting part.
TEST(AutoBuild, AWaitingPartTakesTheSlotThatWasAutoBuilt) {
    SaveData110 saved = WithAWrench(false);
    saved.buildSlots.push_back(SlotData(ItemId("Item_FloorLamp"), std::vector<int>{0}));
    saved.buildSlots.push_back(SlotData(ItemId("Item_Rug"), std::vector<int>{0}));
    saved.backlog = {Puzzle("Box_Tiny_01", "Armchair_Base")};
    GameScene scene(saved, NoStartOffer);
    const auto lines = scene.Play(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].part, "Armchair_Base");
    const SaveData110 record = scene.Save()->Snapshot();
    EXPECT_EQ(record.wrenches, 0);
    EXPECT_EQ(record.buildSlotsOpen, 3) << "no slot was unlocked";
    ASSERT_GE(record.buildSlots.size(), 1u);
    EXPECT_EQ(record.buildSlots[0].itemId, "Item_Armchair") << "the emptied slot took the part";
    EXPECT_EQ(Count(record.items, "Item_CoffeeTable"), 1) << "the auto-built table was collected";
    EXPECT_FALSE(scene.GetLevel()->BuildArea()->gameObject().activeSelf() &&
                 scene.GetLevel()->BuildArea()->CurrentPart() != nullptr)
        << "nothing waits any more";
}

// A save written while the auto-built item waits for its choice holds it as
// owned, as a start holds a completed item left in its slot; the collect
// that follows does not add it twice, and a sale takes it out again.
TEST(AutoBuild, ASaveWrittenDuringTheChoiceKeepsTheItem) {
    for (const bool sold : {false, true}) {
        SCOPED_TRACE(sold ? "sold" : "collected");
        AutoBuildRun run(WithAWrench(false));
        run.AutoBuildSlot(0);
        run.scene.Seconds(2.5f);
        ASSERT_NE(run.ItemComplete(), nullptr);
        run.scene.world.SetPaused(true);
        run.scene.world.SetPaused(false);
        const nlohmann::json file = nlohmann::json::parse(
            testing_support::ReadFile(run.scene.dataFolder / "savegame.json"));
        const auto written = file.at(std::string(kSaveDataKey)).at("value").at("items");
        EXPECT_EQ(written, nlohmann::json::array({"Item_CoffeeTable"}));
        // The overlay offers the sale only for an item it will not collect:
        // the sale comes through the item event as the sell button sends it.
        if (sold) {
            run.scene.Mode()->SellItem(engine::Ref<Item>(run.ItemComplete()->ItemInstance()));
        } else {
            ASSERT_TRUE(run.Collect());
        }
        run.scene.Seconds(3.0f);
        EXPECT_EQ(Count(run.scene.Save()->Snapshot().items, "Item_CoffeeTable"), sold ? 0 : 1);
    }
}

// Taps on the button while its video is on its way earn one wrench and open
// the mode once.
TEST(AutoBuild, TapsWhileTheWrenchVideoIsPendingDoNothing) {
    SaveData110 saved = WithAWrench(false);
    saved.wrenches = 0;
    AutoBuildRun run(saved);
    int entries = 0;
    auto* overlay = run.Ui().ShowOverlay<AutoBuildOverlay>();
    run.Ui().HideOverlay<AutoBuildOverlay>();
    overlay->autoBuildOn->AddListener(
        Tavrel::Base::BoolValue::HandlerType([&entries](bool) { ++entries; }));
    // Shown as when a freed part finds no slot.
    run.scene.BuildSub()->ShowAnHighlightAutoBuild();
    BuildSubAutoBuild* button = run.scene.BuildSub()->autoBuild.Get();
    ASSERT_TRUE(GameScene::Shown(button));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(GameScene::Press(button->btn.Get()));
    run.scene.Seconds(1.5f);
    EXPECT_EQ(run.scene.Save()->Wrenches(), 1);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(run.Ui().IsOverlayActive<AutoBuildOverlay>());
}

}  // namespace
