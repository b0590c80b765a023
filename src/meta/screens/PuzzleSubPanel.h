#pragma once
// The in-level panel's sub-panel while a box is being solved: the tap hint
// finger and, on level 2, the rotate hint.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "gameplay/fx/IngameRotateTutorial.h"
#include "gameplay/fx/IngameTapTutorial.h"
#include "gameplay/level/GameState.h"
#include "meta/screens/SubPanelBase.h"

class PuzzleSubPanel : public SubPanelBase {
  public:
    PuzzleSubPanel() = default;
    PuzzleSubPanel(const PuzzleSubPanel&) = default;

    void Show() override;

    // Listener of the game state: a solved box needs no rotate hint.
    void OnGameStateChanged(GameState state);
    // Listeners of the tap-hint events (the pet carrier calls them too).
    void OnShowTapTutorial(engine::Ref<engine::Transform> hint);
    void OnHideTapTutorial(engine::Ref<engine::Transform> hint);
    void SetTutorialsActive(bool active);

    engine::Ref<engine::Object> tutorialHat;  // authored
    engine::Ref<IngameTapTutorial> tapTutorial;
    engine::Ref<IngameRotateTutorial> rotateTutorial;

  protected:
    void Awake() override;
};
