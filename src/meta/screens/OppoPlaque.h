#pragma once
// On the OPPO channel an overlay opens its interstitial a moment after it
// appears rather than on its button: this wait of real time, so that a
// stopped game clock does not hold it back.

#include <string>

#include "engine/routine/Routine.h"

inline constexpr float kOppoPlaqueDelaySeconds = 1.25f;

// Waits, then opens the interstitial; an empty name is logged instead.
engine::Routine ShowPlaqueAfterDelayCo(std::string adName);
