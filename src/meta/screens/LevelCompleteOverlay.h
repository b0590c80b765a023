#pragma once
// The box's pay: the box's coins are counted into the overlay's own counter,
// then the claim is offered. The plain claim pays the total; the timing claim
// pays the total times the multiplier under the swinging needle at the tap,
// after a rewarded video. Claimed coins fly into the in-level panel's counter
// and reach the save when it has counted them.

#include <memory>

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "gameplay/startup/AudioSfx.h"
#include "meta/screens/ClaimTimingBtn.h"
#include "meta/screens/CoinCounter.h"
#include "meta/screens/TavrelButton.h"

class LevelCompleteOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(LevelCompleteOverlay, "LevelCompleteOverlay");

    static constexpr const char* RvDoubleId = "LvlCompleteX2";
    static constexpr const char* RvTimingId = "LvlCompleteTapTime";
    static constexpr const char* kRvPlacement = "double_tkrb";
    static constexpr const char* kPlaque = "level_win";
    // On saved level 6 a claim tops the coins up to this.
    static constexpr int kLevelSixCoins = 750;

    LevelCompleteOverlay() = default;
    LevelCompleteOverlay(const LevelCompleteOverlay&) = default;

    // The multiplier under the needle at local x (0 is the centre).
    static int TimingMultiplier(float needleX);

    void Show() override;

    // The box's coins burst from a world point of the play field; the claim
    // follows 0.8 s later.
    void CountLevelCoins(const engine::Vector3& coinSplosionPosition, int amount);
    void AddCoins(const engine::Vector3& pos, int amount, CoinCounter::Coinsplosion splosionType);
    void ShowClaimBtns(bool forceTiming);
    // The reward block moves down, out of the way of collected coins.
    void ShowClaimBtn();

    void OnClaimClicked();
    void OnClaimTimingRvClicked();
    void OnClaimRvClicked();
    // Pays `amount` once per showing (a level-6 top-up included), then hides.
    void Claim(int amount);
    void ShowPlaque();

    int TotalAmount() const { return totalAmount_; }

    // Authored.
    engine::Ref<CoinCounter> coinCounter;
    engine::Ref<TavrelButton> claimBtn;
    engine::Ref<TavrelButton> claimRvBtn;
    engine::Ref<ClaimTimingBtn> claimTimingRvBtn;
    engine::Ref<engine::Transform> timingIndicator;
    std::shared_ptr<AudioSfx> claimX2Sfx;
    std::shared_ptr<AudioSfx> claimTimingSfx;
    engine::Ref<engine::Transform> goldPosLowT;
    engine::Ref<engine::Transform> rewardT;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    engine::Routine CountLevelCoinsCo(engine::Vector3 position, int amount);
    engine::Routine ShowClaimBtnsCo();
    engine::Routine ClaimCo(int amount);
    void StopPlaqueTimer();

    int totalAmount_ = 0;
    bool claimed_ = false;
    engine::Vector3 mylocalPos_{0.0f, 0.0f, 0.0f};
    engine::RoutineHandle showPlaqueCor_;
};
