#pragma once
// Finishes an item taken out of its slot for a wrench while a freed part
// waits. This form takes the item over for the level and lets the waiting
// part fly into the emptied slot.

#include "gameplay/build/AutoBuildData.h"
#include "gameplay/level/TavrelRoutine.h"

class AutoBuildPlacePartRoutine : public TavrelRoutine<AutoBuildPlacePartData> {
  protected:
    engine::Routine ExecuteCo(AutoBuildPlacePartData data) override;
};
