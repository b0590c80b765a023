#pragma once
// A won wrench flies from the play field into the auto-build button, which
// then counts one more wrench. Callers wait while it runs.

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/build/Wrench.h"
#include "gameplay/level/TavrelRoutine.h"

class WrenchToAutoBuildBtnRoutine : public TavrelRoutine<engine::Ref<Wrench>> {
  public:
    static constexpr float kFlightSeconds = 0.5f;

    WrenchToAutoBuildBtnRoutine() = default;
    WrenchToAutoBuildBtnRoutine(const WrenchToAutoBuildBtnRoutine&) = default;

  protected:
    engine::Routine ExecuteCo(engine::Ref<Wrench> wrenchInstance) override;
};
