/*
 * Runs the build sub-panel as one flow button at a time plus house, auto-build and challenge
 * buttons at the side. Show must come first, because it fills the list of flow buttons that
 * SetActiveButton switches; the ShowOpen, ShowOrder and similar calls then pick one and attach its
 * action. The open button has a twin laid over the box in the play field, sized from the camera's
 * view of it. While auto-build runs, the visible buttons are hidden and remembered, then shown
 * again when it closes.
 */
#include "meta/screens/BuildSubPanel.h"

#include <utility>

#include "base/ui/UiManager.h"
#include "data/config/TavrelConfig.h"
#include "data/db/ChallengeDB.h"
#include "data/save/SaveGameManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/startup/CurrentConfig.h"
#include "meta/screens/UiWorldPoint.h"

namespace {

void SetObjectActive(const engine::Component* component, bool active) {
    if (component != nullptr)
        component->gameObject().SetActive(active);
}

// The main camera's ray through the screen point where the interface shows
// the component.
engine::Ray RayThroughInterfacePoint(const engine::Component* target) {
    const engine::Camera* main = engine::Camera::main();
    // Without a target or a main camera the caller gets a default ray, so no null reaches the code
    // below.
    if (target == nullptr || main == nullptr)
        return {};
    engine::Vector2 screen{0.0f, 0.0f};
    const auto* ui = Tavrel::Base::UiManager::Find();
    if (const engine::Canvas* canvas = ui != nullptr ? ui->Canvas() : nullptr) {
        screen = canvas->WorldToScreenPoint(target->transform().position());
    } else {
        const engine::Vector3 position = target->transform().position();
        // With no canvas to convert through, the component's x and y are taken as screen
        // coordinates directly.
        screen = {position.x, position.y};
    }
    return main->ScreenPointToRay(screen);
}

}  // namespace

void BuildSubPanel::Show() {
    // Read before the base Show, which may activate the object; afterwards a fresh opening could
    // not be told from a repeated one.
    const bool wasActive = gameObject().activeSelf();
    SubPanelBase::Show();
    // Filled before SetActiveButton runs, since that method loops over this list and would
    // otherwise hide nothing.
    flowButtons_ = {openBtn, orderBtn, nineSlotBtn};
    SetActiveButton(nullptr);
    // Side buttons are reset only on a fresh opening. Showing an already active panel leaves them
    // as they are.
    if (!wasActive) {
        if (BuildSubHouse* houseBtn = house.Get())
            houseBtn->Hide();
        HideAutoBuild();
        HideChallenge();
    }
}

void BuildSubPanel::Hide() {
    SubPanelBase::Hide();
    for (const auto& ref : flowButtons_) {
        if (TavrelButton* button = ref.Get())
            button->RemoveAllListeners();
    }
    // The twin is not in flowButtons_, so the loop above does not reach it and its listeners are
    // dropped separately.
    if (TavrelButton* overBox = openOverBoxBtn.Get())
        overBox->RemoveAllListeners();
    if (BuildSubHouse* houseBtn = house.Get())
        houseBtn->Hide();
    HideAutoBuild();
}

void BuildSubPanel::ShowOpen(engine::Handler<> action, const engine::Bounds& nextBoxBounds) {
    SetActiveButton(openBtn.Get());
    // The action is passed as a copy here because the twin needs it too; only the last use may
    // move it.
    SetListener(openBtn.Get(), action);
    ShowSideButtons();
    SetListener(openOverBoxBtn.Get(), std::move(action));
    LayOverBox(nextBoxBounds);
}

void BuildSubPanel::ShowOrder(engine::Handler<> action) {
    SetActiveButton(orderBtn.Get());
    SetListener(orderBtn.Get(), std::move(action));
    ShowSideButtons();
}

// Unlike the open and order steps, this one does not touch the side buttons.
void BuildSubPanel::ShowNineSlot(engine::Handler<> action) {
    SetActiveButton(nineSlotBtn.Get());
    SetListener(nineSlotBtn.Get(), std::move(action));
}

// The button must be one of the three in flowButtons_ to become visible. For another button the
// three are hidden and only the listener is set.
void BuildSubPanel::ShowFlowButton(TavrelButton* button, engine::Handler<> action) {
    SetActiveButton(button);
    SetListener(button, std::move(action));
}

void BuildSubPanel::SetActiveButton(TavrelButton* button) {
    for (const auto& ref : flowButtons_)
        SetObjectActive(ref.Get(), button != nullptr && ref.Get() == button);
    // The twin over the box lives and dies with the open button: left on
    // under another flow button it would swallow taps on the play field.
    const TavrelButton* open = openBtn.Get();
    // The activeSelf test matters before the first Show: the list is still empty then, so the open
    // button may be off although it was asked for.
    SetObjectActive(openOverBoxBtn.Get(),
                    button != nullptr && button == open && open->gameObject().activeSelf());
}

void BuildSubPanel::ShowSideButtons() {
    if (BuildSubHouse* houseBtn = house.Get()) {
        const SaveGameManager* save = SaveGameManager::Instance();
        // The house button appears in every case, but takes taps only when the save has items in
        // the house.
        houseBtn->Show(save != nullptr && save->HasItemsInHouse());
    }
    if (BuildSubAutoBuild* button = autoBuild.Get())
        button->Show(true, false);
    ShowChallenge();
}

void BuildSubPanel::LayOverBox(const engine::Bounds& bounds) {
    TavrelButton* overBox = openOverBoxBtn.Get();
    const engine::Camera* main = engine::Camera::main();
    if (overBox == nullptr || main == nullptr)
        return;
    // The position is set before the size is worked out, so the twin still sits over the box when
    // it has no rectangle or there is no UI manager.
    overBox->transform().SetPosition(UiWorldPoint(bounds.center, main));
    auto* rect = overBox->GetComponent<engine::RectTransform>();
    const auto* ui = Tavrel::Base::UiManager::Find();
    if (rect == nullptr || ui == nullptr)
        return;
    const engine::Vector3 min = main->WorldToViewportPoint(bounds.Min());
    const engine::Vector3 max = main->WorldToViewportPoint(bounds.Max());
    const engine::Vector2 canvas = ui->CanvasSize();
    // Viewport points are fractions of the view, so the canvas size turns them into interface
    // units. A box from 0.4 to 0.6 on a canvas 1000 wide gives 0.2 * 2 * 1000 = 400, twice its
    // visible width; the height is enlarged by a tenth only.
    rect->SetSizeDelta({(max.x - min.x) * 2.0f * canvas.x, (max.y - min.y) * 1.1f * canvas.y});
}

void BuildSubPanel::ShowHouseBtn() {
    SetActiveButton(nullptr);
    if (BuildSubHouse* houseBtn = house.Get())
        houseBtn->Show(false);
}

void BuildSubPanel::UpdateHouse() {
    // Passing true starts the blink along with the new count.
    if (BuildSubHouse* houseBtn = house.Get())
        houseBtn->UpdateNewItemCount(true);
}

void BuildSubPanel::ShowAutoBuild(bool interactable, bool force) {
    if (BuildSubAutoBuild* button = autoBuild.Get())
        button->Show(interactable, force);
}

void BuildSubPanel::HideAutoBuild() {
    if (BuildSubAutoBuild* button = autoBuild.Get())
        button->Hide();
}

void BuildSubPanel::UpdateAutoBuild() {
    if (BuildSubAutoBuild* button = autoBuild.Get())
        button->UpdateWrenchCount();
}

void BuildSubPanel::AddThreeWrenches() {
    if (BuildSubAutoBuild* button = autoBuild.Get()) {
        // Forced, so it can appear before the player has earned auto-build, and not tappable. The
        // marker follows, since disabling the button would clear it.
        button->Show(false, true);
        button->AddThreeWrenches();
    }
}

void BuildSubPanel::ShowAnHighlightAutoBuild() {
    BuildSubAutoBuild* button = autoBuild.Get();
    if (button == nullptr)
        return;
    button->Show(true, false);
    // Show may have left the button hidden, for instance with no video ready, and then there is
    // nothing to highlight.
    if (button->gameObject().activeSelf())
        button->Highlight();
}

void BuildSubPanel::ShowChallenge() {
    BuildSubChallenge* button = challenge.Get();
    if (button == nullptr)
        return;
    const SaveGameManager* save = SaveGameManager::Instance();
    // The database and save are tested before AnyChallengesOpen uses them, so a missing one simply
    // hides the button.
    const bool active = CurrentConfig().challenges && challengeDB && save != nullptr &&
                        challengeDB->AnyChallengesOpen(save->Level());
    button->gameObject().SetActive(active);
    if (active)
        button->Init();
}

void BuildSubPanel::HideChallenge() {
    SetObjectActive(challenge.Get(), false);
}

engine::Ray BuildSubPanel::GetHouseButtonWorldRay() const {
    return RayThroughInterfacePoint(house.Get());
}

engine::Ray BuildSubPanel::GetAutoBuildButtonWorldRay() const {
    return RayThroughInterfacePoint(autoBuild.Get());
}

void BuildSubPanel::OnAutoBuildOn() {
    if (gameObject().activeSelf())
        StashState();
}

void BuildSubPanel::OnAutoBuildClosed() {
    PopState();
}

void BuildSubPanel::StashState() {
    // The list describes one stash only. A second stash before the pop would find the first set
    // already inactive and so lose it.
    stashedState_.clear();
    const engine::Component* candidates[] = {autoBuild.Get(), house.Get(), openBtn.Get(),
                                             orderBtn.Get(), challenge.Get()};
    for (const engine::Component* candidate : candidates) {
        // Only buttons visible now are remembered, so that PopState does not bring up one that was
        // hidden before auto-build began.
        if (candidate != nullptr && candidate->gameObject().activeSelf())
            stashedState_.emplace_back(&candidate->gameObject());
    }
    for (const auto& ref : stashedState_) {
        if (engine::Object* stashed = ref.Get())
            stashed->SetActive(false);
    }
}

void BuildSubPanel::PopState() {
    for (const auto& ref : stashedState_) {
        // References whose object is gone are skipped; the rest come back without their listeners
        // or labels being set again here.
        if (engine::Object* stashed = ref.Get())
            stashed->SetActive(true);
    }
}
