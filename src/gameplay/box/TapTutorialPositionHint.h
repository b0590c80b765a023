#pragma once
// A tap hint placed on a child object of a box part: it learns when its part
// comes into play. This form only keeps that it did; the hint's pointing and
// hiding come with the tap hints themselves.

#include "engine/core/Component.h"

class TapTutorialPositionHint : public engine::Component {
  public:
    TapTutorialPositionHint() = default;
    TapTutorialPositionHint(const TapTutorialPositionHint&) = default;

    void OnPartActivated() { ++activations; }

    int activations = 0;
};
