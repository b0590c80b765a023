#pragma once
// The start offer shown before the first box of a run. This form is the
// screen with its close button only: closing it moves on to the level start.
// The offers themselves (pets, packs) come with the offers.

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "meta/screens/TavrelButton.h"

class OfferOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(OfferOverlay, "OfferOverlay");

    OfferOverlay() = default;
    OfferOverlay(const OfferOverlay&) = default;

    void Show() override;
    // The close button: no offer taken, the level starts.
    void OnCloseClicked();
    // True when the overlay closed without leading elsewhere.
    bool MoveOnToStart() const { return moveOnToStart_; }

    engine::Ref<TavrelButton> closeBtn;

  private:
    bool moveOnToStart_ = false;
};
