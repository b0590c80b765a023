#pragma once
// The prize machine closes: its best prize, when it was won, is carried on
// (an item into the house or to the house button, a wrench to the auto-build
// button) and the level loop goes on. A collected item that flies into the
// house leaves the loop to the house's back button.

#include <utility>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/TavrelRoutine.h"

class House;
class Level;

struct NineSlotExitData {
    NineSlotExitData() = default;
    NineSlotExitData(engine::Ref<Level> levelIn, engine::Ref<House> houseIn)
        : level(std::move(levelIn)), house(std::move(houseIn)) {}

    engine::Ref<Level> level;
    engine::Ref<House> house;
};

class NineSlotExitRoutine : public TavrelRoutine<NineSlotExitData> {
  public:
    // Pauses, in seconds of game time: after the machine leaves, and after
    // the camera starts back to the play field.
    static constexpr float kAfterExitSeconds = 0.2f;
    static constexpr float kAfterBlendSeconds = 0.4f;

    NineSlotExitRoutine() = default;
    NineSlotExitRoutine(const NineSlotExitRoutine&) = default;

  protected:
    engine::Routine ExecuteCo(NineSlotExitData data) override;
};
