#pragma once
// A won wrench goes to the auto-build button and counts as one more wrench.
// This form counts it at once (the save's wrenches and its first-wrench
// flag) and removes the pickup; the flight into the button and the button's
// refresh come with auto-build.

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/build/Wrench.h"
#include "gameplay/level/TavrelRoutine.h"

class WrenchToAutoBuildBtnRoutine : public TavrelRoutine<engine::Ref<Wrench>> {
  public:
    WrenchToAutoBuildBtnRoutine() = default;
    WrenchToAutoBuildBtnRoutine(const WrenchToAutoBuildBtnRoutine&) = default;

  protected:
    engine::Routine ExecuteCo(engine::Ref<Wrench> wrenchInstance) override;
};
