#pragma once
// Switches its own object off when the object is created, so that authored
// helpers stay out of sight until something shows them.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class HideOnAwake : public engine::Component {
  protected:
    void Awake() override { gameObject().SetActive(false); }
};
