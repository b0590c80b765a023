#pragma once
// Keeps its object across scene loads.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

class MyDontDestory : public engine::Component {
  protected:
    void Awake() override { gameObject().world().DontDestroyOnLoad(&gameObject()); }
};
