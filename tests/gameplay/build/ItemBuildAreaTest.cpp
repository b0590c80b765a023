// The build area driven as the level drives it: freed parts handed over and
// flown into their slots frame by frame, the slot actions pressed through
// their buttons, auto-build slots tapped at screen points, and restarts
// played as a second run over the same save.

#include "gameplay/build/ItemBuildArea.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/fx/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/UiInput.h"
#include "gameplay/build/BuildAreaScene.h"
#include "sdkbridge/ADManager.h"

namespace {

using build_test::BuildAreaRun;
using build_test::RunSettings;
using Names = std::vector<std::string>;

// The numbers are indices into the item's part list in the house: for Item_Chair, {0} is the seat
// alone and {0, 1} the whole chair.
SlotData Record(const char* item, std::vector<int> parts) {
    return SlotData(ItemId(item), parts);
}

// The folder outlives each run, so a second run finds the save of the first. Since run is declared
// last it is destroyed first, while the folder and the log capture still exist.
class ItemBuildAreaTest : public ::testing::Test {
  protected:
    ItemBuildAreaTest() {
        // Must happen before any run is made, because the save manager already works with the data
        // folder while the run is being built.
        engine::DataFolder::SetCurrent(folder.Path());
        // A fixed seed makes anything random in the scene come out the same on every test run.
        engine::Random::InitState(3);
    }

    BuildAreaRun& Start(const RunSettings& settings = {}) {
        // The new run is fully built before the old one is let go, so a test that plays a restart
        // resets run first. References from an earlier Start are dead afterwards.
        run = std::make_unique<BuildAreaRun>(settings);
        return *run;
    }

    // Fills the three open slots with three different items.
    void FillOpenSlots() {
        // Each part starts a different item, so the three go to slots 0, 1 and 2 and none of the
        // items is completed. The other two slots are still locked.
        for (const char* part : {"Chair_Seat", "Lamp_Pole", "Table_Top"}) {
            run->Place(part);
            // A failed assertion here leaves only this helper, not the test that called it.
            ASSERT_TRUE(run->Settle());
        }
    }

    // Presses a slot widget's action button the way a finger does.
    bool Press(int slot, const std::string& action) {
        // Looks for the button among the widget's children by the name given in BuildAreaScene.h.
        // Without such a child the answer is false; otherwise it is whatever the click reports.
        BuildSlotUi* widget = run->Widget(slot);
        for (engine::Transform* child : widget->transform().children()) {
            if (child->gameObject().name() == action)
                return engine::ui::Click(*child->gameObject().GetComponent<engine::Button>());
        }
        return false;
    }

    testing_support::TempFolder folder;
    engine::LogCapture log;
    std::unique_ptr<BuildAreaRun> run;
};

// Follows one chair from the first part to the last: in flight, landed with its progress shown,
// then completed and moved out of the slot to the level.
TEST_F(ItemBuildAreaTest, FreedPartsFlyIntoTheirSlotAndTheLastOneCompletesTheItem) {
    BuildAreaRun& r = Start();
    const engine::Ref<ItemPart> seat = r.Place("Chair_Seat");
    EXPECT_EQ(r.area->state(), ItemBuildArea::State::PlacingPart);

    // The part rises over the slot, then lands on its place in the item.
    float highest = seat->transform().position().y;
    // The loop ends early once the flown part has been destroyed. That can happen inside Frame(),
    // which is why the reference is tested again before its position is read.
    for (int i = 0; i < 240 && seat; ++i) {
        r.world.Frame();
        if (seat)
            highest = std::max(highest, seat->transform().position().y);
    }
    ASSERT_TRUE(r.Settle());
    // The part is freed at height 1.5, so passing 1.9 means that it rose and did not go straight
    // down to the slot.
    EXPECT_GT(highest, 1.9f) << "the part flies up over the slot first";
    EXPECT_FALSE(seat) << "the flown part is gone; the item shows its own copy";
    EXPECT_EQ(r.ShownParts(0), Names{"Chair_Seat"});
    EXPECT_EQ(r.Saved(0), Record("Item_Chair", {0}));
    EXPECT_EQ(r.save->GetFreePart(), "") << "landed: nothing left to restore";
    // The first part of an item has a sound of its own, played in place of the plain one and not
    // along with it.
    EXPECT_EQ(r.Plays("ItemBuildFirst"), 1);
    EXPECT_EQ(r.Plays("ItemBuild"), 0);
    EXPECT_EQ(r.world.GetSystem<engine::HapticSystem>().Count(engine::HapticType::LightImpact), 1);
    // The tutorial event carries the transform of the slot that took the part.
    EXPECT_EQ(r.hideTutorial->Value().Get(), &r.Slot(0)->transform());
    ASSERT_EQ(r.states, std::vector<GameState>{GameState::PartPlaced});
    const engine::Text* label = r.Slot(0)->progressText.Get();
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_EQ(label->text, "1/2");
    EXPECT_EQ(label->color, engine::Color::kYellow) << "the rarity's progress colour";
    EXPECT_EQ(r.Slot(0)->progressBg->color, engine::Color::kBlue);

    r.Place("Chair_Back");
    ASSERT_TRUE(r.Settle());
    EXPECT_EQ(r.Plays("ItemBuild"), 1) << "later parts play the plain build sound";
    EXPECT_EQ(r.Saved(0), Record("Item_Chair", {0, 1}));
    EXPECT_TRUE(r.Slot(0)->IsDone());
    const Item* chair = r.Slot(0)->GetItem();
    ASSERT_NE(chair, nullptr);
    // A completed item is moved under the level while the slot still refers to it, so GetItem()
    // keeps returning it and the save record stays {0, 1}.
    EXPECT_EQ(chair->transform().parent(), &r.level->transform())
        << "the completed item goes to the level's show";
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_EQ(r.states.size(), 1u) << "a completed item does not report a placed part";
}

// One order of freed parts and the slots it should lead to.
struct SearchCase {
    const char* name;
    std::vector<const char*> parts;  // freed in this order, each landing before the next
    std::vector<SlotData> slots;     // the save's first records afterwards
};

// GoogleTest calls this when it prints a parameter, so a failure shows the case's name and not its
// raw bytes.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class SlotSearchTest : public ItemBuildAreaTest,
                       public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SlotSearchTest, EachPartFindsTheSlotOfItsItemOrTheFirstEmptyOne) {
    BuildAreaRun& r = Start();
    // Every part must land before the next one is freed, since the search goes by what the slots
    // already hold.
    for (const char* part : GetParam().parts) {
        r.Place(part);
        ASSERT_TRUE(r.Settle()) << part;
    }
    // Compares only as many slots as the case lists. A trailing blank SlotData therefore states
    // that this slot must have stayed empty.
    for (std::size_t i = 0; i < GetParam().slots.size(); ++i)
        EXPECT_EQ(r.Saved(static_cast<int>(i)), GetParam().slots[i]) << "slot " << i;
}

// In the last case the first seat opens slot 0. The second seat finds slot 0 already has one and
// opens slot 1. The back is missing in both and goes to slot 0, giving {0, 1} there and {0} in
// slot 1.
INSTANTIATE_TEST_SUITE_P(
    Parts, SlotSearchTest,
    ::testing::Values(SearchCase{"ASecondCopyStartsInTheFirstEmptySlot",
                                 {"Chair_Seat", "Chair_Seat"},
                                 {Record("Item_Chair", {0}), Record("Item_Chair", {0})}},
                      SearchCase{
                          "AnotherItemTakesTheNextEmptySlot",
                          {"Lamp_Shade", "Table_Legs", "Lamp_Bulb"},
                          {Record("Item_Lamp", {1, 2}), Record("Item_Table", {1}), SlotData()}},
                      SearchCase{"AMissingPartGoesToTheFirstCopyThatLacksIt",
                                 {"Chair_Seat", "Chair_Seat", "Chair_Back"},
                                 {Record("Item_Chair", {0, 1}), Record("Item_Chair", {0})}}),
    [](const ::testing::TestParamInfo<SearchCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in such a name, so new cases
        // need names written in that way.
        return std::string(param.param.name);
    });

TEST_F(ItemBuildAreaTest, APartWithoutASlotWaitsWhileTheSlotsOfferTheirActions) {
    BuildAreaRun& r = Start();
    r.save->AddWrench(1);
    // With all three open slots taken by other items, the sofa part belongs nowhere and has to
    // wait.
    FillOpenSlots();
    const engine::Ref<ItemPart> sofa = r.Place("Sofa_Base");
    // A fixed number of frames, because Settle() would never see the area finish while the part is
    // waiting.
    r.world.Frames(30);

    EXPECT_EQ(r.area->state(), ItemBuildArea::State::PlacingPart);
    EXPECT_EQ(r.area->CurrentPart(), sofa.Get());
    EXPECT_EQ(r.save->GetFreePart(), "Sofa_Base") << "still waiting: kept for a restart";
    EXPECT_EQ((Names{r.ShownAction(0), r.ShownAction(1), r.ShownAction(2), r.ShownAction(3),
                     r.ShownAction(4)}),
              (Names{"Discard", "Discard", "Discard", "Unlock", ""}))
        << "discard on the open slots, unlock only on the next locked one";
    EXPECT_TRUE(r.Widget(3)->actionUnlock->Button()->interactable());
    auto* buildSub = r.Panel()->GetSubPanel<BuildSubPanel>();
    ASSERT_NE(buildSub, nullptr);
    EXPECT_TRUE(buildSub->gameObject().activeSelf());
    EXPECT_EQ(buildSub->autoBuild->animator->TriggerCount("highlight"), 1)
        << "the auto-build button draws the eye";
    // The three reports come from filling the slots, one for each part that landed.
    EXPECT_EQ(r.states.size(), 3u) << "no placed part reported for the waiting one";
}

// One widget per slot, however often the overlay is given the slots; a stash
// keeps what each widget showed (sell or discard, unlock, nothing), and a
// second stash in a row keeps nothing.
TEST_F(ItemBuildAreaTest, TheOverlayStashesAndRestoresEachWidgetsAction) {
    BuildAreaRun& r = Start();
    FillOpenSlots();
    r.Place("Sofa_Base");
    r.world.Frames(30);
    auto* overlay = r.ui->GetOverlay<BuildOverlay>();
    ASSERT_NE(overlay, nullptr);
    // The overlay already knows these slots, so giving them again must not add widgets: the count
    // has to stay at one for each slot.
    overlay->Init(r.area->Slots());
    EXPECT_EQ(overlay->gameObject().GetComponentsInChildren<BuildSlotUi>().size(),
              r.area->Slots().size());
    // Reads all five widgets at once so that the states before and after can be compared as lists.
    const auto shown = [&r] {
        Names names;
        for (int i = 0; i < 5; ++i)
            names.push_back(r.ShownAction(i));
        return names;
    };
    const Names before = shown();
    ASSERT_EQ(before, (Names{"Discard", "Discard", "Discard", "Unlock", ""}));

    overlay->StashAndHideAllActions();
    EXPECT_EQ(shown(), Names(5, ""));
    overlay->ShowStashedStateAllActions();
    EXPECT_EQ(shown(), before);

    // The second stash replaces the first one. By then nothing is shown, so restoring brings back
    // five empty widgets and the Discard and Unlock actions are lost.
    overlay->StashAndHideAllActions();
    overlay->StashAndHideAllActions();
    overlay->ShowStashedStateAllActions();
    EXPECT_EQ(shown(), Names(5, "")) << "the second stash found everything hidden";
}

// The button expected on an open slot under this setting, and the coins that pressing it should
// bring.
struct ActionCase {
    const char* name;
    bool sellInBuild;
    const char* button;
    int coins;
};

void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.name;
}

class SlotActionTest : public ItemBuildAreaTest,
                       public ::testing::WithParamInterface<ActionCase> {};

// Both ways of emptying a slot take the same path: press, slot cleared at once, waiting part flown
// in. Only the button and the coins differ.
TEST_P(SlotActionTest, EmptyingASlotLetsTheWaitingPartIn) {
    const ActionCase& c = GetParam();
    BuildAreaRun& r = Start(RunSettings{.sellInBuild = c.sellInBuild});
    FillOpenSlots();
    r.Place("Sofa_Base");
    r.world.Frames(30);
    ASSERT_EQ(r.ShownAction(1), c.button);
    // Filling the slots may already have played sounds, so the press is measured as a difference.
    const int soundsBefore = r.Plays("Tap");

    ASSERT_TRUE(Press(1, c.button));
    EXPECT_EQ(r.Plays("Tap"), soundsBefore + 1) << "the action button sounds";
    EXPECT_EQ(r.ShownAction(0), "") << "the actions go while the part flies";
    // Checked before any frame is stepped: the slot and its record are cleared by the press
    // itself, while the sofa is still on its way.
    EXPECT_TRUE(r.Slot(1)->IsEmpty()) << "the lamp is given up at once";
    EXPECT_EQ(r.Saved(1), SlotData());
    ASSERT_TRUE(r.Settle());
    EXPECT_EQ(r.Saved(1), Record("Item_Sofa", {0})) << "the emptied slot takes the part";
    EXPECT_EQ(r.Saved(0), Record("Item_Chair", {0}));
    // The part has landed by now, yet the money is still 0. It reaches the save only when the
    // counter has finished, and is then 10 for selling and 0 for discarding.
    EXPECT_EQ(r.save->Money(), 0) << "coins are credited only when their count is done";
    ASSERT_TRUE(r.CoinsCredited());
    EXPECT_EQ(r.save->Money(), c.coins);
    EXPECT_EQ(r.Coins()->CachedCoins(), c.coins);
}

// The sale brings 10 coins for a lamp that has only one of its three parts.
INSTANTIATE_TEST_SUITE_P(Actions, SlotActionTest,
                         ::testing::Values(ActionCase{"Discard", false, "Discard", 0},
                                           ActionCase{"SellForTenCoins", true, "Sell", 10}),
                         [](const ::testing::TestParamInfo<ActionCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(ItemBuildAreaTest, UnlockingTheNextSlotByVideoOpensItOnceAndTakesThePart) {
    BuildAreaRun& r = Start();
    FillOpenSlots();
    r.Place("Sofa_Base");
    r.world.Frames(30);
    ASSERT_TRUE(r.Slot(3)->animator->GetBool("Locked"));

    // Two taps before the first video answers: both succeed, one slot opens.
    ASSERT_TRUE(Press(3, "Unlock"));
    // The second tap is raised through the event itself, because the widget hides its actions once
    // the button has been pressed.
    r.unlockEvent->SetValue(engine::Ref<ItemBuildSlot>(r.Slot(3)));
    EXPECT_EQ(r.save->BuildSlotsOpen(), 3) << "the video answers in a later frame";
    // Waits for the first answer only. The two frames after it leave room for the second one,
    // which must not open slot 4 as well, so the count has to stay at 4.
    ASSERT_TRUE(r.world.RunUntil([&] { return r.save->BuildSlotsOpen() > 3; }, 180));
    r.world.Frames(2);
    EXPECT_EQ(r.save->BuildSlotsOpen(), 4);
    EXPECT_FALSE(r.Slot(3)->animator->GetBool("Locked"));
    ASSERT_TRUE(r.Settle());
    // Nobody places the sofa again: opening the slot is enough for the waiting part to fly in.
    EXPECT_EQ(r.Saved(3), Record("Item_Sofa", {0}));
    EXPECT_EQ(r.save->BuildSlotsOpen(), 4);
}

TEST_F(ItemBuildAreaTest, AFailedUnlockVideoOffersTheActionsAgain) {
    BuildAreaRun& r = Start();
    FillOpenSlots();
    r.Place("Sofa_Base");
    r.world.Frames(30);
    // Set before the press, so that the video started by it answers with a failure.
    Zg::ADManager::Instance().videoResult = Zg::ADResult::Failed;
    ASSERT_TRUE(Press(3, "Unlock"));
    EXPECT_EQ(r.ShownAction(3), "");
    // The actions vanish while the video runs and come back with its answer, so the wait ends when
    // the widget shows something again.
    ASSERT_TRUE(r.world.RunUntil([&] { return !r.ShownAction(3).empty(); }, 180));
    EXPECT_EQ(r.save->BuildSlotsOpen(), 3);
    EXPECT_TRUE(r.Slot(3)->animator->GetBool("Locked"));
    EXPECT_EQ(r.ShownAction(3), "Unlock");
    EXPECT_EQ(r.ShownAction(0), "Discard");
    // The failure costs nothing: the slot is still locked and the part still waits, so the player
    // can choose again.
    EXPECT_EQ(r.area->state(), ItemBuildArea::State::PlacingPart);
}

TEST_F(ItemBuildAreaTest, GivingUpTheWaitingPartCostsItWithoutCoins) {
    // Selling is switched on so that the missing coins are due to giving up the part and not to
    // the setting.
    BuildAreaRun& r = Start(RunSettings{.sellInBuild = true});
    FillOpenSlots();
    const engine::Ref<ItemPart> sofa = r.Place("Sofa_Base");
    r.world.Frames(30);
    r.area->OnSellClicked();
    // The part object is gone only after the next frame.
    r.world.Frame();
    EXPECT_FALSE(sofa);
    EXPECT_EQ(r.area->CurrentPart(), nullptr);
    EXPECT_EQ(r.save->GetFreePart(), "");
    EXPECT_EQ(r.states.back(), GameState::PartPlaced);
    EXPECT_FALSE(r.Panel()->GetSubPanel<BuildSubPanel>()->gameObject().activeSelf())
        << "the level mode's panel hides its sub-panels";
    // Leaves time for coins to be counted, so that a late credit would show up in the money check.
    r.world.Frames(60);
    EXPECT_EQ(r.save->Money(), 0);
    EXPECT_EQ(r.Saved(2), Record("Item_Table", {0}));
}

TEST_F(ItemBuildAreaTest, PartsOfNoBuildableItemOrNoPartAtAllAreDroppedAtOnce) {
    BuildAreaRun& r = Start();
    // Two reasons to be dropped: Coins belongs to an item marked NoBuildItem, and Unknown_Part
    // belongs to no item at all.
    for (const char* part : {"Coins", "Unknown_Part"}) {
        const engine::Ref<ItemPart> freed = r.Place(part);
        // No frame has passed yet, so the decision, the report and the cleared save all happen
        // inside the call. Only the object itself needs the frame below to disappear.
        EXPECT_EQ(r.area->state(), ItemBuildArea::State::Normal) << part;
        EXPECT_EQ(r.states.back(), GameState::PartPlaced) << part;
        EXPECT_EQ(r.save->GetFreePart(), "") << part;
        r.world.Frame();
        EXPECT_FALSE(freed) << part;
    }
    // A box whose foam held no part hands the level nothing to place.
    r.area->PlacePart(nullptr, 0.0f);
    EXPECT_EQ(r.area->state(), ItemBuildArea::State::Normal);
    EXPECT_EQ(r.states.back(), GameState::PartPlaced) << "the loop goes on";
    // One report for each of the two dropped parts and one for the null part. The level loop waits
    // for this report, so even an empty hand-over has to make it.
    EXPECT_EQ(r.states.size(), 3u);
    for (int i = 0; i < build_test::kSlotCount; ++i)
        EXPECT_TRUE(r.Slot(i)->IsEmpty());
    EXPECT_EQ(r.Plays("ItemBuildFirst"), 0);
}

// ------------------------------------------------------------------ restarts

struct RestartCase {
    // Describes what is done before the app quits and what the next start must make of the save.
    const char* name;
    // Ending with FreePart leaves a part that the save remembers but that never reached the area.
    std::function<void(BuildAreaRun&)> firstRun;  // then the app quits
    std::vector<SlotData> slots;                  // the save's first records after the restart
    std::vector<ItemId> owned;
};

void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

class RestartTest : public ItemBuildAreaTest, public ::testing::WithParamInterface<RestartCase> {};

// Plays two runs over the same data folder. The second must put the slots back and settle the free
// part while it starts, without any help from the test.
TEST_P(RestartTest, TheSlotsAndTheFreePartComeBackFromTheSave) {
    const RestartCase& c = GetParam();
    {
        // The inner block ends the life of this reference together with the run it points to.
        BuildAreaRun& first = Start();
        c.firstRun(first);
        first.world.Quit();
        // The first run has to be gone before Start builds the next one, or two Worlds would exist
        // side by side.
        run.reset();
    }
    BuildAreaRun& r = Start();
    // Read straight after the constructor, whose frames are all the time the area gets to deal
    // with the free part.
    EXPECT_EQ(r.save->GetFreePart(), "") << "restored or dropped, never kept";
    for (std::size_t i = 0; i < c.slots.size(); ++i)
        EXPECT_EQ(r.Saved(static_cast<int>(i)), c.slots[i]) << "slot " << i;
    EXPECT_EQ(r.save->GetOwnedItems(), c.owned);
    // The slots are compared with their records only after the area has been turned on.
    r.area->SetOn();
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
        // A slot is to be empty exactly when its record names no item, which ties what is shown to
        // what is saved.
        EXPECT_EQ(r.Slot(static_cast<int>(i))->IsEmpty(), c.slots[i].itemId.empty())
            << "slot " << i << " shows its record";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, RestartTest,
    ::testing::Values(RestartCase{"APartInFlightLandsInItsItemsSlot",
                                  [](BuildAreaRun& r) {
                                      r.Place("Lamp_Pole");
                                      r.Settle();
                                      // The bulb has index 2 and joins the pole, index 0, giving
                                      // {0, 2} with the shade still missing.
                                      r.FreePart("Lamp_Bulb");
                                  },
                                  {Record("Item_Lamp", {0, 2}), SlotData()},
                                  {}},
                      RestartCase{"APartOfANewItemStartsTheFirstEmptySlot",
                                  [](BuildAreaRun& r) {
                                      r.Place("Chair_Seat");
                                      r.Settle();
                                      // The table has no slot yet, so its legs open slot 1 and are
                                      // stored as index 1.
                                      r.FreePart("Table_Legs");
                                  },
                                  {Record("Item_Chair", {0}), Record("Item_Table", {1})},
                                  {}},
                      RestartCase{"ASecondCopyOfAPartIsNotSwallowed",
                                  [](BuildAreaRun& r) {
                                      r.Place("Chair_Seat");
                                      r.Settle();
                                      // The chair in slot 0 already has a seat. The restored one
                                      // must open slot 1, since merging it into slot 0 would lose
                                      // a part without a trace.
                                      r.FreePart("Chair_Seat");
                                  },
                                  {Record("Item_Chair", {0}), Record("Item_Chair", {0})},
                                  {}},
                      RestartCase{"ASpecialPartIsDropped",
                                  [](BuildAreaRun& r) { r.FreePart("Coins"); },
                                  {SlotData()},
                                  {}},
                      RestartCase{"ACompletedItemLeftInItsSlotBecomesOwned",
                                  [](BuildAreaRun& r) {
                                      // The sofa has a single part, so landing completes it. Left
                                      // in its slot when the app quits, it is counted as owned at
                                      // the next start and the slot is free again.
                                      r.Place("Sofa_Base");
                                      r.Settle();
                                  },
                                  {SlotData()},
                                  {ItemId("Item_Sofa")}}),
    [](const ::testing::TestParamInfo<RestartCase>& param) {
        return std::string(param.param.name);
    });

// ------------------------------------------------------------------ auto-build

class AutoBuildTapTest : public ItemBuildAreaTest {
  protected:
    // Projects the slot's centre through the run's main camera; the depth is dropped because a tap
    // has only two coordinates.
    engine::Vector2 ScreenPointOf(int slot) const {
        const engine::Vector3 p =
            run->mainCamera->WorldToScreenPoint(run->Slot(slot)->transform().position());
        return {p.x, p.y};
    }

    void Tap(const engine::Vector2& screen) {
        engine::Input::InjectTap(screen);
        // The tap is only queued until frames run, so these are needed before anything can be
        // checked.
        run->world.Frames(3);
    }
};

TEST_F(AutoBuildTapTest, ATappedSlotSpendsAWrenchAndHandsItsItemOver) {
    BuildAreaRun& r = Start();
    r.Place("Chair_Seat");
    ASSERT_TRUE(r.Settle());
    r.ui->ShowOverlay<AutoBuildOverlay>();
    // Showing the overlay raises its flag, the area hears it, and the slots that hold an item
    // start their auto-build animation.
    EXPECT_EQ(r.Slot(0)->animator->TriggerCount("Autobuild"), 1);
    EXPECT_EQ(r.Slot(1)->animator->TriggerCount("Autobuild"), 0) << "empty slots do not join";

    Tap(ScreenPointOf(0));
    EXPECT_FALSE(r.Slot(0)->IsEmpty()) << "without a wrench the tap does nothing";

    r.save->AddWrench(1);
    // With a wrench in hand now, a tap on empty slot 2 must not spend it.
    Tap(ScreenPointOf(2));
    EXPECT_EQ(r.save->Wrenches(), 1) << "a tap beside the slot does nothing";
    // Fetched before the tap, because the slot gives the item away and can no longer be asked for
    // it.
    Item* chair = r.Slot(0)->GetItem();
    Tap(ScreenPointOf(0));
    EXPECT_EQ(r.save->Wrenches(), 0);
    EXPECT_TRUE(r.Slot(0)->IsEmpty());
    EXPECT_EQ(r.Saved(0), SlotData());
    EXPECT_FALSE(r.ui->IsOverlayActive<AutoBuildOverlay>());
    EXPECT_EQ(r.Slot(0)->animator->TriggerCount("Base"), 1) << "auto-build mode ended";
    ASSERT_NE(chair, nullptr) << "the item instance lives on";
    EXPECT_EQ(chair->transform().parent(), &r.level->transform());
    // The hand-over does not yet make the chair owned, even though the slot record is already
    // cleared.
    EXPECT_TRUE(r.save->GetOwnedItems().empty()) << "the item-complete screen decides";
}

TEST_F(AutoBuildTapTest, AWaitingPartTakesTheSlotThatWasAutoBuilt) {
    BuildAreaRun& r = Start();
    FillOpenSlots();
    r.Place("Sofa_Base");
    r.world.Frames(30);
    // Two wrenches, so that the check for one left shows that the waiting part did not cost a
    // second one.
    r.save->AddWrench(2);
    r.ui->ShowOverlay<AutoBuildOverlay>();
    EXPECT_EQ(r.ShownAction(0), "") << "auto-build stashes the actions";
    Tap(ScreenPointOf(1));
    ASSERT_TRUE(r.Settle());
    EXPECT_EQ(r.Saved(1), Record("Item_Sofa", {0}));
    EXPECT_EQ(r.save->Wrenches(), 1);
    // Three for filling the slots and one for the sofa, which starts a new item in slot 1.
    EXPECT_EQ(r.Plays("ItemBuildFirst"), 4);
}

// The waiting sofa is whole in the emptied slot: it is kept for its own
// show, which the level loop asks for once the auto-built item is dealt with.
TEST_F(AutoBuildTapTest, AWaitingPartThatCompletesItsItemIsHandedOverAfterwards) {
    BuildAreaRun& r = Start();
    FillOpenSlots();
    r.Place("Sofa_Base");
    r.world.Frames(30);
    r.save->AddWrench(1);
    r.ui->ShowOverlay<AutoBuildOverlay>();
    Tap(ScreenPointOf(1));
    ASSERT_TRUE(r.Settle());
    // Extra frames give the area every chance to show the sofa by itself, which it must not do.
    r.world.Frames(60);
    ASSERT_TRUE(r.Slot(1)->IsDone());
    Item* sofa = r.Slot(1)->GetItem();
    EXPECT_NE(sofa->transform().parent(), &r.level->transform()) << "not shown yet";
    // The first call passes the held item on and says so. The second finds nothing held and
    // returns false, which lets the caller know when to stop.
    EXPECT_TRUE(r.area->HandOverHeldItem());
    r.world.Frames(2);
    EXPECT_EQ(sofa->transform().parent(), &r.level->transform()) << "the level shows it";
    EXPECT_FALSE(r.area->HandOverHeldItem()) << "once";
}

TEST_F(AutoBuildTapTest, ClosingAutoBuildBringsTheStashedActionsBack) {
    BuildAreaRun& r = Start();
    FillOpenSlots();
    r.Place("Sofa_Base");
    r.world.Frames(30);
    auto* overlay = r.ui->ShowOverlay<AutoBuildOverlay>();
    // Closing ends the mode without a tap on a slot, so no wrench is needed and the hidden actions
    // return as they were.
    overlay->OnCloseClicked();
    EXPECT_EQ(r.ShownAction(0), "Discard");
    EXPECT_EQ(r.ShownAction(3), "Unlock");
    EXPECT_EQ(r.Slot(0)->animator->TriggerCount("Base"), 1);
}

// ------------------------------------------------------------------ on and off

TEST_F(ItemBuildAreaTest, TheAreaIsOnOnlyOnceItHasArrived) {
    BuildAreaRun& r = Start();
    // SetOff works at once, while the tweens below need frames; it gives the test a known starting
    // point.
    r.area->SetOff();
    EXPECT_FALSE(r.area->gameObject().activeSelf());
    EXPECT_FALSE(r.ui->IsOverlayActive<BuildOverlay>());

    r.area->TweenOn();
    EXPECT_TRUE(r.ui->IsOverlayActive<BuildOverlay>());
    // Six frames fall in the middle of the move and twenty more reach past its end. A change to
    // the tween's length may need other numbers here.
    r.world.Frames(6);
    EXPECT_FALSE(r.area->IsOn()) << "still moving";
    r.world.Frames(20);
    EXPECT_TRUE(r.area->IsOn());

    r.area->TweenOff();
    r.world.Frames(6);
    // The object must stay active while it moves away, or the move would be cut off; it is
    // switched off only on arrival.
    EXPECT_TRUE(r.area->gameObject().activeSelf());
    r.world.Frames(20);
    EXPECT_FALSE(r.area->gameObject().activeSelf());
    EXPECT_FALSE(r.ui->IsOverlayActive<BuildOverlay>());
}

}  // namespace
