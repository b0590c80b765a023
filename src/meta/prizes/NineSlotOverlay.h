#pragma once
// The prize machine's screen. This form is the screen alone, so that the
// level loop can show and hide it; its tokens, play, more-tokens and
// continue buttons come with the prize machine.

#include "base/ui/BasePanel.h"

class NineSlotOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(NineSlotOverlay, "NineSlotOverlay");

    NineSlotOverlay() = default;
    NineSlotOverlay(const NineSlotOverlay&) = default;
};
