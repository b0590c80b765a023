#pragma once
// The free wheel of the room-complete screen. Until the wheel of fortune is
// in the game, its spin button gives no prize: it says so in the log and
// closes the room-complete screen, so the house goes on.

#include "base/ui/BasePanel.h"
#include "base/ui/UiManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "meta/screens/TavrelButton.h"

class RoomCompleteWof : public engine::Component {
  public:
    RoomCompleteWof() = default;
    RoomCompleteWof(const RoomCompleteWof&) = default;

    void OnSpinClicked() {
        engine::Log::Warning(
            "RoomCompleteWof: the wheel is not built yet; the spin gives no prize");
        auto* screen = GetComponentInParent<Tavrel::Base::BasePanel>(true);
        if (screen == nullptr)
            return;
        if (Tavrel::Base::UiManager* screens = Tavrel::Base::UiManager::Find())
            screens->HideOverlay(screen);
        // A copy the screen manager did not make hides itself.
        if (screen->gameObject().activeSelf())
            screen->Hide();
    }

    engine::Ref<TavrelButton> spinBtn;

  protected:
    void Awake() override {
        if (TavrelButton* button = spinBtn.Get())
            button->AddListener(this, &RoomCompleteWof::OnSpinClicked);
    }
};
