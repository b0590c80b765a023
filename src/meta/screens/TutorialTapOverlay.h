#pragma once
// The hint screen laid over the first three levels once their box is solved,
// while the player learns to tap the foam. It has nothing of its own.

#include "base/ui/BasePanel.h"

class TutorialTapOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(TutorialTapOverlay, "TutorialTapOverlay");
};
