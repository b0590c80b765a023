#pragma once
// Finishes an item taken out of its slot for a wrench. This form takes the
// item over for the level.

#include "gameplay/build/AutoBuildData.h"
#include "gameplay/level/TavrelRoutine.h"

class AutoBuildStandardRoutine : public TavrelRoutine<AutoBuildStandardData> {
  protected:
    engine::Routine ExecuteCo(AutoBuildStandardData standardData) override;
};
