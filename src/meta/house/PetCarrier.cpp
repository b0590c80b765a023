/*
 * Holds a carrier closed until the player taps it, then opens it and starts the pet's animation.
 * OpenCo shows the hint, begins listening for taps and waits; OnTap ends that wait by setting the
 * shared opened flag. Taps are listened for only from OpenCo on, so earlier ones have no effect.
 */
#include "meta/house/PetCarrier.h"

#include "base/ui/UiManager.h"
#include "base/util/Layers.h"
#include "engine/core/Object.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/PuzzleSubPanel.h"

namespace {

// The hints live on the in-level panel's puzzle sub-panel.
PuzzleSubPanel* Hints() {
    const Tavrel::Base::UiManager* screens = Tavrel::Base::UiManager::Find();
    IngamePanel* panel = screens != nullptr ? screens->GetCurrentPanelAs<IngamePanel>() : nullptr;
    return panel != nullptr ? panel->GetSubPanel<PuzzleSubPanel>() : nullptr;
}

}  // namespace

void PetCarrierPet::OnPetCarrierOpen() {
    if (auto* own = GetComponent<engine::Animator>())
        own->SetFloat(kSpeedParameter, 1.0f);
}

void PetCarrier::Awake() {
    opened = false;
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    screenQuery = engine::ScreenQuery(Tavrel::Base::Layers::PetContainer.Mask());
    engine::FingerTap* tap = GetComponent<engine::FingerTap>();
    if (tap == nullptr)
        tap = gameObject().AddComponent<engine::FingerTap>();
    fingerTap_ = engine::Ref<engine::FingerTap>(tap);
}

// Showing and hiding the hint both take their anchor from here, so they refer to the same spot;
// the carrier itself stands in when none is set.
engine::Ref<engine::Transform> PetCarrier::HintAnchor() {
    return tapTutorialPosition ? tapTutorialPosition : engine::Ref<engine::Transform>(&transform());
}

engine::Routine PetCarrier::OpenCo() {
    const engine::Ref<PetCarrier> self(this);
    if (PuzzleSubPanel* hints = Hints())
        hints->OnShowTapTutorial(HintAnchor());
    if (engine::FingerTap* tap = fingerTap_.Get())
        tap->onScreenTap.AddListener(this, &PetCarrier::OnTap);
    // The wait also ends when the carrier is gone. No member may be touched after a co_await until
    // self has been checked, hence the test after each wait that is followed by more work.
    engine::WaitUntil tapped{[self] { return !self || self->opened; }};
    co_await tapped;
    if (!self)
        co_return;
    if (engine::Animator* own = animator.Get())
        own->SetTrigger(kOpenTrigger);
    co_await engine::WaitSeconds{kOpenSeconds};
    if (!self)
        co_return;
    if (PetCarrierPet* inside = pet.Get())
        inside->OnPetCarrierOpen();
    co_await engine::WaitSeconds{kWakeSeconds};
}

void PetCarrier::OnTap(engine::Vector2 screen) {
    // The tap may land anywhere on the screen, so the query looks for a carrier under the point;
    // empty space or another carrier leaves this one closed.
    const PetCarrier* hit = screenQuery.Query<PetCarrier>(screen);
    if (hit != this)
        return;
    if (PuzzleSubPanel* hints = Hints())
        hints->OnHideTapTutorial(HintAnchor());
    opened = true;
}
