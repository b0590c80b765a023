#pragma once
// The world's key, shown before a new room opens; the room-opening routine
// waits until it is closed.

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "meta/screens/TavrelButton.h"

class KeyOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(KeyOverlay, "KeyOverlay");

    static constexpr const char* kPlaque = "game_win";

    KeyOverlay() = default;
    KeyOverlay(const KeyOverlay&) = default;

    // Base show; the in-level panel shows the key obtained.
    void Show() override;
    // The use button: an interstitial on every channel, then the overlay hides.
    void OnUseClicked();

    engine::Ref<TavrelButton> useBtn;  // authored

  protected:
    void Awake() override;
};
