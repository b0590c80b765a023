/*
 * Offers a found pet for adoption and keeps the answer in decision_ for the caller to read. Show
 * resets it to None; declining sets LetGo at once, while adopting sets Adopt only when the video
 * pays. On the OPPO channel either decision stops the timer that Show started.
 */
#include "meta/screens/LevelCompletePetOverlay.h"

#include "meta/screens/OppoPlaque.h"
#include "publisher/AD.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"

void LevelCompletePetOverlay::Show() {
    BasePanel::Show();
    decision_ = Result::None;
    if (engine::Object* hat = adoptHat.Get())
        hat->SetActive(Kz::AD::IsVideoReady(kRvPlacement, true));
    if (Kz::GameTest::isOppoChanel) {
        StopPlaqueTimer();
        showPlaqueCor_ = StartRoutine(ShowPlaqueAfterDelayCo(kPlaque));
    }
}

void LevelCompletePetOverlay::AdoptClicked() {
    if (!Kz::GameCtrl::inst()->IsVideoReady())
        return;
    Kz::GameCtrl::inst()->ShowRewardVideo(
        kRvPlacement,
        [self = engine::Ref<LevelCompletePetOverlay>(this)] {
            if (LevelCompletePetOverlay* live = self.Get())
                live->OnRvSuccess();
        },
        nullptr);
}

void LevelCompletePetOverlay::OnRvSuccess() {
    // Recorded before Hide, so code that reacts to the closing already finds the decision.
    decision_ = Result::Adopt;
    Hide();
    if (Kz::GameTest::isOppoChanel)
        StopPlaqueTimer();
}

void LevelCompletePetOverlay::DeclineClicked() {
    decision_ = Result::LetGo;
    // On the OPPO channel a decision made within the delay cancels the interstitial; elsewhere
    // declining is what opens it.
    if (Kz::GameTest::isOppoChanel)
        StopPlaqueTimer();
    else
        Kz::AD::OpenPlaque(kPlaque);
}

void LevelCompletePetOverlay::StopPlaqueTimer() {
    if (showPlaqueCor_.IsRunning())
        StopRoutine(showPlaqueCor_);
    showPlaqueCor_ = {};
}

void LevelCompletePetOverlay::OnDisable() {
    if (Kz::GameTest::isOppoChanel)
        StopPlaqueTimer();
}
