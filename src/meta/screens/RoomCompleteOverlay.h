#pragma once
// The screen that celebrates a complete room with a free spin of the wheel.
// It closes itself once the spin's prize is claimed; meanwhile the house's
// back button stays away.

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "meta/prizes/RoomCompleteWof.h"

class RoomCompleteOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(RoomCompleteOverlay, "RoomCompleteOverlay");

    // Base show, then the house's back button hidden.
    void Show() override;

    engine::Ref<RoomCompleteWof> wof;  // not read: the wheel finds its screen itself
};
