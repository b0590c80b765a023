#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Bound to events and buttons in scenes: switches its own object off.
class DisableMe : public engine::Component {
  public:
    void Disable() { gameObject().SetActive(false); }
};
