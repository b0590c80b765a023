// Room upgrades, decorations, badges and the room-complete screen on the
// shipped house, driven the way the game does: the house shown from the
// save, the upgrade widget pressed through the interface, items placed by
// the house's own routine, time passing in frames.

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/TempFolder.h"
#include "engine/ui/UiInput.h"
#include "meta/house/HouseRoomUpgrade.h"
#include "meta/house/HouseTestSupport.h"
#include "meta/house/RoomDecorator.h"
#include "meta/prizes/RoomCompleteWof.h"
#include "meta/screens/RoomCompleteOverlay.h"
#include "publisher/MyTipManager.h"

namespace {

class HouseUpgrades : public house_test::HouseWorld {
  protected:
    // The house shown on its first room with `gems` in the save.
    void Enter(int gems, const house_test::HouseStart& setup = {}) {
        // The gems go in before the house is shown, because showing the widget looks at them to
        // set the intro flag. SetOn hides the back button, so it is switched on afterwards.
        Start(setup);
        save->AddGems(gems);
        engine::Object* tip = world.CreateObject("Tip");
        tips = world.CreateObject(Kz::MyTipManager::kObjectName)->AddComponent<Kz::MyTipManager>();
        tips->tipGo = engine::Ref<engine::Object>(tip);
        tips->tipText = engine::Ref<engine::Text>(tip->AddComponent<engine::Text>());
        tip->SetActive(false);
        house->SetOn();
        Overlay().ShowBackBtn(true);
        house->ShowWallAndFloorShop();
    }
    HouseRoomUpgrade& Widget() { return *Overlay().roomUpgrade; }
    // Clicks through the interface, so it returns false when the button is off. True means that
    // the click arrived, not that an upgrade was bought: with too few gems it is true as well.
    bool Press() { return engine::ui::Click(*Widget().button->Button()); }
    int Level(std::size_t room = 0) { return save->GetRoomUpgrade(RoomAt(room).Id()); }
    int DotsOn() {
        int on = 0;
        for (const auto& slot : Widget().slots)
            on += slot->IsOn() ? 1 : 0;
        return on;
    }
    RoomUi& Badge(std::size_t room) {
        RoomUi* badge = nullptr;
        EXPECT_TRUE(Overlay().TryGetRoomUi(RoomAt(room).Id(), badge));
        return *badge;
    }
    // Gives the first `count` items of the room; a count above the number of items throws.
    // Clearing the new items afterwards leaves an item that a test adds later as the one new item.
    void Own(std::size_t room, int count) {
        const auto& items = RoomAt(room).Items();
        for (int i = 0; i < count; ++i)
            save->AddItem(items.at(static_cast<std::size_t>(i))->Id());
        save->ClearNewItems();
    }
    // Finds the manager anew on every call, so it works just after Start has created it.
    bool CompleteShown() const {
        const auto* ui = Tavrel::Base::UiManager::Find();
        return ui->IsOverlayActive<RoomCompleteOverlay>();
    }

    Kz::MyTipManager* tips = nullptr;
};

// ---------------------------------------------------------------- buying

class UpgradeLevels : public HouseUpgrades, public ::testing::WithParamInterface<int> {};

TEST_P(UpgradeLevels, EachBoughtLevelShowsItsDotsPriceAndButton) {
    const int level = GetParam();
    Enter(10);
    for (int i = 0; i < level; ++i)
        ASSERT_TRUE(Press()) << "upgrade " << i + 1;
    const std::vector<int> prices{1, 2, 3, 4};
    EXPECT_EQ(Level(), level);
    // The prices add up to 10, so the gems pay for all four levels and end at zero. At level 3,
    // for example, 10 - (1 + 2 + 3) leaves 4.
    EXPECT_EQ(save->Gems(), 10 - std::accumulate(prices.begin(), prices.begin() + level, 0));
    EXPECT_EQ(DotsOn(), level);
    // At level 4 the index wraps to 0 and the text reads 1 again. The button is off by then and
    // the done mark is showing, so that price cannot be paid.
    EXPECT_EQ(Widget().priceText->text,
              std::to_string(prices[static_cast<std::size_t>(level % 4)]));
    EXPECT_EQ(Widget().button->interactable(), level < 4);
    EXPECT_EQ(Widget().done->gameObject().activeSelf(), level == 4);
    EXPECT_EQ(Widget().IsUpFull(RoomAt(0).Id()), level == 4);
}

// The upper bound of Range is left out, so the levels are 0 to 4.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradeLevels, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& c) {
                             return "Level" + std::to_string(c.param);
                         });

TEST_F(HouseUpgrades, TooFewGemsShowTheTipAndChangeNothing) {
    // Nine gems pay 1 + 2 + 3 and leave 3, one short of the fourth price.
    Enter(9);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Press());
    ASSERT_EQ(save->Gems(), 3);
    ASSERT_TRUE(Press());  // level 3 costs 4
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(save->Gems(), 3);
    EXPECT_EQ(DotsOn(), 3);
    EXPECT_TRUE(tips->IsTipShown());
    EXPECT_EQ(tips->tipText->text, "钻石不足");
    // The second press comes 1.5 s after the first. At 3.0 s the first tip would have ended, so a
    // visible tip proves the restart; 0.6 s later, 2.1 s after the second press, it is gone.
    RunSeconds(1.5f);
    ASSERT_TRUE(Press());  // a second tip starts the two seconds again
    RunSeconds(1.5f);
    EXPECT_TRUE(tips->IsTipShown());
    RunSeconds(0.6f);
    EXPECT_FALSE(tips->IsTipShown());
}

TEST_F(HouseUpgrades, AClickThatArrivesAtTheLastLevelChargesNothing) {
    // The four upgrades cost 10 and leave 4 gems, enough to pay any price in the list. The extra
    // click is thus stopped by the level and not by a lack of gems.
    Enter(14);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Press());
    ASSERT_EQ(Level(), 4);
    EXPECT_FALSE(Press()) << "the button is off";
    Widget().OnUpgradeClicked();  // a click that gets there anyway
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(save->Gems(), 4);
}

TEST_F(HouseUpgrades, EachLevelOfTheShippedRoomsLooksDifferent) {
    Enter(10);
    for (std::size_t r = 0; r < house->Rooms().size(); ++r) {
        Room& room = RoomAt(r);
        // Holds one description per level. Two levels that look the same give the same string,
        // which the set keeps once, so the size falls below five.
        std::set<std::string> looks;
        for (int level = 0; level < 5; ++level) {
            room.SetRoomUpgradeLevel(level);
            std::string look;
            // Passing true brings in decorators that are switched off. They have to be in the
            // text, because being hidden is part of how a level looks.
            for (RoomDecorator* d :
                 room.gameObject().GetComponentsInChildren<RoomDecorator>(true)) {
                look += d->gameObject().name() + (d->gameObject().activeSelf() ? "+" : "-");
                for (auto* renderer :
                     d->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
                    for (const auto& material : renderer->sharedMaterials())
                        look += material != nullptr ? material->name : "none";
                }
            }
            looks.insert(look);
        }
        EXPECT_EQ(looks.size(), 5u) << room.Id().Id();
    }
}

TEST_F(HouseUpgrades, ABoughtUpgradeRedressesTheRoomAndHidesTheHint) {
    Enter(1);
    ASSERT_TRUE(Overlay().IsRoomUpgradeIntroShown());
    // The list is fetched once and the same decorator is read before and after the purchase, so
    // the check sees the change and not a different object.
    auto decorators = RoomAt(0).gameObject().GetComponentsInChildren<RoomDecoratorObject>(true);
    ASSERT_FALSE(decorators.empty());
    const bool rugBefore = decorators.front()->gameObject().activeSelf();
    ASSERT_TRUE(Press());
    EXPECT_NE(decorators.front()->gameObject().activeSelf(), rugBefore);
    EXPECT_FALSE(Overlay().IsRoomUpgradeIntroShown());
}

// ---------------------------------------------------------------- decorators

class DecoratorKinds : public ::testing::Test {
  protected:
    // The decorators are compared by material name alone, so the materials need nothing else and
    // the first argument can be null.
    std::shared_ptr<engine::Material> Named(const std::string& name) {
        return std::make_shared<engine::Material>(nullptr, name);
    }
    engine::World world;
};

TEST_F(DecoratorKinds, EachKindShowsTheLookOfItsStateAndStateFiveWrapsToTheFirst) {
    auto* object = world.CreateObject("Plant")->AddComponent<RoomDecoratorObject>();
    // States 0 and 2 are switched off and the other flags keep their default, which is on. That
    // gives the row of expected values below, with state 5 repeating state 0.
    object->active0 = false;
    object->active2 = false;
    auto* single = world.CreateObject("Paint")->AddComponent<RoomDecoratorMaterial>();
    auto* renderer = single->gameObject().AddComponent<engine::MeshRenderer>();
    single->meshes.emplace_back(renderer);
    single->m0 = Named("m0");
    single->m1 = Named("m1");
    single->m2 = Named("m2");
    single->m3 = Named("m3");
    single->m4 = Named("m4");
    auto* dual = world.CreateObject("Window")->AddComponent<RoomDecoratorDualMaterials>();
    auto* pane = dual->gameObject().AddComponent<engine::MeshRenderer>();
    dual->meshes.emplace_back(pane);
    // Pointers into the component, so that the loop can fill its five separate fields by number:
    // pair 2 gets a2 and b2.
    DoubleMaterial* pairs[] = {&dual->m0, &dual->m1, &dual->m2, &dual->m3, &dual->m4};
    for (int i = 0; i < 5; ++i) {
        pairs[i]->material0 = Named("a" + std::to_string(i));
        pairs[i]->material1 = Named("b" + std::to_string(i));
    }
    const bool shown[] = {false, true, false, true, true, false};
    for (int state = 0; state <= 5; ++state) {
        // State 5 gives 5 % 5 = 0, so it must bring back m0, a0 and b0.
        const int look = state % 5;
        object->SetState(state);
        single->SetState(state);
        dual->SetState(state);
        EXPECT_EQ(object->gameObject().activeSelf(), shown[state]) << state;
        EXPECT_EQ(renderer->sharedMaterial()->name, "m" + std::to_string(look)) << state;
        // Asserted because the next two lines index both materials.
        ASSERT_EQ(pane->sharedMaterials().size(), 2u);
        EXPECT_EQ(pane->sharedMaterials()[0]->name, "a" + std::to_string(look)) << state;
        EXPECT_EQ(pane->sharedMaterials()[1]->name, "b" + std::to_string(look)) << state;
    }
    auto* empty = world.CreateObject("Nothing")->AddComponent<RoomDecoratorMaterial>();
    empty->SetState(3);  // no renderers: nothing to do, nothing breaks
}

// ---------------------------------------------------------------- progress

struct PercentCase {
    std::string name;
    int owned;
    std::string text;
};

class BadgePercent : public HouseUpgrades, public ::testing::WithParamInterface<PercentCase> {};

// The living room holds eight items.
TEST_P(BadgePercent, TheShareShownIsRoundedHalfToEven) {
    // The items are put in the save before SetOn, which is when the badge takes its share from it.
    Start();
    Own(0, GetParam().owned);
    house->SetOn();
    EXPECT_EQ(Badge(0).percent->text, GetParam().text);
}

// One item of eight is 12.5% and becomes 12, three are 37.5% and become 38: a tie goes to the even
// neighbour. Rounding ties up would show 13 for the first.
INSTANTIATE_TEST_SUITE_P(Shares, BadgePercent,
                         ::testing::Values(PercentCase{"None", 0, "0%"},
                                           PercentCase{"OneEighthIsTwelve", 1, "12%"},
                                           PercentCase{"ThreeEighthsIsThirtyEight", 3, "38%"},
                                           PercentCase{"All", 8, "100%"}),
                         [](const ::testing::TestParamInfo<PercentCase>& c) {
                             return c.param.name;
                         });

// With no items the share would be zero divided by zero, so this case needs an answer of its own.
TEST(BadgeText, ARoomWithoutItemsShowsNoShare) {
    EXPECT_EQ(RoomUi::PercentText(0, 0), "0%");
}

TEST_F(HouseUpgrades, SixItemsThreeShownAndTwoUpgradesFillFiveOfTen) {
    Start();
    // A new run has this room locked, so it is added to the save before its items and upgrades
    // are.
    save->AddRoom(RoomAt(3).Id());  // the bathroom holds six items
    Own(3, 3);
    save->RoomUpgraded(RoomAt(3).Id());
    save->RoomUpgraded(RoomAt(3).Id());
    house->SetOn();
    RoomUi& badge = Badge(3);
    // The percentage counts items alone, 3 of 6. The bar counts items and upgrades together, 3 + 2
    // of 6 + 4.
    EXPECT_EQ(badge.percent->text, "50%");
    // Ten steps show nine segments, because the last step is the award at the end of the bar.
    EXPECT_EQ(badge.progress->ShownSegmentCount(), 9);
    EXPECT_EQ(badge.progress->FilledSegmentCount(), 5);
    EXPECT_FALSE(badge.progress->award->IsCompleted());
}

TEST_F(HouseUpgrades, TheLastItemAtLevelFourFillsTheBarThenOpensTheRoomComplete) {
    Enter(0);
    Own(0, 7);
    for (int i = 0; i < 4; ++i)
        save->RoomUpgraded(RoomAt(0).Id());
    // Shows the house again, now with seven of eight items and all four upgrades, so that a single
    // item is missing.
    house->SetOn();
    Item& last = *RoomAt(0).Items().at(7);
    // A copy of the item plays the part of the one that flies in. It is handed to PlaceItem, while
    // the item in the room stays where it is.
    engine::Object* flown = world.Instantiate(last.gameObject(), modeObject);
    save->AddItem(last.Id());
    const float start = Now();
    house->PlaceItem(*flown->GetComponent<Item>());
    RoomUi& badge = Badge(0);
    // The flight takes 0.8 s and the room 0.3 s more; the badge then counts
    // the bar one short, and the new item 0.3 s later.
    RunSeconds(1.2f);
    // The sample at 1.2 s falls between the badge update at 1.1 s and the last step at 1.4 s.
    // Eight items and four upgrades make 12 steps, one of which is still held back.
    EXPECT_EQ(badge.progress->FilledSegmentCount(), 8 + 4 - 1);
    EXPECT_FALSE(badge.progress->award->IsCompleted()) << "one short, first";
    ASSERT_TRUE(world.RunUntil([&] { return badge.progress->award->IsCompleted(); }, 60));
    EXPECT_NEAR(Now() - start, 1.4f, 0.05f);
    EXPECT_FALSE(CompleteShown());
    ASSERT_TRUE(world.RunUntil([&] { return CompleteShown(); }, 60));
    // The screen follows the full bar by another 0.3 s, so the player sees the award completed
    // before it is covered.
    EXPECT_NEAR(Now() - start, 1.7f, 0.05f);
    EXPECT_FALSE(Overlay().IsBackBtnShown());
}

TEST_F(HouseUpgrades, TheFourthUpgradeOfAFullRoomOpensTheFreeSpinAndLeavingCannotLoseIt) {
    Enter(4);
    Own(0, 8);
    for (int i = 0; i < 3; ++i)
        save->RoomUpgraded(RoomAt(0).Id());
    house->SetOn();
    // SetOn has just hidden the back button. Without showing it again, the check after the press
    // would pass even if the purchase did nothing to the button.
    Overlay().ShowBackBtn(true);
    house->ShowWallAndFloorShop();
    ASSERT_TRUE(Press());
    EXPECT_FALSE(Overlay().IsBackBtnShown()) << "no way out before the screen opens";
    EXPECT_FALSE(CompleteShown());
    // Slightly more than the 0.3 s that pass between the last step and the screen.
    RunSeconds(0.35f);
    ASSERT_TRUE(CompleteShown());
    auto* complete = Tavrel::Base::UiManager::Find()->GetOverlay<RoomCompleteOverlay>();
    // Taking the spin closes the screen within two frames and gives the back button back, which
    // ends the stretch in which the player cannot leave.
    ASSERT_TRUE(engine::ui::Click(*complete->wof->spinBtn->Button()));
    world.Frames(2);
    EXPECT_FALSE(CompleteShown());
    EXPECT_TRUE(Overlay().IsBackBtnShown());
}

// ---------------------------------------------------------------- room actions

struct ActionsCase {
    std::string name;
    std::size_t room;
    int upgrades;
    bool widget;
    bool hint;
    // Read just when the widget is shown, so its value in the locked case has no effect.
    bool button;
};

class RoomActions : public HouseUpgrades, public ::testing::WithParamInterface<ActionsCase> {};

TEST_P(RoomActions, TheWidgetAndHintFollowTheRoomTheHouseSettledOn) {
    const ActionsCase& c = GetParam();
    // The save has no gems here, yet the open room expects a button that can be pressed: the level
    // switches the button off, not the price.
    Start();
    for (int i = 0; i < c.upgrades; ++i)
        save->RoomUpgraded(RoomAt(c.room).Id());
    house->SetOn();
    // Called directly with the room, which takes the place of the house settling there after a
    // scroll.
    Overlay().ShowRoomActions(RoomAt(c.room).Id());
    EXPECT_EQ(Overlay().RoomActionsShown(), c.widget);
    EXPECT_EQ(Overlay().IsRoomUpgradeIntroShown(), c.hint);
    if (c.widget) {
        EXPECT_EQ(Widget().button->interactable(), c.button);
        // The done mark and the button exclude each other, so one expected value covers both.
        EXPECT_EQ(Widget().done->gameObject().activeSelf(), !c.button);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomActions,
                         ::testing::Values(ActionsCase{"Locked", 1, 0, false, false, false},
                                           ActionsCase{"Open", 0, 1, true, true, true},
                                           ActionsCase{"FullyUpgraded", 0, 4, true, false, false}),
                         [](const ::testing::TestParamInfo<ActionsCase>& c) {
                             return c.param.name;
                         });

class IntroFlag : public HouseUpgrades, public ::testing::WithParamInterface<int> {};

TEST_P(IntroFlag, IsSetTheFirstTimeTheWidgetShowsToAPlayerWithAGem) {
    Enter(GetParam());
    // Without a gem the flag stays unset, so a later visit with a gem can still count as the
    // first.
    EXPECT_EQ(save->HasShownRoomUpgradeIntro(), GetParam() >= 1);
    EXPECT_TRUE(Overlay().IsRoomUpgradeIntroShown()) << "the hint does not wait for the flag";
}

INSTANTIATE_TEST_SUITE_P(Gems, IntroFlag, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& c) {
                             return c.param == 0 ? "NoGem" : "OneGem";
                         });

TEST_F(HouseUpgrades, TheShowHidesTheWidgetHintAndBackButton) {
    Enter(3);
    ASSERT_TRUE(Overlay().RoomActionsShown());
    // Enter has put the widget, the hint and the back button on the screen, so all three checks
    // below see a real change. Showing the overlay again must not bring them back by itself.
    house->HideOverlay();
    house->ShowOverlay();
    EXPECT_FALSE(Overlay().RoomActionsShown());
    EXPECT_FALSE(Overlay().IsRoomUpgradeIntroShown());
    EXPECT_FALSE(Overlay().IsBackBtnShown());
}

}  // namespace
