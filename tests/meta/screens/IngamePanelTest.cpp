// The in-level panel driven as the level loop drives it: its looks between
// boxes and while solving, tokens at the end of a level, rewards that reach
// the save only when their counter has counted them, and the options button.

#include "meta/screens/IngamePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/save/SaveJson.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/ExitGameOverlay.h"
#include "meta/screens/OptionsOverlay.h"
#include "meta/screens/PuzzleSubPanel.h"
#include "meta/screens/ScreenTestSupport.h"

namespace {

using screens_test::Number;
using screens_test::Switch;
using SlotState = WorldProgressSlot::State;

// Every test shows the panel, puts it into a look with calls such as SetAsMain, SetAsSolvingBox or
// SetAsKeyObtained, and reads back which widgets are visible. Switches and pacing come from the
// config, the level and balances from the save, and the state of the box from observable values
// the tests set. A reward travels from the panel to a counter and only then to the save, so the
// tests about rewards let time pass and check the pending amount and the balance separately.
// Hiding a counter holds its reward back until it is shown again, while writing the save file
// takes in whatever is still pending.
constexpr SlotState O = SlotState::Open;
constexpr SlotState C = SlotState::Current;
constexpr SlotState D = SlotState::Completed;

class IngamePanelTest : public screens_test::ScreensTest {
  protected:
    // Reads the state each slot's animator was given, not a value kept by the panel, so it tells
    // what the player would see. The cast back relies on the animator's integers matching the
    // enum.
    std::vector<SlotState> Strip() const {
        std::vector<SlotState> states;
        for (const auto& slot : panel->worldProgress->Slots())
            states.push_back(static_cast<SlotState>(
                slot->GetComponent<engine::Animator>()->GetInteger("State")));
        return states;
    }

    int TokensShown() const {
        int shown = 0;
        // Looks at each icon's own active flag, so the result does not depend on the counter
        // around the icons being shown.
        for (const auto& icon : panel->tokenCounter->tokens)
            shown += icon->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }

    const ingameWorldProgressPrize& Prize() const { return *panel->worldProgress->prize; }
};

struct StripCase {
    int level;
    bool completed;
    // One entry for each slot from left to right; comparing whole vectors also pins the number of
    // slots to ten.
    std::vector<SlotState> expected;
};

TEST_F(IngamePanelTest, TheWorldStripMarksTheLevelsOfTheCurrentWorld) {
    ShowPanel();
    // A world has ten levels, and the slot is (level - 1) % 10. Level 4 falls on slot 3, so three
    // slots are completed and the fourth is current; level 11 falls on slot 0 again, and level 20,
    // once completed, fills the strip.
    const StripCase cases[] = {
        {1, false, {C, O, O, O, O, O, O, O, O, O}}, {1, true, {D, O, O, O, O, O, O, O, O, O}},
        {4, false, {D, D, D, C, O, O, O, O, O, O}}, {9, false, {D, D, D, D, D, D, D, D, C, O}},
        {9, true, {D, D, D, D, D, D, D, D, D, O}},  {10, false, {D, D, D, D, D, D, D, D, D, C}},
        {10, true, {D, D, D, D, D, D, D, D, D, D}}, {11, false, {C, O, O, O, O, O, O, O, O, O}},
        {20, true, {D, D, D, D, D, D, D, D, D, D}},
    };
    for (const StripCase& c : cases) {
        // One panel goes through all the cases in turn, so the step from a full strip at level 10
        // to level 11 also shows that old marks are cleared.
        panel->SetAsMain(c.level, c.completed);
        EXPECT_EQ(Strip(), c.expected) << "level " << c.level << " completed " << c.completed;
        EXPECT_EQ(panel->levelNumber->lvlText->text, "关卡 " + std::to_string(c.level));
        EXPECT_TRUE(Shown(panel->worldProgress.Get()));
        EXPECT_FALSE(Shown(panel->boxProgress.Get())) << "no progress bar between boxes";
    }
}

TEST_F(IngamePanelTest, TheStripStartsFromTheSavedLevel) {
    // The level is raised before the panel is shown and SetAsMain is not called, so the strip can
    // only have read the save. Level 13 is the third of its world: two slots completed, the third
    // current.
    RaiseLevelTo(13);
    ShowPanel();
    EXPECT_EQ(Strip(), (std::vector<SlotState>{D, D, C, O, O, O, O, O, O, O}));
}

TEST_F(IngamePanelTest, TheKeyPrizeShowsWhileARoomIsStillClosed) {
    ShowPanel();
    panel->SetAsMain(3, false);
    EXPECT_TRUE(Shown(&Prize())) << "the kitchen is still closed";
    EXPECT_EQ(Prize().animator->GetInteger("State"), 0);

    // Opening the last closed room changes nothing by itself here; the panel is told its look
    // again before the prize is checked.
    save->AddRoom(RoomId("Room_Kitchen"));
    panel->SetAsMain(4, false);
    EXPECT_FALSE(Shown(&Prize())) << "every room is open";
    // The key look must not bring the prize back when there is no room left to open.
    panel->SetAsKeyObtained();
    EXPECT_FALSE(Shown(&Prize()));
}

TEST_F(IngamePanelTest, TheKeyObtainedLookCompletesTheStripAndAnimatesTheKey) {
    ShowPanel();
    // An unfinished level 10 leaves the last slot current, so the full strip below must come from
    // the key look.
    panel->SetAsMain(10, false);
    panel->SetAsKeyObtained();
    EXPECT_EQ(Strip(), (std::vector<SlotState>(10, D)));
    EXPECT_EQ(Prize().animator->GetInteger("State"), 1);
    EXPECT_FALSE(Shown(panel->optionsBtn.Get()));

    panel->SetAsSolvingBox(false);
    EXPECT_FALSE(Shown(&Prize())) << "solving hides the key";
    // The animator is reset along with the hiding, so the prize does not come back in its obtained
    // pose.
    EXPECT_EQ(Prize().animator->GetInteger("State"), 0);
}

TEST_F(IngamePanelTest, TheTokenCounterShowsFromTokenFirstWithThePrizeMachineOn) {
    // Level 3 lies just below this threshold and level 4 on it, which makes the limit inclusive.
    config->tokenFirst = Number(4);
    save->AddTokens(2);
    ShowPanel();
    panel->SetAsMain(3, false);
    EXPECT_FALSE(Shown(panel->tokenCounter.Get()));
    panel->SetAsMain(4, false);
    EXPECT_TRUE(Shown(panel->tokenCounter.Get()));
    EXPECT_EQ(TokensShown(), 2) << "refreshed from the save";

    config->nineSlot = Switch(false);
    // Level 9 is well past the threshold, so only the switch can hide the counter. It is read on
    // each call, not once when the panel is shown.
    panel->SetAsMain(9, false);
    EXPECT_FALSE(Shown(panel->tokenCounter.Get()));
    panel->SetAsMain(9, false);
    // SetAsMain runs first so that the label and the strip are visible and HideProgress has
    // something to hide.
    panel->HideProgress();
    EXPECT_FALSE(Shown(panel->levelNumber.Get()));
    EXPECT_FALSE(Shown(panel->worldProgress.Get()));
}

struct TokenCase {
    const char* name;
    int first;
    // Zero means no repetition: only the first level pays.
    int interval;
    std::vector<int> tokenLevels;  // levels 1..12 whose end pays a token
};

class TokenLevelTest : public IngamePanelTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(TokenLevelTest, ALevelEndPaysATokenOnTheLevelsOfTheInterval) {
    const TokenCase& c = GetParam();
    config->tokenFirst = Number(c.first);
    config->tokenInterval = Number(c.interval);
    ShowPanel();
    std::vector<int> paid;
    for (int level = 1; level <= 12; ++level) {
        // A level pays when it is at or past the first one and its distance from it is a multiple
        // of the interval. With first 5 and interval 3 these are 5, 8 and 11; with interval 0 only
        // the first level itself is left.
        RaiseLevelTo(level);
        // Tokens are capped at three, so without emptying them a later level could pay and leave
        // the balance unchanged. Starting from zero, a balance of exactly 1 means that this level
        // paid.
        save->SpendAllTokens();
        panel->AddToken();
        if (save->Tokens() == 1)
            paid.push_back(level);
        // The counter appears from the first token level on, even on levels between two payments.
        EXPECT_EQ(Shown(panel->tokenCounter.Get()), level >= c.first) << "level " << level;
    }
    EXPECT_EQ(paid, c.tokenLevels);
}

INSTANTIATE_TEST_SUITE_P(Pacing, TokenLevelTest,
                         ::testing::Values(TokenCase{"Defaults", 3, 2, {3, 5, 7, 9, 11}},
                                           TokenCase{"NoInterval", 3, 0, {3}},
                                           TokenCase{"EveryThird", 5, 3, {5, 8, 11}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(IngamePanelTest, NoTokenWithThePrizeMachineOff) {
    config->nineSlot = Switch(false);
    // Level 3 does pay when the machine is on, as the next test shows, so the switch alone
    // explains the zero.
    RaiseLevelTo(3);
    ShowPanel();
    panel->AddToken();
    EXPECT_EQ(save->Tokens(), 0);
    EXPECT_FALSE(Shown(panel->tokenCounter.Get()));
}

TEST_F(IngamePanelTest, TokensStopAtThreeAndTheNextIconShowsEachTime) {
    RaiseLevelTo(3);
    ShowPanel();
    panel->SetAsMain(3, false);
    for (int i = 1; i <= 4; ++i) {
        // The level stays at 3, so each call is entitled to a token; the fourth one meets the cap
        // and changes neither the balance nor the icons.
        panel->AddToken();
        EXPECT_EQ(save->Tokens(), std::min(i, 3));
        EXPECT_EQ(TokensShown(), std::min(i, 3));
    }
}

TEST_F(IngamePanelTest, TheProgressBarFollowsTheBoxAndEmptiesBetweenBoxes) {
    ShowPanel();
    panel->SetAsSolvingBox(false);
    ASSERT_TRUE(Shown(panel->boxProgress.Get()));
    EXPECT_TRUE(Shown(panel->levelNumber.Get()));
    EXPECT_FALSE(Shown(panel->tokenCounter.Get()));
    // A reference to the live image, so each check below reads the fill at that moment.
    const engine::Image& fill = *panel->boxProgress->barFill;

    boxProgress->SetValue(0.5f);
    // The fill moves towards its value at a steady pace. After 0.3 s it is on its way, and after
    // 0.9 s in all it has passed the 0.75 s that half a bar takes and must stand exactly at 0.5.
    Seconds(0.3f);
    EXPECT_GT(fill.fillAmount(), 0.0f);
    EXPECT_LT(fill.fillAmount(), 0.5f) << "half a bar takes 0.75 s";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f);
    boxProgress->SetValue(0.25f);
    // At that pace the quarter of a bar back takes about 0.375 s.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.25f) << "it goes back as well";

    panel->SetAsMain(1, true);
    // No time passes after the call, so the bar is emptied at once and not animated down.
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
}

TEST_F(IngamePanelTest, ATimedChallengeHidesTheCurrenciesAndTheOptions) {
    ShowPanel();
    panel->SetAsSolvingBox(true);
    EXPECT_FALSE(Shown(panel->coinCounter.Get()));
    EXPECT_FALSE(Shown(panel->gemCounter.Get()));
    EXPECT_FALSE(Shown(panel->optionsBtn.Get()));
    EXPECT_FALSE(Shown(panel->boxProgress.Get()));
    // The same panel goes from a timed box to a plain one, so this look must show again what the
    // other one hid.
    panel->SetAsSolvingBox(false);
    EXPECT_TRUE(Shown(panel->coinCounter.Get()));
    EXPECT_TRUE(Shown(panel->optionsBtn.Get()));
}

TEST_F(IngamePanelTest, SubPanelsAreFoundByTheirExactType) {
    ShowPanel();
    auto* puzzle = panel->GetSubPanel<PuzzleSubPanel>();
    auto* build = panel->GetSubPanel<BuildSubPanel>();
    ASSERT_NE(puzzle, nullptr);
    ASSERT_NE(build, nullptr);
    EXPECT_TRUE(Shown(puzzle)) << "the panel shows the puzzle sub-panel";
    // The base class finds nothing although both sub-panels derive from it.
    EXPECT_EQ(panel->GetSubPanel<SubPanelBase>(), nullptr) << "only exact types are registered";

    // Showing hands back the registered instance and makes no new one.
    EXPECT_EQ(panel->ShowSubPanel<BuildSubPanel>(), build);
    panel->HideAllSubPanels();
    EXPECT_FALSE(Shown(puzzle));
    EXPECT_FALSE(Shown(build));
    panel->HideSubPanel<SubPanelBase>();  // nothing registered: nothing happens
}

TEST_F(IngamePanelTest, TheRotateHintShowsOnLevelTwoUntilTheBoxIsSolved) {
    ShowPanel();
    auto* puzzle = panel->GetSubPanel<PuzzleSubPanel>();
    EXPECT_FALSE(Shown(puzzle->rotateTutorial.Get())) << "level 1";
    RaiseLevelTo(2);
    // The hint is decided when the sub-panel is shown, so it is shown again after each change of
    // level.
    panel->ShowSubPanel<PuzzleSubPanel>();
    EXPECT_TRUE(Shown(puzzle->rotateTutorial.Get()));
    // Starting to play must not hide the hint; only the solved state does.
    gameState->SetValue(GameState::Ingame);
    EXPECT_TRUE(Shown(puzzle->rotateTutorial.Get()));
    gameState->SetValue(GameState::Solved);
    EXPECT_FALSE(Shown(puzzle->rotateTutorial.Get()));

    RaiseLevelTo(3);
    panel->ShowSubPanel<PuzzleSubPanel>();
    EXPECT_FALSE(Shown(puzzle->rotateTutorial.Get()));
}

TEST_F(IngamePanelTest, TheTapHintFollowsShowsAndAnyHideHidesIt) {
    ShowPanel();
    auto* puzzle = panel->GetSubPanel<PuzzleSubPanel>();
    puzzle->SetTutorialsActive(true);
    engine::Object* flap = world.CreateObject("Flap");
    engine::Object* other = world.CreateObject("OtherFlap");
    showTutorial->SetValue(engine::Ref<engine::Transform>(&flap->transform()));
    EXPECT_TRUE(Shown(puzzle->tapTutorial.Get()));
    EXPECT_EQ(puzzle->tapTutorial->CurrentHint(), &flap->transform());
    // A hide for a different flap still clears the hint: the transform sent with it is not
    // compared with the one being pointed at.
    hideTutorial->SetValue(engine::Ref<engine::Transform>(&other->transform()));
    EXPECT_FALSE(Shown(puzzle->tapTutorial.Get()));
    EXPECT_EQ(puzzle->tapTutorial->CurrentHint(), nullptr);
}

TEST_F(IngamePanelTest, RewardsReachTheSaveTogetherWhenTheLastBurstHasLanded) {
    save->AddMoney(40);
    ShowPanel();
    EXPECT_EQ(panel->coinCounter->text->text, "40");
    const engine::Vector3 box{0.0f, 0.0f, 0.0f};
    panel->RewardCoinsOnBoxOpened(box, 100);
    // The second reward starts while the first is still in the air, so both belong to one count:
    // 100 + 25 = 125 pending.
    Seconds(0.4f);
    panel->RewardCoinsOnCollection(box, 25);
    world.Frame();
    EXPECT_EQ(save->Money(), 40) << "nothing is credited while the coins fly";
    EXPECT_TRUE(panel->coinCounter->IsCounting());
    EXPECT_EQ(panel->CoinsRewarding(), 125);

    // Stops at the first change of the balance. Had the rewards been credited one by one, it would
    // stop at 140 or 65, not at 165; the limit keeps a count that never ends from hanging the
    // test.
    ASSERT_TRUE(world.RunUntil([&] { return save->Money() != 40; }, 600));
    EXPECT_EQ(save->Money(), 165) << "both rewards at once";
    EXPECT_FALSE(panel->coinCounter->IsCounting());
    EXPECT_EQ(panel->CoinsRewarding(), 0);
    EXPECT_EQ(panel->coinCounter->text->text, "165");
    // Extra time in which a second credit would show up.
    Seconds(1.0f);
    EXPECT_EQ(save->Money(), 165) << "credited once";
}

TEST_F(IngamePanelTest, GemsFlyIntoTheGemCounterAndLeaveTheCoinsAlone) {
    ShowPanel();
    panel->RewardGems({0.0f, 0.0f, 0.0f}, 1, nullptr, ui->Camera());
    world.Frame();
    EXPECT_EQ(save->Gems(), 0);
    EXPECT_TRUE(panel->gemCounter->IsCounting());
    // The two counters run independently: a gem reward must not start the coin counter.
    EXPECT_FALSE(panel->coinCounter->IsCounting());
    ASSERT_TRUE(UntilCountsDone());
    EXPECT_EQ(save->Gems(), 1);
    EXPECT_EQ(save->Money(), 0);
    EXPECT_EQ(panel->gemCounter->text->text, "1");
}

TEST_F(IngamePanelTest, TheOptionsHideTheCurrenciesAndTheBuildButtonsUntilTheyClose) {
    ShowPanel();
    // The build sub-panel is shown beforehand, because the options can only give back what was
    // visible when they opened.
    auto* build = panel->ShowSubPanel<BuildSubPanel>();
    panel->SetAsMain(1, false);
    ASSERT_TRUE(Press(panel->optionsBtn.Get()));
    auto* options = ui->GetOverlay<OptionsOverlay>();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(Shown(options));
    EXPECT_FALSE(Shown(panel->coinCounter.Get()));
    EXPECT_FALSE(Shown(panel->gemCounter.Get()));
    EXPECT_FALSE(Shown(panel->optionsBtn.Get()));
    EXPECT_FALSE(Shown(build));
    EXPECT_TRUE(Shown(panel->worldProgress.Get())) << "the strip stays";

    // The back key over the open options: the exit prompt goes in front.
    panel->ExitGameShow();
    auto* exitPrompt = ui->GetOverlay<ExitGameOverlay>();
    ASSERT_NE(exitPrompt, nullptr);
    EXPECT_TRUE(Shown(exitPrompt));
    // The last child of the interface is drawn in front of the others.
    EXPECT_EQ(ui->transform().children().back(), &exitPrompt->transform());

    exitPrompt->Hide();
    world.Frames(2);
    // Two overlays now hide the same widgets, and closing one must not show them while the other
    // is still open.
    EXPECT_FALSE(Shown(panel->coinCounter.Get())) << "the options are still open";
    options->Hide();
    // The panel is given two frames to notice that the overlay has closed.
    world.Frames(2);
    EXPECT_TRUE(Shown(panel->coinCounter.Get()));
    EXPECT_TRUE(Shown(panel->gemCounter.Get()));
    EXPECT_TRUE(Shown(panel->optionsBtn.Get()));
    EXPECT_TRUE(Shown(build));
}

TEST_F(IngamePanelTest, TheBackKeyAloneHidesOnlyWhatIsShown) {
    ShowPanel();
    panel->SetAsSolvingBox(true);  // currencies and options already hidden
    panel->ExitGameShow();
    auto* exitPrompt = ui->GetOverlay<ExitGameOverlay>();
    ASSERT_TRUE(Shown(exitPrompt));
    exitPrompt->Hide();
    world.Frames(2);
    // The prompt restores only what it hid itself. The timed look had hidden these before, so
    // closing the prompt must not undo it.
    EXPECT_FALSE(Shown(panel->coinCounter.Get())) << "what was hidden stays hidden";
    EXPECT_FALSE(Shown(panel->optionsBtn.Get()));
}

TEST_F(IngamePanelTest, CoinsInFlightWhenTheOptionsOpenAreStillCredited) {
    ShowPanel();
    panel->SetAsMain(1, false);
    panel->RewardCoinsOnBoxOpened({0.0f, 0.0f, 0.0f}, 100);
    world.Frame();
    ASSERT_TRUE(Press(panel->optionsBtn.Get()));  // hides the counter mid-count
    // Far longer than a visible count needs, so the zero balance shows that a hidden counter waits
    // and does not drop its reward.
    Seconds(3.0f);
    EXPECT_EQ(save->Money(), 0);
    ui->GetOverlay<OptionsOverlay>()->Hide();
    world.Frames(2);
    // Once visible again, the counter pays the whole reward within these two frames.
    EXPECT_EQ(save->Money(), 100);
    EXPECT_EQ(panel->CoinsRewarding(), 0);
    EXPECT_EQ(panel->coinCounter->text->text, "100");
}

// The save file is written on pause and on quit; rewards still flying then, or
// held back by a hidden counter, are in it, and the count still ends on the
// balance without paying twice.
struct WriteCase {
    const char* name;
    bool optionsOpen;
    bool quit;
};

TEST_F(IngamePanelTest, CoinsAndGemsInFlightWhenTheSaveIsWrittenAreInTheFile) {
    const WriteCase cases[] = {
        {"pause mid-count", false, false},
        {"pause under the options", true, false},
        {"quit mid-count", false, true},  // last: a world quits once
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one save, so the balances grow from case to case and each starts from
        // what the one before left: the second begins at 100 coins and expects 200 in the file.
        const int before = save->Money();
        const int gemsBefore = save->Gems();
        ShowPanel();
        panel->SetAsMain(1, false);
        panel->RewardCoinsOnBoxOpened({0.0f, 0.0f, 0.0f}, 100);
        panel->RewardGems({0.0f, 0.0f, 0.0f}, 2, nullptr, ui->Camera());
        world.Frame();
        if (c.optionsOpen) {
            ASSERT_TRUE(Press(panel->optionsBtn.Get()));
            // Time for the flight to pass while the counter is hidden, so here the amount is held
            // back and no longer in flight.
            Seconds(3.0f);
        }
        // Makes sure the rewards are still pending, so that their presence in the file can only
        // come from the write.
        ASSERT_EQ(save->Money(), before) << "not credited before the write";
        ASSERT_EQ(save->Gems(), gemsBefore);
        // Both ways out write the file; nothing here calls the save directly.
        if (c.quit)
            world.Quit();
        else
            world.SetPaused(true);
        const nlohmann::json file =
            nlohmann::json::parse(testing_support::ReadFile(folder.Path() / "savegame.json"));
        const SaveData110 written = file.at("SaveData100").at("value").get<SaveData110>();
        EXPECT_EQ(written.money, before + 100);
        EXPECT_EQ(written.gems, gemsBefore + 2);
        // The game has to run again, or the counters could not finish below.
        if (!c.quit)
            world.SetPaused(false);

        if (c.optionsOpen) {
            ui->GetOverlay<OptionsOverlay>()->Hide();
            world.Frames(2);
        } else {
            Seconds(3.0f);
        }
        // The amounts were already in the file while the counters were still under way, so the end
        // of the count must not add them a second time. The pending sums below must drop to zero
        // for the same reason.
        EXPECT_EQ(save->Money(), before + 100) << "paid once";
        EXPECT_EQ(save->Gems(), gemsBefore + 2);
        EXPECT_EQ(panel->CoinsRewarding(), 0);
        EXPECT_EQ(panel->GemsRewarding(), 0);
        EXPECT_EQ(panel->coinCounter->text->text, std::to_string(before + 100));
        EXPECT_EQ(panel->gemCounter->text->text, std::to_string(gemsBefore + 2));
    }
}

}  // namespace
