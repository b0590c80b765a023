#pragma once
// The list of timed challenges, opened by the challenge button of the
// in-level panel. This form is the screen itself; its slots and its
// celebration come with the challenge screens.

#include "base/ui/BasePanel.h"

class ChallengeOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(ChallengeOverlay, "ChallengeOverlay");

    // The win of a timed challenge, shown when its bomb is freed. This form
    // shows nothing.
    void CelebrateWin() {}
};
