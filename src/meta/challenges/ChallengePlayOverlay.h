#pragma once
// The screen laid over a timed challenge while its box is played. This form
// is the screen itself; its countdown comes with the challenge screens.

#include "base/ui/BasePanel.h"

class ChallengePlayOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(ChallengePlayOverlay, "ChallengePlayOverlay");
};
