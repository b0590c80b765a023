#pragma once
// A short blink of a part (the foam's red blink on a tap before the box is
// solved). This form counts its triggers; the blink effects themselves come
// with the feedback effects.

#include "engine/core/Component.h"

class BlinkFxBase : public engine::Component {
  public:
    BlinkFxBase() = default;
    BlinkFxBase(const BlinkFxBase&) = default;

    virtual void Trigger() { ++triggerCount; }

    int triggerCount = 0;
};
