// The build sub-panel between boxes: one flow button at a time with the
// level mode's action, the open action laid over the next box, and the
// house, auto-build and challenge buttons.

#include "meta/screens/BuildSubPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/build/AutoBuildOverlay.h"
#include "meta/challenges/ChallengeOverlay.h"
#include "meta/screens/ScreenTestSupport.h"

namespace {

using screens_test::Switch;

// Puts a BuildSubPanel on screen inside a shown panel and drives it the way the level mode does: a
// Show call brings up a button, Press taps it, and Shown tells what is visible. The save, config,
// challenge list, device and tap sound belong to the base fixture, and the tests change them
// before a Show call so that the sub-panel picks up the new state. The flow buttons run counting
// actions handed in by the test, while the house, auto-build and challenge buttons follow from the
// save and the switches. Most changes are checked without stepping a frame; the video tests are
// the ones that must let time pass.
class BuildSubPanelTest : public screens_test::ScreensTest {
  protected:
    BuildSubPanelTest() {
        // ShowPanel has to come first: the next line reaches the sub-panel through the panel it
        // puts up.
        ShowPanel();
        build = panel->ShowSubPanel<BuildSubPanel>();
    }

    // An action of the level mode that counts its runs.
    engine::Handler<> Action(int& runs) {
        // The handler holds a reference to the counter, not a copy, so the int must stay in scope
        // for as long as a button may still be pressed.
        return engine::Handler<>(std::function<void()>([&runs] { ++runs; }));
    }

    void PutItemInBuildArea() {
        // Slot 0 is the slot these tests use throughout. Saving nullptr to it, as the case table
        // below does, empties it again.
        save->SaveSlot(0, std::make_shared<SlotData>(ItemId("Item_Sofa"), std::vector<int>{0}));
    }

    // Borrowed from the panel; the fixture never deletes it.
    BuildSubPanel* build = nullptr;
};

TEST_F(BuildSubPanelTest, TheOpenButtonAndItsTwinOverTheBoxRunTheOpenAction) {
    int opened = 0;
    const engine::Bounds box({0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
    build->ShowOpen(Action(opened), box);
    EXPECT_TRUE(Shown(build->openBtn.Get()));
    EXPECT_FALSE(Shown(build->orderBtn.Get()));
    EXPECT_FALSE(Shown(build->nineSlotBtn.Get()));
    ASSERT_TRUE(Shown(build->openOverBoxBtn.Get()));

    // The twin sits where the player sees the box, as big as the box looks.
    const engine::Camera& main = *engine::Camera::main();
    // The box goes through the main camera and the button through the canvas. Both end in screen
    // pixels, which is what makes them comparable to within half a pixel.
    const engine::Vector3 seen = main.WorldToScreenPoint(box.center);
    const engine::Vector2 shown =
        ui->Canvas()->WorldToScreenPoint(build->openOverBoxBtn->transform().position());
    EXPECT_NEAR(shown.x, seen.x, 0.5f);
    EXPECT_NEAR(shown.y, seen.y, 0.5f);
    // Viewport coordinates are fractions of the view, so the difference between the two corners
    // times the canvas size gives canvas units.
    const engine::Vector3 min = main.WorldToViewportPoint(box.Min());
    const engine::Vector3 max = main.WorldToViewportPoint(box.Max());
    const engine::Vector2 size =
        build->openOverBoxBtn->GetComponent<engine::RectTransform>()->sizeDelta();
    // The width has a factor of 2 and the height one of 1.1. Corners 0.2 apart across a canvas
    // 1000 wide would give 0.2 * 2 * 1000 = 400; 0.1 apart on a height of 2000 would give 220.
    EXPECT_NEAR(size.x, (max.x - min.x) * 2.0f * ui->CanvasSize().x, 0.01f);
    EXPECT_NEAR(size.y, (max.y - min.y) * 1.1f * ui->CanvasSize().y, 0.01f);

    // The count of plays is taken beforehand so that the check depends on this one press and not
    // on earlier sounds.
    const int taps = SoundPlays(*tapSfx);
    ASSERT_TRUE(Press(build->openBtn.Get()));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(SoundPlays(*tapSfx), taps + 1) << "the button keeps its tap sound";
    ASSERT_TRUE(Press(build->openOverBoxBtn.Get()));
    EXPECT_EQ(opened, 2);
}

TEST_F(BuildSubPanelTest, OneFlowButtonAtATimeAndHidingDropsTheirActions) {
    int opened = 0;
    int ordered = 0;
    int played = 0;
    // An empty box will do here, since this test doesn't look at where the twin is placed.
    build->ShowOpen(Action(opened), engine::Bounds());
    build->ShowOrder(Action(ordered));
    EXPECT_FALSE(Shown(build->openBtn.Get()));
    EXPECT_FALSE(Shown(build->openOverBoxBtn.Get())) << "no open action left over the box";
    ASSERT_TRUE(Press(build->orderBtn.Get()));
    EXPECT_EQ(ordered, 1);

    build->ShowNineSlot(Action(played));
    EXPECT_FALSE(Shown(build->orderBtn.Get()));
    ASSERT_TRUE(Press(build->nineSlotBtn.Get()));
    EXPECT_EQ(played, 1);

    build->Hide();
    build->Show();
    EXPECT_FALSE(Shown(build->nineSlotBtn.Get())) << "shown again, no flow button yet";
    // SetActiveButton makes a button visible without giving it an action. The second call replaces
    // the first, so the order button can be pressed, yet the count stays at 1 because Hide let go
    // of the action from ShowOrder.
    build->SetActiveButton(build->nineSlotBtn.Get());
    build->SetActiveButton(build->orderBtn.Get());
    ASSERT_TRUE(Press(build->orderBtn.Get()));
    EXPECT_EQ(ordered, 1) << "the hidden sub-panel dropped the order action";
    EXPECT_EQ(opened, 0);
}

TEST_F(BuildSubPanelTest, TheHouseButtonIsPressableOnceTheHouseHoldsAnItem) {
    int opened = 0;
    build->ShowOpen(Action(opened), engine::Bounds());
    // With nothing in the house yet, the button is visible but can't be pressed.
    const BuildSubHouse& house = *build->house;
    EXPECT_TRUE(Shown(&house));
    EXPECT_FALSE(house.goToHouse->interactable());

    save->config = config;
    config->itemToHouse = Switch(false);
    save->AddItem(ItemId("Item_Sofa"));
    // Showing a flow button also refreshes the house: the item added above makes it pressable and
    // sets the count to 1. The blink is separate and waits for UpdateHouse.
    build->ShowOrder(Action(opened));
    EXPECT_TRUE(house.goToHouse->interactable());
    EXPECT_TRUE(Shown(house.newItems.Get()));
    EXPECT_EQ(house.newItems->count->text, "1");
    EXPECT_FALSE(Shown(house.houseBtnBlink.Get()));
    build->UpdateHouse();
    EXPECT_TRUE(Shown(house.houseBtnBlink.Get()));

    // ShowHouseBtn takes the flow button away and leaves the house visible but not pressable, even
    // though the item is still there.
    build->ShowHouseBtn();
    EXPECT_FALSE(Shown(build->orderBtn.Get()));
    EXPECT_TRUE(Shown(&house));
    EXPECT_FALSE(house.goToHouse->interactable());
}

// One row of the visibility table: five inputs and the expected result. The rows agree with
// videoReady && autobuild && (force || (wrenchReceived && itemInBuildArea)).
struct AutoBuildCase {
    const char* what;
    bool videoReady;
    bool autobuild;
    // Can't go back to false in a later row, because the save remembers the first wrench.
    bool wrenchReceived;
    bool itemInBuildArea;
    // Stands in for the wrench and the item, but not for a ready video or the auto-build switch,
    // as the last two rows show.
    bool force;
    bool visible;
};

TEST_F(BuildSubPanelTest, TheAutoBuildButtonShowsOnlyWithAVideoAndSomethingToBuild) {
    // In this order: the first wrench, once received, stays received.
    const AutoBuildCase cases[] = {
        {"never had a wrench", true, true, false, true, false, false},
        {"forced", true, true, false, false, true, true},
        {"wrench, nothing to build", true, true, true, false, false, false},
        {"wrench and an item", true, true, true, true, false, true},
        {"no video ready", false, true, true, true, false, false},
        {"no video ready, forced", false, true, true, true, true, false},
        {"auto-build off", true, false, true, true, true, false},
    };
    // The rows share one save, device and config, so each pass sets or clears its inputs again. In
    // "wrench and an item" the video is ready, the switch is on, and a received wrench plus a
    // filled slot show the button without force.
    for (const AutoBuildCase& c : cases) {
        if (c.videoReady)
            Device().notReady.erase("skin_tkrb");
        else
            Device().notReady.insert("skin_tkrb");
        config->autobuild = Switch(c.autobuild);
        // The wrench is added and spent at once: the balance returns to 0 while the received flag
        // stays set. The row that expects the button with an item thus proves that the flag
        // decides, not the balance.
        if (c.wrenchReceived && !save->HasReceivedFirstWrench()) {
            save->AddWrench(1);
            save->SpendWrench();
        }
        if (c.itemInBuildArea)
            PutItemInBuildArea();
        else
            save->SaveSlot(0, nullptr);
        build->ShowAutoBuild(true, c.force);
        EXPECT_EQ(Shown(build->autoBuild.Get()), c.visible) << c.what;
    }
}

TEST_F(BuildSubPanelTest, TheAutoBuildButtonShowsTheWrenchesOrHowToGetOne) {
    BuildSubAutoBuild& autoBuild = *build->autoBuild;
    // Force is on so that the button appears without a wrench or an item, leaving the icons as the
    // thing under test.
    build->ShowAutoBuild(true, true);
    EXPECT_TRUE(Shown(autoBuild.rvIcon.Get())) << "no wrench: a video gives one";
    EXPECT_FALSE(Shown(autoBuild.jiesuo.Get()));
    EXPECT_FALSE(Shown(autoBuild.countTxt.Get()));

    build->HideAutoBuild();
    // With no wrenches, this static flag picks the icon: rvIcon when on, jiesuo when off. The
    // button is hidden first and shown again afterwards so that the choice is made anew.
    Kz::GameTest::OppoVideoIconShow = false;
    build->ShowAutoBuild(true, true);
    EXPECT_FALSE(Shown(autoBuild.rvIcon.Get()));
    EXPECT_TRUE(Shown(autoBuild.jiesuo.Get())) << "no video icon: the lock";

    // A balance above 0 replaces both icons with the number, whatever the flag says.
    // UpdateAutoBuild refreshes the button in place, with no hide and show.
    save->AddWrench(2);
    build->UpdateAutoBuild();
    EXPECT_FALSE(Shown(autoBuild.rvIcon.Get()));
    EXPECT_FALSE(Shown(autoBuild.jiesuo.Get()));
    ASSERT_TRUE(Shown(autoBuild.countTxt.Get()));
    EXPECT_EQ(autoBuild.countTxt->text, "2");

    build->AddThreeWrenches();
    EXPECT_TRUE(Shown(autoBuild.addThree.Get()));
    EXPECT_FALSE(autoBuild.btn->interactable()) << "shown while the wrenches fly in";
    build->HideAutoBuild();
    build->ShowAutoBuild(true, true);
    EXPECT_FALSE(Shown(autoBuild.addThree.Get())) << "hiding clears the marker";
}

TEST_F(BuildSubPanelTest, TheAutoBuildIntroShowsOncePerSave) {
    save->AddWrench(1);
    PutItemInBuildArea();
    int opened = 0;
    // ShowOpen brings up the auto-build button by itself here, because the wrench and the item
    // meet its conditions without force.
    build->ShowOpen(Action(opened), engine::Bounds());
    BuildSubAutoBuild& autoBuild = *build->autoBuild;
    ASSERT_TRUE(Shown(&autoBuild));
    EXPECT_TRUE(Shown(autoBuild.intro.Get()));
    EXPECT_TRUE(save->HasShownAutobuildIntro());
    // Closed by hand, so that finding it hidden after ShowOrder means it was not shown a second
    // time.
    autoBuild.intro->SetActive(false);
    build->ShowOrder(Action(opened));
    EXPECT_FALSE(Shown(autoBuild.intro.Get()));
    build->ShowAnHighlightAutoBuild();
    EXPECT_EQ(autoBuild.animator->TriggerCount("highlight"), 1);
}

TEST_F(BuildSubPanelTest, ATapWithoutWrenchesEarnsOneWithAVideo) {
    build->ShowAutoBuild(true, true);
    ASSERT_TRUE(Press(build->autoBuild->btn.Get()));
    // One frame is far too short for the video to end, so neither the wrench nor the overlay may
    // be there yet.
    world.Frame();
    EXPECT_EQ(save->Wrenches(), 0) << "the video is still playing";
    EXPECT_EQ(ui->GetOverlay<AutoBuildOverlay>(), nullptr);
    // Long enough for the video to finish; its reward and the overlay then arrive together.
    Seconds(1.2f);
    EXPECT_EQ(save->Wrenches(), 1);
    EXPECT_TRUE(save->HasReceivedFirstWrench());
    EXPECT_TRUE(ui->IsOverlayActive<AutoBuildOverlay>());
}

TEST_F(BuildSubPanelTest, AFailedVideoGivesNoWrenchAndAWrenchOpensAutoBuildAtOnce) {
    Device().videoResult = Zg::ADResult::Failed;
    build->ShowAutoBuild(true, true);
    ASSERT_TRUE(Press(build->autoBuild->btn.Get()));
    // Longer than the wait in the successful case, so a late reward would show up here.
    Seconds(1.5f);
    EXPECT_EQ(save->Wrenches(), 0);
    EXPECT_EQ(ui->GetOverlay<AutoBuildOverlay>(), nullptr);

    save->AddWrench(1);
    // No time passes between this press and the check: with a wrench in hand the overlay opens
    // without a video. The press also shows that the failure left the button usable.
    ASSERT_TRUE(Press(build->autoBuild->btn.Get()));
    EXPECT_TRUE(ui->IsOverlayActive<AutoBuildOverlay>());
    EXPECT_EQ(save->Wrenches(), 1) << "the wrench is spent on a slot, not here";
}

TEST_F(BuildSubPanelTest, TheChallengeButtonCountsOpenChallengesAndIntroducesItselfOnce) {
    // The first number is the level at which a challenge opens: level 2 reaches one of them, level
    // 5 both, hence the counts "1" and "2" below.
    challengeDB->challenges = {ChallengeData{2, 30, {}}, ChallengeData{5, 45, {}}};
    int opened = 0;
    build->ShowOrder(Action(opened));
    BuildSubChallenge& challenge = *build->challenge;
    EXPECT_FALSE(Shown(&challenge)) << "level 1: no challenge reached yet";

    RaiseLevelTo(2);
    build->ShowOrder(Action(opened));
    ASSERT_TRUE(Shown(&challenge));
    EXPECT_EQ(challenge.counter->count->text, "1");
    EXPECT_TRUE(Shown(challenge.intro.Get()));
    EXPECT_TRUE(save->HasShownChallengeIntro());

    RaiseLevelTo(5);
    build->ShowOrder(Action(opened));
    EXPECT_EQ(challenge.counter->count->text, "2");
    EXPECT_FALSE(Shown(challenge.intro.Get())) << "once per save";

    // The arguments are positions in the list above. A failed challenge stops being open just as a
    // completed one does, so the count disappears while the button stays and can still be pressed.
    save->TimeChallengeCompleted(0);
    save->TimeChallengeFailed(1);
    build->ShowOrder(Action(opened));
    EXPECT_TRUE(Shown(&challenge));
    EXPECT_FALSE(Shown(challenge.counter.Get())) << "nothing open: no count";

    ASSERT_TRUE(Press(challenge.challengeBtn.Get()));
    EXPECT_TRUE(ui->IsOverlayActive<ChallengeOverlay>());

    config->challenges = Switch(false);
    build->ShowOrder(Action(opened));
    EXPECT_FALSE(Shown(&challenge));
}

TEST_F(BuildSubPanelTest, AutoBuildModeStashesTheShownButtonsAndBringsThemBack) {
    // A challenge for level 1 is reached from the start, so the button is there without raising
    // the level.
    challengeDB->challenges = {ChallengeData{1, 30, {}}};
    save->AddWrench(1);
    PutItemInBuildArea();
    int ordered = 0;
    build->ShowOrder(Action(ordered));
    panel->SetAsMain(1, false);
    ASSERT_TRUE(Shown(build->orderBtn.Get()));
    ASSERT_TRUE(Shown(build->autoBuild.Get()));
    ASSERT_TRUE(Shown(build->challenge.Get()));

    // The sub-panel reacts within SetValue, so the checks need no frame in between.
    autoBuildOn->SetValue(true);
    EXPECT_FALSE(Shown(build->orderBtn.Get()));
    EXPECT_FALSE(Shown(build->autoBuild.Get()));
    EXPECT_FALSE(Shown(build->house.Get()));
    EXPECT_FALSE(Shown(build->challenge.Get()));
    EXPECT_FALSE(Shown(panel->worldProgress.Get()));
    EXPECT_FALSE(Shown(build->nineSlotBtn.Get()));

    // Restoring must bring back the stashed set rather than show everything: the order button was
    // up and the open button was not, so the open button has to stay hidden.
    autoBuildClosed->SetValue(true);
    EXPECT_TRUE(Shown(build->orderBtn.Get()));
    EXPECT_TRUE(Shown(build->autoBuild.Get()));
    EXPECT_TRUE(Shown(build->house.Get()));
    EXPECT_TRUE(Shown(build->challenge.Get()));
    EXPECT_FALSE(Shown(build->openBtn.Get())) << "only what was shown comes back";
    EXPECT_TRUE(Shown(panel->worldProgress.Get()));
}

TEST_F(BuildSubPanelTest, FlightsAimAtTheButtonsAsThePlayerSeesThem) {
    int opened = 0;
    // The wrench and the item are needed for the auto-build button to be visible as a target.
    save->AddWrench(1);
    PutItemInBuildArea();
    build->ShowOpen(Action(opened), engine::Bounds());
    const engine::Camera& main = *engine::Camera::main();
    const engine::Ray houseRay = build->GetHouseButtonWorldRay();
    const engine::Ray autoBuildRay = build->GetAutoBuildButtonWorldRay();
    const auto expectAimedAt = [&](const engine::Ray& ray, const engine::Component& button) {
        // Takes a sample point 5 units along the ray. It lies in the world and is projected by the
        // main camera, while the button goes through the canvas, and the two must meet on the
        // screen.
        const engine::Vector3 onRay = main.WorldToScreenPoint(ray.GetPoint(5.0f));
        const engine::Vector2 shown =
            ui->Canvas()->WorldToScreenPoint(button.transform().position());
        EXPECT_NEAR(onRay.x, shown.x, 0.5f) << button.name();
        EXPECT_NEAR(onRay.y, shown.y, 0.5f) << button.name();
    };
    expectAimedAt(houseRay, *build->house);
    expectAimedAt(autoBuildRay, *build->autoBuild);
}

}  // namespace
