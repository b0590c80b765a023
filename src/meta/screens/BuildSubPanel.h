#pragma once
// The in-level panel's sub-panel between boxes: one flow button at a time
// (open, order or prize machine), the house button, the auto-build button
// and the challenge button. The open action is also laid over the next box
// as an invisible button, so that a tap on the box opens it.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "meta/screens/BuildSubAutoBuild.h"
#include "meta/screens/BuildSubChallenge.h"
#include "meta/screens/BuildSubHouse.h"
#include "meta/screens/SubPanelBase.h"
#include "meta/screens/TavrelButton.h"

class ChallengeDB;

class BuildSubPanel : public SubPanelBase {
  public:
    BuildSubPanel() = default;
    BuildSubPanel(const BuildSubPanel&) = default;

    // Flow buttons off; shown afresh, the side buttons start hidden too.
    void Show() override;
    // Also drops the flow buttons' actions.
    void Hide() override;

    // The open button (and its twin over the next box) runs `action`.
    void ShowOpen(engine::Handler<> action, const engine::Bounds& nextBoxBounds);
    void ShowOrder(engine::Handler<> action);
    // Only the prize-machine button; nothing else changes.
    void ShowNineSlot(engine::Handler<> action);
    void ShowFlowButton(TavrelButton* button, engine::Handler<> action);
    // Each flow button active exactly when it is `button` (null: all off).
    void SetActiveButton(TavrelButton* button);
    // Flow buttons off, the house button visible but not pressable.
    void ShowHouseBtn();
    void UpdateHouse();

    void ShowAutoBuild(bool interactable, bool force);
    void HideAutoBuild();
    void UpdateAutoBuild();
    void AddThreeWrenches();
    // The auto-build button shown interactable and, when visible, highlighted.
    void ShowAnHighlightAutoBuild();

    // Shown while challenges are on and reached at the saved level.
    void ShowChallenge();
    void HideChallenge();

    // The play field's ray toward the button as the player sees it: where
    // flights to it aim.
    engine::Ray GetHouseButtonWorldRay() const;
    engine::Ray GetAutoBuildButtonWorldRay() const;

    // Auto-build mode hides the side and flow buttons and brings them back.
    void OnAutoBuildOn();
    void OnAutoBuildClosed();
    void StashState();
    void PopState();

    // Authored.
    engine::Ref<TavrelButton> openBtn;
    engine::Ref<TavrelButton> openOverBoxBtn;
    engine::Ref<TavrelButton> orderBtn;
    engine::Ref<TavrelButton> nineSlotBtn;
    engine::Ref<BuildSubHouse> house;
    engine::Ref<BuildSubAutoBuild> autoBuild;
    engine::Ref<BuildSubChallenge> challenge;
    std::shared_ptr<ChallengeDB> challengeDB;

  private:
    void ShowSideButtons();
    void LayOverBox(const engine::Bounds& bounds);

    std::vector<engine::Ref<TavrelButton>> flowButtons_;
    std::vector<engine::Ref<engine::Object>> stashedState_;
};
