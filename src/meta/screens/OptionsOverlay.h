#pragma once
// The settings screen, opened by the options button of the in-level panel.
// This form is the screen itself; its toggles and links come with the
// options screens.

#include "base/ui/BasePanel.h"

class OptionsOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(OptionsOverlay, "OptionsOverlay");
};
