/*
 * Pays coins for the moves left on a box. OnItemFreed either hides the overlay or shows the claim
 * button, and a tap on that starts AwardMoneyCo, which pays move by move into the in-level panel
 * and then hides. The move count comes from an IntValueListener on the same object.
 */
#include "meta/screens/MoveOverlay.h"

#include <string>

#include "base/ui/UiManager.h"
#include "data/config/TavrelConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "meta/screens/IngamePanel.h"
#include "gameplay/startup/CurrentConfig.h"

void MoveOverlay::Awake() {
    movesLeft_ =
        engine::Ref<Tavrel::Base::IntValueListener>(GetComponent<Tavrel::Base::IntValueListener>());
    if (TavrelButton* claim = claimBtn.Get())
        claim->AddListener(this, &MoveOverlay::OnTap);
}

// The label and the payout both read this, so they use the same source. A default EconomyManager
// steps in when none is assigned.
int MoveOverlay::CoinsPerMove() const {
    return economyManager != nullptr ? economyManager->CoinsForBoxOpened(0)
                                     : EconomyManager().CoinsForBoxOpened(0);
}

// A missing listener counts as no moves left, which makes OnItemFreed hide the overlay.
int MoveOverlay::MovesLeft() const {
    const Tavrel::Base::IntValueListener* listener = movesLeft_.Get();
    return listener != nullptr ? listener->CurrentValue() : 0;
}

void MoveOverlay::Show() {
    BasePanel::Show();
    if (MoveCounter* moveCounter = counter.Get())
        moveCounter->gameObject().SetActive(CurrentConfig().moves);
    if (TavrelButton* claim = claimBtn.Get()) {
        claim->gameObject().SetActive(false);
        claim->SetInteractable(true);
    }
    if (engine::Text* label = coinsPerMoveLeft.Get())
        label->text = std::to_string(CoinsPerMove());
}

void MoveOverlay::OnItemFreed() {
    if (MovesLeft() <= 0) {
        Hide();
        return;
    }
    SetClaimButtonActive(true);
    if (MoveCounter* moveCounter = counter.Get()) {
        if (engine::Animator* anim = moveCounter->Animator())
            anim->SetTrigger("Complete");
    }
}

void MoveOverlay::OnTap() {
    // Hidden before the routine starts, so a second tap cannot start a second payout.
    SetClaimButtonActive(false);
    StartRoutine(AwardMoneyCo());
}

void MoveOverlay::Hide() {
    if (MoveCounter* moveCounter = counter.Get()) {
        if (engine::Animator* anim = moveCounter->Animator()) {
            anim->SetTrigger("Reset");
            // Steps the animator at once, so that Reset is processed before the base hide.
            anim->Advance(engine::Time::deltaTime());
        }
    }
    BasePanel::Hide();
}

void MoveOverlay::SetMoveCounterActive(bool active) {
    // The config can veto a request to show the counter, but hiding it always goes through.
    if (MoveCounter* moveCounter = counter.Get())
        moveCounter->gameObject().SetActive(active && CurrentConfig().moves);
}

void MoveOverlay::SetClaimButtonActive(bool active) {
    if (TavrelButton* claim = claimBtn.Get())
        claim->gameObject().SetActive(active);
}

engine::Routine MoveOverlay::AwardMoneyCo() {
    co_await engine::WaitSeconds{0.6f};
    // The listener is read once, after the first wait, so later changes to it do not alter the
    // number of payouts. Three moves at 10 coins give three bursts of 10 while the counter shows
    // 2, 1, 0.
    int n = MovesLeft();
    while (n > 0) {
        MoveCounter* moveCounter = counter.Get();
        if (moveCounter != nullptr) {
            if (engine::Animator* anim = moveCounter->Animator())
                anim->SetTrigger("Claim");
        }
        // Looked up again for each move, because the current panel may change during the waits.
        const Tavrel::Base::UiManager* ui = Tavrel::Base::UiManager::Instance();
        IngamePanel* panel = ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr;
        const engine::RectTransform* center = coinsplosionCenter.Get();
        if (panel != nullptr && center != nullptr)
            panel->RewardCoinsOnBoxOpened(center->transform().position(), CoinsPerMove(),
                                          ui->Camera());
        // Lowered before it is shown. When the counter steps to 0, its own 0.6 s hide delay fits
        // within the 0.3 s and 0.8 s still to wait here.
        --n;
        if (moveCounter != nullptr)
            moveCounter->SetCount(n);
        co_await engine::WaitSeconds{0.3f};
    }
    co_await engine::WaitSeconds{0.8f};
    Hide();
}
