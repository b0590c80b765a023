#pragma once
// The in-game exit confirmation, opened by the back key. This form is the
// screen itself; its buttons and the save it writes come with the options
// screens.

#include "base/ui/BasePanel.h"

class ExitGameOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(ExitGameOverlay, "ExitGameOverlay");
};
