/*
 * Shows how many challenges are open and introduces them once. Init feeds the counter, resets the
 * bubble and consults the save, while a click opens the challenge overlay.
 */
#include "meta/screens/BuildSubChallenge.h"

#include <string>

#include "base/ui/UiManager.h"
#include "data/db/ChallengeDB.h"
#include "data/save/SaveGameManager.h"
#include "meta/challenges/ChallengeOverlay.h"

void BuildSubChallengeCounter::SetValue(int value) {
    if (engine::Text* label = count.Get())
        label->text = std::to_string(value);
    gameObject().SetActive(value > 0);
}

void BuildSubChallenge::Init() {
    const int open = challengeDB ? challengeDB->GetOpenCount() : 0;
    if (BuildSubChallengeCounter* shown = counter.Get())
        shown->SetValue(open);
    engine::Object* bubble = intro.Get();
    if (bubble != nullptr)
        bubble->SetActive(false);
    SaveGameManager* save = SaveGameManager::Instance();
    if (open > 0 && save != nullptr && !save->HasShownChallengeIntro()) {
        if (bubble != nullptr)
            bubble->SetActive(true);
        // Recorded even when no bubble is assigned, and only with an open challenge, so a count of
        // 0 does not use up the intro.
        save->OnChallengeIntroShown();
    }
}

void BuildSubChallenge::OnClick() {
    if (auto* ui = Tavrel::Base::UiManager::Instance())
        ui->ShowOverlay<ChallengeOverlay>();
}

void BuildSubChallenge::SetInteractable(bool interactable) {
    if (TavrelButton* button = challengeBtn.Get())
        button->SetInteractable(interactable);
}
