#pragma once
// Marks a renderer or an interface image that no blink touches.

#include "engine/core/Component.h"

class BlinkFxExclude : public engine::Component {
  public:
    BlinkFxExclude() = default;
    BlinkFxExclude(const BlinkFxExclude&) = default;
};
