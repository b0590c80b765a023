/*
 * Looks up the two tutorial hints among its children, hides both, and later shows or hides them as
 * calls come in. The rotate hint appears in Show and goes away when the state becomes Solved,
 * while tap-hint calls are passed on with their target. Awake fills the references the other
 * methods test, so a panel without one of the hints skips that part.
 */
#include "meta/screens/PuzzleSubPanel.h"

#include <utility>

#include "data/save/SaveGameManager.h"

void PuzzleSubPanel::Awake() {
    tapTutorial = engine::Ref<IngameTapTutorial>(GetComponentInChildren<IngameTapTutorial>(true));
    rotateTutorial =
        engine::Ref<IngameRotateTutorial>(GetComponentInChildren<IngameRotateTutorial>(true));
    if (IngameTapTutorial* tap = tapTutorial.Get())
        tap->gameObject().SetActive(false);
    if (IngameRotateTutorial* rotate = rotateTutorial.Get())
        rotate->gameObject().SetActive(false);
}

void PuzzleSubPanel::Show() {
    SubPanelBase::Show();
    const SaveGameManager* save = SaveGameManager::Instance();
    IngameRotateTutorial* rotate = rotateTutorial.Get();
    // At a level other than 2 the hint is left as it was, which after Awake means hidden.
    if (save != nullptr && save->Level() == 2 && rotate != nullptr)
        rotate->gameObject().SetActive(true);
}

void PuzzleSubPanel::OnGameStateChanged(GameState state) {
    IngameRotateTutorial* rotate = rotateTutorial.Get();
    if (state == GameState::Solved && rotate != nullptr)
        rotate->gameObject().SetActive(false);
}

void PuzzleSubPanel::OnShowTapTutorial(engine::Ref<engine::Transform> hint) {
    if (IngameTapTutorial* tap = tapTutorial.Get())
        tap->Show(std::move(hint));
}

void PuzzleSubPanel::OnHideTapTutorial(engine::Ref<engine::Transform> hint) {
    if (IngameTapTutorial* tap = tapTutorial.Get())
        tap->Hide(std::move(hint));
}

// Switches tutorialHat, which Awake does not look up or hide.
void PuzzleSubPanel::SetTutorialsActive(bool active) {
    if (engine::Object* hat = tutorialHat.Get())
        hat->SetActive(active);
}
