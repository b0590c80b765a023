#pragma once
// The fade from the house back to the play field: the house overlay goes and
// the standard camera takes over, the screen goes black, build area and
// queue come back and the house goes off under cover, and the screen clears.
// The level loop goes on from whoever started the run (ReturnFromHouseCo).
//
// A run without the fade switches back without it; one without a house
// still brings the play field back.

#include <utility>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/TavrelRoutine.h"

class House;
class Level;
class ToHouseTransition;

struct TransitionFromHouseData {
    TransitionFromHouseData() = default;
    TransitionFromHouseData(engine::Ref<ToHouseTransition> transitionIn, engine::Ref<House> houseIn,
                            engine::Ref<Level> levelIn)
        : house(std::move(houseIn)),
          level(std::move(levelIn)),
          transition(std::move(transitionIn)) {}

    engine::Ref<House> house;
    engine::Ref<Level> level;
    engine::Ref<ToHouseTransition> transition;
};

class TransitionFromHouseRoutine : public TavrelRoutine<TransitionFromHouseData> {
  public:
    // The pause under cover before the screen clears, in seconds of game time.
    static constexpr float kCoveredSeconds = 0.1f;

    TransitionFromHouseRoutine() = default;
    TransitionFromHouseRoutine(const TransitionFromHouseRoutine&) = default;

    // Before the cover: the house overlay hidden, the standard camera.
    static void PreTransition(const TransitionFromHouseData& data);
    // Under cover: build area and queue on, house off, the queue laid out
    // again while it still takes boxes.
    static void TweenToHouse(const TransitionFromHouseData& data);
    // After the cover: nothing of its own; the loop takes over.
    static void PostTransition(const TransitionFromHouseData& data);

  protected:
    engine::Routine ExecuteCo(TransitionFromHouseData data) override;
};
