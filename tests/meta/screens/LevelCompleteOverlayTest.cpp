// The box's pay as the box hands it over: the level-complete overlay counts
// the coins, offers the timing claim at once and the plain claim later, and
// pays through the in-level panel's counter. With it the pet, key and coin
// screens of the same moment.

#include "meta/screens/LevelCompleteOverlay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "meta/screens/BoxCoinOverlay.h"
#include "meta/screens/KeyOverlay.h"
#include "meta/screens/LevelCompletePetOverlay.h"
#include "meta/screens/ScreenTestSupport.h"

namespace {

// The in-level panel is up before the test body runs. The coin tests open the overlay, step the
// world until the claims appear, and press one. A claim hands its coins to the panel's counter and
// the save grows when that count is done, so the tests call UntilCountsDone before they compare
// Money. The helpers read the overlay member, which is null until a test has shown one.
class LevelCompleteTest : public screens_test::ScreensTest {
  protected:
    LevelCompleteTest() { ShowPanel(); }

    // The time scale is global, so a test that stops the clock and then fails an ASSERT would hand
    // a stopped clock to the next test without this reset.
    ~LevelCompleteTest() override { engine::Time::SetTimeScale(1.0f); }

    // As the box does when its part is freed: the overlay, then its coins.
    LevelCompleteOverlay* Open(int amount = 100) {
        overlay = ui->ShowOverlay<LevelCompleteOverlay>();
        overlay->CountLevelCoins({0.0f, 0.5f, 0.0f}, amount);
        return overlay;
    }

    // The coins counted and both claims offered.
    void UntilClaimOffered() {
        // The limit of 300 turns a claim that never appears into a failure instead of an endless
        // wait. A failed ASSERT ends only this helper; the test body carries on.
        ASSERT_TRUE(world.RunUntil([this] { return Shown(overlay->claimBtn.Get()); }, 300));
    }

    // Moves x alone, since the tap takes the multiplier from the needle's horizontal place.
    void SetNeedle(float x) {
        engine::Transform& needle = *overlay->timingIndicator;
        needle.SetLocalPosition({x, needle.localPosition().y, 0.0f});
    }

    // The animator moves the needle, so a frozen needle is one whose animator is disabled.
    bool NeedleSwings() const { return overlay->claimTimingRvBtn->NeedleAnimator()->enabled(); }

    LevelCompleteOverlay* overlay = nullptr;
};

TEST_F(LevelCompleteTest, TheTimingClaimIsOfferedAtOnceAndThePlainClaimAfterwards) {
    Open(100);
    // The waits close in on both moments: the timing claim appears between 0.7 and 0.9 seconds
    // after opening, the plain claim between 2.2 and 2.5 seconds.
    Seconds(0.7f);
    EXPECT_FALSE(Shown(overlay->claimTimingRvBtn.Get())) << "the coins are still counted";
    Seconds(0.2f);
    ASSERT_TRUE(Shown(overlay->claimTimingRvBtn.Get()));
    EXPECT_TRUE(NeedleSwings());
    EXPECT_TRUE(overlay->claimTimingRvBtn->interactable());
    // Each label is the box amount times its zone: 100 x 2 and 100 x 5.
    EXPECT_EQ(overlay->claimTimingRvBtn->amountX2->text, "200");
    EXPECT_EQ(overlay->claimTimingRvBtn->amountX5->text, "500");
    EXPECT_FALSE(Shown(overlay->claimBtn.Get()));
    EXPECT_FALSE(Shown(overlay->claimRvBtn.Get()));
    Seconds(1.3f);
    EXPECT_FALSE(Shown(overlay->claimBtn.Get()));
    Seconds(0.3f);
    EXPECT_TRUE(Shown(overlay->claimBtn.Get()));
    EXPECT_FALSE(Shown(overlay->claimRvBtn.Get())) << "the double claim is never offered";
}

TEST_F(LevelCompleteTest, WithoutAVideoOnlyThePlainClaimIsOffered) {
    // Marked as not ready before the overlay opens, so that there is no video to offer when the
    // claims are chosen.
    Device().notReady.insert(LevelCompleteOverlay::kRvPlacement);
    Open(100);
    UntilClaimOffered();
    EXPECT_FALSE(Shown(overlay->claimTimingRvBtn.Get()));
    EXPECT_TRUE(Shown(overlay->claimBtn.Get()));
}

TEST_F(LevelCompleteTest, ThePlainClaimPaysTheBoxOnceThePanelHasCountedIt) {
    // Starting at 30 coins separates paid from unpaid: the balance stays at 30 while the coins fly
    // and reaches 30 + 100 = 130 once the panel's count ends. The interstitial opens within the
    // press, before a frame has run.
    save->AddMoney(30);
    Open(100);
    UntilClaimOffered();
    ASSERT_TRUE(Press(overlay->claimBtn.Get()));
    EXPECT_EQ(PlaquesOpened("level_win"), 1);
    EXPECT_FALSE(Shown(overlay->claimTimingRvBtn.Get()));
    EXPECT_FALSE(Press(overlay->claimBtn.Get())) << "one claim per box";
    world.Frame();
    EXPECT_EQ(save->Money(), 30) << "the coins are flying";
    EXPECT_TRUE(panel->coinCounter->IsCounting());
    Seconds(0.8f);
    EXPECT_FALSE(Shown(overlay)) << "the overlay closes 0.8 s after the claim";
    // The payment is checked with the overlay already hidden. It runs through the panel, so hiding
    // the overlay must not cut it short.
    ASSERT_TRUE(UntilCountsDone());
    EXPECT_EQ(save->Money(), 130);
}

// A local x of the needle at the tap, and the factor by which the box of 100 must then be paid.
struct NeedleCase {
    float x;
    int multiplier;
};

class NeedleTest : public LevelCompleteTest, public ::testing::WithParamInterface<NeedleCase> {};

TEST_P(NeedleTest, TheTimingClaimPaysTheZoneUnderTheNeedleAfterTheVideo) {
    Open(100);
    UntilClaimOffered();
    SetNeedle(GetParam().x);
    ASSERT_TRUE(Press(overlay->claimTimingRvBtn.Get()));
    EXPECT_FALSE(NeedleSwings()) << "the tap freezes the needle";
    // Zero lies in the fivefold zone. If the zone were read after the video instead of at the tap,
    // the case x = 160 would pay 500 and not the expected 300.
    SetNeedle(0.0f);  // the frozen needle no longer counts
    world.Frame();
    EXPECT_EQ(SoundPlays(*claimTimingSfx), 0) << "not before the video";
    ASSERT_TRUE(world.RunUntil([this] { return !Shown(overlay); }, 300));
    EXPECT_EQ(SoundPlays(*claimTimingSfx), 1);
    ASSERT_TRUE(UntilCountsDone());
    EXPECT_EQ(save->Money(), 100 * GetParam().multiplier);
    EXPECT_EQ(PlaquesOpened("level_win"), 0) << "the video replaces the interstitial";
}

INSTANTIATE_TEST_SUITE_P(Zones, NeedleTest,
                         ::testing::Values(NeedleCase{0.0f, 5}, NeedleCase{59.9f, 5},
                                           NeedleCase{-59.9f, 5}, NeedleCase{60.0f, 4},
                                           NeedleCase{-159.9f, 4}, NeedleCase{160.0f, 3},
                                           NeedleCase{239.9f, 3}, NeedleCase{-240.0f, 2},
                                           NeedleCase{400.0f, 2}));

TEST_F(LevelCompleteTest, AFailedVideoLeavesTheNeedleFrozenAndThePlainClaim) {
    Device().videoResult = Zg::ADResult::Failed;
    Open(100);
    UntilClaimOffered();
    ASSERT_TRUE(Press(overlay->claimTimingRvBtn.Get()));
    // Outlasts the video, which is answered after about one second. The failure pays nothing and
    // does not restart the needle, and the plain claim below still pays the single amount of 100.
    Seconds(1.5f);
    EXPECT_TRUE(Shown(overlay));
    EXPECT_FALSE(NeedleSwings());
    EXPECT_TRUE(Shown(overlay->claimTimingRvBtn.Get()));
    EXPECT_EQ(panel->CoinsRewarding(), 0);

    ASSERT_TRUE(Press(overlay->claimBtn.Get()));
    ASSERT_TRUE(UntilCountsDone());
    EXPECT_EQ(save->Money(), 100);
}

TEST_F(LevelCompleteTest, AVideoEndingAfterThePlainClaimDoesNotPayTheBoxAgain) {
    Open(100);
    UntilClaimOffered();
    ASSERT_TRUE(Press(overlay->claimTimingRvBtn.Get()));
    // The video is still open at this press. Its later success must find the box already claimed,
    // so the balance ends at 100 and not at 100 plus a multiple of it, and the timing sound stays
    // silent.
    ASSERT_TRUE(Press(overlay->claimBtn.Get()));
    Seconds(1.5f);
    ASSERT_TRUE(UntilCountsDone());
    EXPECT_EQ(save->Money(), 100);
    EXPECT_EQ(SoundPlays(*claimTimingSfx), 0);
}

// The last field is the balance once the claim has been counted, not the amount paid.
struct TopUpCase {
    int level;
    int saved;
    int claimed;
    int after;
};

class TopUpTest : public LevelCompleteTest, public ::testing::WithParamInterface<TopUpCase> {};

// Level six has a floor of 750 after a claim: 200 + 100 = 300 is lifted to 750, 650 + 100 meets it
// exactly, and 800 + 100 = 900 is left as it is. Levels five and seven have no floor, so 200 + 100
// stays at 300.
TEST_P(TopUpTest, OnLevelSixAClaimBringsTheCoinsUpToSevenHundredFifty) {
    const TopUpCase& c = GetParam();
    RaiseLevelTo(c.level);
    save->AddMoney(c.saved);
    Open(c.claimed);
    UntilClaimOffered();
    ASSERT_TRUE(Press(overlay->claimBtn.Get()));
    ASSERT_TRUE(UntilCountsDone());
    EXPECT_EQ(save->Money(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Claims, TopUpTest,
                         ::testing::Values(TopUpCase{6, 200, 100, 750}, TopUpCase{6, 800, 100, 900},
                                           TopUpCase{6, 650, 100, 750}, TopUpCase{5, 200, 100, 300},
                                           TopUpCase{7, 200, 100, 300}));

TEST_F(LevelCompleteTest, CollectedCoinsAddUpAndTheTimingAmountsFollow) {
    // CountLevelCoins is left out here, so the amount grows through AddCoins alone. The reward
    // block sits at goldPosLowT meanwhile and leaves it when ShowClaimBtns is called.
    overlay = ui->ShowOverlay<LevelCompleteOverlay>();
    overlay->ShowClaimBtn();
    EXPECT_EQ(overlay->rewardT->localPosition(), overlay->goldPosLowT->localPosition());
    for (int i = 0; i < 3; ++i) {
        overlay->AddCoins({0.0f, 0.5f, 0.0f}, 50, CoinCounter::Coinsplosion::Normal);
        EXPECT_EQ(overlay->TotalAmount(), 50 * (i + 1));
        // The label for factor three follows the running total: 150, 300 and 450 for totals of 50,
        // 100 and 150.
        EXPECT_EQ(overlay->claimTimingRvBtn->amountX3->text, std::to_string(150 * (i + 1)));
    }
    overlay->ShowClaimBtns(false);
    EXPECT_NE(overlay->rewardT->localPosition(), overlay->goldPosLowT->localPosition())
        << "the reward block is back in place";
    ASSERT_TRUE(world.RunUntil([this] { return Shown(overlay->claimBtn.Get()); }, 300));
    EXPECT_EQ(overlay->coinCounter->TotalOnDone(), 150);
    ASSERT_TRUE(Press(overlay->claimBtn.Get()));
    ASSERT_TRUE(UntilCountsDone());
    EXPECT_EQ(save->Money(), 150);

    overlay = ui->ShowOverlay<LevelCompleteOverlay>();
    EXPECT_EQ(overlay->TotalAmount(), 0) << "every showing starts afresh";
}

TEST_F(LevelCompleteTest, OnTheOppoChannelTheInterstitialComesOnATimerOfRealTime) {
    // With this flag the claim no longer opens the interstitial. A timer started with the overlay
    // does, between 1.1 and 1.4 seconds after opening.
    Kz::GameTest::isOppoChanel = true;
    Open(100);
    // At a time scale of 0 a timer on game time would never end, so the interstitial seen below
    // proves that real time is used.
    engine::Time::SetTimeScale(0.0f);
    Seconds(1.1f);
    EXPECT_EQ(PlaquesOpened("level_win"), 0);
    Seconds(0.3f);
    EXPECT_EQ(PlaquesOpened("level_win"), 1) << "also with the game's clock stopped";
    engine::Time::SetTimeScale(1.0f);
    UntilClaimOffered();
    ASSERT_TRUE(Press(overlay->claimBtn.Get()));
    Seconds(0.2f);
    EXPECT_EQ(PlaquesOpened("level_win"), 1) << "the claim opens none";
}

TEST_F(LevelCompleteTest, HidingTheOverlayBeforeTheTimerCancelsTheInterstitial) {
    Kz::GameTest::isOppoChanel = true;
    Open(100);
    // One second is short of the timer's 1.1 to 1.4 seconds and two seconds are beyond it, so a
    // timer that outlived Hide would show up in the last check.
    Seconds(1.0f);
    overlay->Hide();
    Seconds(1.0f);
    EXPECT_EQ(PlaquesOpened("level_win"), 0);
}

// ---------------------------------------------------------------- the pet

TEST_F(LevelCompleteTest, AnAdoptedPetHidesTheOverlayAfterTheVideo) {
    // The button asks for a video first, so the decision stays None while it plays. Adopt is set
    // once the video has succeeded, and the overlay then hides itself, which it does not do after
    // a refusal.
    auto* pet = ui->ShowOverlay<LevelCompletePetOverlay>();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Decision(), LevelCompletePetOverlay::Result::None);
    ASSERT_TRUE(Shown(pet->adoptHat.Get()));
    auto* adopt = pet->adoptHat->GetComponentInChildren<TavrelButton>();
    ASSERT_TRUE(Press(adopt));
    world.Frame();
    EXPECT_EQ(pet->Decision(), LevelCompletePetOverlay::Result::None);
    Seconds(1.2f);
    EXPECT_EQ(pet->Decision(), LevelCompletePetOverlay::Result::Adopt);
    EXPECT_FALSE(Shown(pet));
}

TEST_F(LevelCompleteTest, LettingThePetGoIsDecidedAtOnceAndTheCallerHidesTheOverlay) {
    Device().videoResult = Zg::ADResult::Failed;
    auto* pet = ui->ShowOverlay<LevelCompletePetOverlay>();
    ASSERT_TRUE(Press(pet->adoptHat->GetComponentInChildren<TavrelButton>()));
    Seconds(1.5f);
    EXPECT_EQ(pet->Decision(), LevelCompletePetOverlay::Result::None) << "the video failed";
    EXPECT_TRUE(Shown(pet));

    TavrelButton* decline = nullptr;
    // The button is found by its object name, so renaming it in the template would leave decline
    // null.
    for (TavrelButton* button : pet->gameObject().GetComponentsInChildren<TavrelButton>())
        if (button->name() == "DeclineBtn")
            decline = button;
    ASSERT_TRUE(Press(decline));
    EXPECT_EQ(pet->Decision(), LevelCompletePetOverlay::Result::LetGo);
    EXPECT_EQ(PlaquesOpened("game_out"), 1);
    EXPECT_TRUE(Shown(pet));

    // The test hides the overlay in the caller's place. The pointer is used again after the next
    // ShowOverlay, which shows the same instance, so the old LetGo has to be reset to None.
    pet->Hide();
    Device().notReady.insert(LevelCompletePetOverlay::kRvPlacement);
    ui->ShowOverlay<LevelCompletePetOverlay>();
    EXPECT_EQ(pet->Decision(), LevelCompletePetOverlay::Result::None);
    EXPECT_FALSE(Shown(pet->adoptHat.Get())) << "no video: no adoption offered";
}

// ---------------------------------------------------------------- key and coins

TEST_F(LevelCompleteTest, TheKeyOverlayShowsTheKeyObtainedAndClosesOnUse) {
    // The key overlay acts on the panel too: the panel's prize goes to State 1 and its options
    // button is out of sight while the key is up. Using the key opens an interstitial and closes
    // the overlay within the press.
    panel->SetAsMain(10, false);
    auto* key = ui->ShowOverlay<KeyOverlay>();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(panel->worldProgress->prize->animator->GetInteger("State"), 1);
    EXPECT_FALSE(Shown(panel->optionsBtn.Get()));
    ASSERT_TRUE(Press(key->useBtn.Get()));
    EXPECT_EQ(PlaquesOpened("game_win"), 1);
    EXPECT_FALSE(Shown(key));
}

TEST_F(LevelCompleteTest, TheCoinScreenShowsItsAmountAndClosesOnCollect) {
    auto* coins = ui->ShowOverlay<BoxCoinOverlay>();
    ASSERT_NE(coins, nullptr);
    // Init fills in the amount to show. Collecting closes the screen but leaves the balance at 0,
    // so whoever shows it has to book the 250 coins.
    coins->Init(250);
    EXPECT_EQ(coins->amountTxt->text, "250");
    ASSERT_TRUE(Press(coins->collectBtn.Get()));
    EXPECT_FALSE(Shown(coins));
    EXPECT_EQ(save->Money(), 0) << "it pays nothing itself";
}

}  // namespace
