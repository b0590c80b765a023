#pragma once
// Finishes an item taken out of its slot for a wrench while a freed part
// waits: the item is shown as in the standard route while the waiting part
// flies into the emptied slot; the build area then goes off screen.

#include "gameplay/build/AutoBuildData.h"
#include "gameplay/level/TavrelRoutine.h"

class AutoBuildPlacePartRoutine : public TavrelRoutine<AutoBuildPlacePartData> {
  protected:
    engine::Routine ExecuteCo(AutoBuildPlacePartData data) override;
};
