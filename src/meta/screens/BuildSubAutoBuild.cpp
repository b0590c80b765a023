/*
 * Decides when the auto-build button is visible and what a tap on it does. Show combines video
 * readiness, configuration and save progress, while UpdateWrenchCount picks between count and
 * icons and also runs from OnEnable. A tap with a wrench in the save opens the overlay directly;
 * without one it plays a rewarded video whose success callback adds a wrench and then opens the
 * same overlay. The pending flag blocks further taps until one of the video callbacks clears it.
 */
#include "meta/screens/BuildSubAutoBuild.h"

#include <string>

#include "base/ui/UiManager.h"
#include "data/config/TavrelConfig.h"
#include "data/save/SaveGameManager.h"
#include "gameplay/build/AutoBuildOverlay.h"
#include "gameplay/startup/CurrentConfig.h"
#include "publisher/AD.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"

void BuildSubAutoBuild::Awake() {
    // An authored reference wins; the lookup on the same object only fills a gap, and must come
    // before the listener is attached.
    if (!btn)
        btn = engine::Ref<TavrelButton>(GetComponent<TavrelButton>());
    if (!animator)
        animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (TavrelButton* button = btn.Get())
        button->AddListener(this, &BuildSubAutoBuild::OnTap);
}

void BuildSubAutoBuild::Show(bool interactable, bool force) {
    SaveGameManager* save = SaveGameManager::Instance();
    const bool earned =
        save != nullptr && save->HasReceivedFirstWrench() && !save->NoItemsInBuildArea();
    // Force replaces only the progress condition. Even a forced button stays hidden when no video
    // is ready or auto-build is switched off.
    const bool visible =
        Kz::AD::IsVideoReady(kRvPlacement, true) && CurrentConfig().autobuild && (force || earned);
    gameObject().SetActive(visible);
    if (TavrelButton* button = btn.Get())
        button->SetInteractable(interactable);
    // The intro waits for a visible, tappable, unforced button and at least one wrench. With 0
    // wrenches it is not marked as shown, so a later Show can still present it.
    if (visible && interactable && !force && save != nullptr && save->Wrenches() >= 1 &&
        !save->HasShownAutobuildIntro()) {
        if (engine::Object* bubble = intro.Get())
            bubble->SetActive(true);
        save->OnAutobuildIntroShown();
    }
}

void BuildSubAutoBuild::Hide() {
    gameObject().SetActive(false);
}

void BuildSubAutoBuild::Highlight() {
    if (engine::Animator* anim = animator.Get())
        anim->SetTrigger("highlight");
}

void BuildSubAutoBuild::AddThreeWrenches() {
    if (engine::Object* marker = addThree.Get())
        marker->SetActive(true);
}

void BuildSubAutoBuild::UpdateWrenchCount() {
    const SaveGameManager* save = SaveGameManager::Instance();
    const int wrenches = save != nullptr ? save->Wrenches() : 0;
    // At zero exactly one of the two icons is on, depending on IsVideoIconShow; with wrenches both
    // are off and the number takes their place.
    if (wrenches == 0) {
        const bool videoIcon = Kz::GameTest::IsVideoIconShow();
        Kz::GameTest::MySetActive(rvIcon.Get(), videoIcon);
        Kz::GameTest::MySetActive(jiesuo.Get(), !videoIcon);
    } else {
        Kz::GameTest::MySetActive(rvIcon.Get(), false);
        Kz::GameTest::MySetActive(jiesuo.Get(), false);
    }
    if (engine::Text* label = countTxt.Get()) {
        label->gameObject().SetActive(wrenches > 0);
        label->text = std::to_string(wrenches);
    }
}

void BuildSubAutoBuild::OnDisable() {
    // The marker lasts only while the button is enabled, so it does not reappear the next time the
    // button is shown.
    if (engine::Object* marker = addThree.Get())
        marker->SetActive(false);
}

void BuildSubAutoBuild::OnTap() {
    if (engine::Object* bubble = intro.Get())
        bubble->SetActive(false);
    // One video earns one wrench and enters the mode once: a second entry
    // would stash the already hidden slot actions over the real ones.
    if (videoPending_)
        return;
    const SaveGameManager* save = SaveGameManager::Instance();
    if (save != nullptr && save->Wrenches() >= 1) {
        GoToAutoBuild();
    } else if (Kz::GameCtrl::inst()->IsVideoReady()) {
        // Set before the video is requested, so that a callback running during the call could not
        // have its reset overwritten.
        videoPending_ = true;
        // The callbacks hold a Ref and test it instead of using this, because the button may be
        // gone by the time the video ends.
        const engine::Ref<BuildSubAutoBuild> self(this);
        Kz::GameCtrl::inst()->ShowRewardVideo(
            kRvPlacement,
            [self] {
                if (BuildSubAutoBuild* live = self.Get()) {
                    live->videoPending_ = false;
                    live->OnRvSuccess();
                }
            },
            [self] {
                // Clearing the flag here lets the player tap again after a video that earned
                // nothing.
                if (BuildSubAutoBuild* live = self.Get())
                    live->videoPending_ = false;
            });
    }
}

void BuildSubAutoBuild::GoToAutoBuild() {
    if (auto* ui = Tavrel::Base::UiManager::Instance())
        ui->ShowOverlay<AutoBuildOverlay>();
}

void BuildSubAutoBuild::OnRvSuccess() {
    // The save marks the first wrench as received with it.
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->AddWrench(1);
    GoToAutoBuild();
}
