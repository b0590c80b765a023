/*
 * Adds up a box's coins and pays the total once per showing. Show clears totalAmount_ and claimed_
 * and hides the buttons; AddCoins raises the total, and ShowClaimBtns brings up the offers, either
 * after CountLevelCoins has waited or by a direct call. The plain click and both video callbacks
 * end in Claim, where claimed_ lets one through, and ClaimCo then pays and hides. Beside this, a
 * timer on the OPPO channel opens the interstitial; it starts in Show and is stopped when the
 * overlay is disabled.
 */
#include "meta/screens/LevelCompleteOverlay.h"

#include <cmath>

#include "base/ui/UiManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/OppoPlaque.h"
#include "publisher/AD.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"

namespace {

void SetObjectActive(const engine::Component* component, bool active) {
    if (component != nullptr)
        component->gameObject().SetActive(active);
}

}  // namespace

// The zones are symmetric and their upper bounds exclusive: -59 gives 5, 60 gives 4, 160 gives 3
// and 240 gives 2.
int LevelCompleteOverlay::TimingMultiplier(float needleX) {
    const float x = std::abs(needleX);
    if (x < 60.0f)
        return 5;
    if (x < 160.0f)
        return 4;
    if (x < 240.0f)
        return 3;
    return 2;
}

void LevelCompleteOverlay::Awake() {
    if (TavrelButton* button = claimBtn.Get())
        button->AddListener(this, &LevelCompleteOverlay::OnClaimClicked);
    if (TavrelButton* button = claimRvBtn.Get())
        button->AddListener(this, &LevelCompleteOverlay::OnClaimRvClicked);
    if (ClaimTimingBtn* button = claimTimingRvBtn.Get())
        button->AddListener(this, &LevelCompleteOverlay::OnClaimTimingRvClicked);
}

void LevelCompleteOverlay::Show() {
    BasePanel::Show();
    totalAmount_ = 0;
    claimed_ = false;
    if (CoinCounter* counter = coinCounter.Get())
        counter->SetValue(0);
    SetObjectActive(claimBtn.Get(), false);
    SetObjectActive(claimRvBtn.Get(), false);
    SetObjectActive(claimTimingRvBtn.Get(), false);
    // Remembers where the reward block stands, so that ShowClaimBtns can undo the move made by
    // ShowClaimBtn.
    if (const engine::Transform* block = rewardT.Get())
        mylocalPos_ = block->localPosition();
    ShowPlaque();
}

void LevelCompleteOverlay::CountLevelCoins(const engine::Vector3& coinSplosionPosition,
                                           int amount) {
    StartRoutine(CountLevelCoinsCo(coinSplosionPosition, amount));
}

// The position is a value parameter because a coroutine keeps its own copy of one, whereas a
// reference could outlive the caller's vector.
engine::Routine LevelCompleteOverlay::CountLevelCoinsCo(engine::Vector3 position, int amount) {
    AddCoins(position, amount, CoinCounter::Coinsplosion::Wide);
    co_await engine::WaitSeconds{0.8f};
    ShowClaimBtns(false);
}

// Amounts accumulate: 30 and then 20 leave a total of 50. The total grows even without a counter,
// so the claim does not depend on the display.
void LevelCompleteOverlay::AddCoins(const engine::Vector3& pos, int amount,
                                    CoinCounter::Coinsplosion splosionType) {
    totalAmount_ += amount;
    if (CoinCounter* counter = coinCounter.Get()) {
        counter->SetActive(true);
        counter->RewardCoins(pos, amount, engine::Camera::main(), splosionType);
    }
    if (ClaimTimingBtn* timing = claimTimingRvBtn.Get())
        timing->SetValue(totalAmount_);
}

void LevelCompleteOverlay::ShowClaimBtns(bool /*forceTiming*/) {
    StartRoutine(ShowClaimBtnsCo());
    if (engine::Transform* block = rewardT.Get())
        block->SetLocalPosition(mylocalPos_);
}

engine::Routine LevelCompleteOverlay::ShowClaimBtnsCo() {
    SetObjectActive(claimRvBtn.Get(), false);
    // Two separate answers: timingOffered decides whether the timing button is visible, videoPath
    // whether the video buttons react to taps.
    const bool timingOffered = Kz::AD::IsVideoReady(kRvPlacement, true);
    const bool videoPath = Kz::GameCtrl::inst()->IsVideoReady();
    if (ClaimTimingBtn* timing = claimTimingRvBtn.Get()) {
        timing->gameObject().SetActive(timingOffered);
        timing->SetInteractable(videoPath);
        if (timingOffered) {
            timing->SetNeedleSwinging(true);
            timing->SetValue(totalAmount_);
        }
    }
    if (TavrelButton* doubleClaim = claimRvBtn.Get())
        doubleClaim->SetInteractable(videoPath);
    // The plain claim joins the video offer only after 1.5 s.
    co_await engine::WaitSeconds{1.5f};
    SetObjectActive(claimBtn.Get(), true);
}

void LevelCompleteOverlay::ShowClaimBtn() {
    engine::Transform* block = rewardT.Get();
    const engine::Transform* low = goldPosLowT.Get();
    if (block != nullptr && low != nullptr)
        block->SetLocalPosition(low->localPosition());
}

void LevelCompleteOverlay::OnClaimClicked() {
    // On the OPPO channel the timer from ShowPlaque opens the interstitial, so the click does not
    // ask for another.
    if (!Kz::GameTest::isOppoChanel)
        Kz::AD::OpenPlaque(kPlaque);
    SetObjectActive(claimRvBtn.Get(), false);
    SetObjectActive(claimTimingRvBtn.Get(), false);
    Claim(totalAmount_);
}

// Fixes the multiplier at the tap but reads the total when the video pays. With the needle at 100,
// a total of 30 pays 30 * 4 = 120.
void LevelCompleteOverlay::OnClaimTimingRvClicked() {
    ClaimTimingBtn* timing = claimTimingRvBtn.Get();
    if (timing != nullptr)
        timing->SetNeedleSwinging(false);
    const engine::Transform* needle = timingIndicator.Get();
    // A missing needle is read as 0, the centre, which gives 5.
    const int multiplier = TimingMultiplier(needle != nullptr ? needle->localPosition().x : 0.0f);
    if (!Kz::GameCtrl::inst()->IsVideoReady())
        return;
    const engine::Ref<LevelCompleteOverlay> self(this);
    Kz::GameCtrl::inst()->ShowRewardVideo(
        kRvPlacement,
        [self, multiplier] {
            LevelCompleteOverlay* live = self.Get();
            // Claim would refuse a second payment anyway; testing claimed_ here as well keeps the
            // sound from playing for a claim that pays nothing.
            if (live == nullptr || live->claimed_)
                return;
            if (live->claimTimingSfx)
                live->claimTimingSfx->Play();
            live->Claim(live->totalAmount_ * multiplier);
        },
        nullptr);
}

// Follows the callback path of the timing claim, with a fixed factor and its own sound: a total of
// 30 pays 60.
void LevelCompleteOverlay::OnClaimRvClicked() {
    const engine::Ref<LevelCompleteOverlay> self(this);
    Kz::GameCtrl::inst()->ShowRewardVideo(
        kRvPlacement,
        [self] {
            LevelCompleteOverlay* live = self.Get();
            if (live == nullptr || live->claimed_)
                return;
            if (live->claimX2Sfx)
                live->claimX2Sfx->Play();
            live->Claim(live->totalAmount_ * 2);
        },
        nullptr);
}

void LevelCompleteOverlay::Claim(int amount) {
    // A video that pays after the plain claim (or a second tap) would pay
    // the box twice.
    if (claimed_ || !gameObject().activeInHierarchy())
        return;
    // Set before the routine starts, so further calls during ClaimCo's wait are refused.
    claimed_ = true;
    if (const SaveGameManager* save = SaveGameManager::Instance()) {
        // The top-up can raise a claim but not lower it. With 600 saved on level 6, a claim of 100
        // becomes 150 and a claim of 200 stays 200. This needs Money() to be read before the claim
        // is credited.
        const int topUp = kLevelSixCoins - save->Money();
        if (save->Level() == 6 && topUp > amount)
            amount = topUp;
    }
    StartRoutine(ClaimCo(amount));
}

engine::Routine LevelCompleteOverlay::ClaimCo(int amount) {
    SetObjectActive(claimBtn.Get(), false);
    SetObjectActive(claimRvBtn.Get(), false);
    CoinCounter* counter = coinCounter.Get();
    if (counter != nullptr)
        counter->SetActive(false);
    auto* ui = Tavrel::Base::UiManager::Instance();
    IngamePanel* panel = ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr;
    // The panel credits the save once it has counted the coins, so AddMoney belongs in the other
    // branch only; doing both would pay twice.
    if (panel != nullptr) {
        // The counter has just been switched off, but its position still serves as the starting
        // point of the coins.
        const engine::Vector3 from =
            counter != nullptr ? counter->transform().position() : transform().position();
        panel->RewardCoinsOnCollection(from, amount, ui->Camera());
    } else if (SaveGameManager* save = SaveGameManager::Instance()) {
        engine::Log::Error(
            "LevelCompleteOverlay finds no IngamePanel; the claim is credited at once");
        save->AddMoney(amount);
    }
    co_await engine::WaitSeconds{0.8f};
    Hide();
}

void LevelCompleteOverlay::ShowPlaque() {
    if (!Kz::GameTest::isOppoChanel)
        return;
    // Cancels a timer that is still pending, so calling this twice leaves one interstitial due
    // instead of two.
    StopPlaqueTimer();
    showPlaqueCor_ = StartRoutine(ShowPlaqueAfterDelayCo(kPlaque));
}

void LevelCompleteOverlay::StopPlaqueTimer() {
    if (showPlaqueCor_.IsRunning())
        StopRoutine(showPlaqueCor_);
    showPlaqueCor_ = {};
}

// Closing the overlay within the delay cancels the interstitial, because the waiting routine is
// stopped here.
void LevelCompleteOverlay::OnDisable() {
    if (Kz::GameTest::isOppoChanel)
        StopPlaqueTimer();
}
