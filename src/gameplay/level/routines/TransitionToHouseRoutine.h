#pragma once
// The fade from the play field to the house: the screen goes black, the view
// switches over under cover (house camera, build area and queue away, house
// on), the screen clears, and the house overlay comes up.
//
// A run without a house logs and ends at once, changing nothing, so that the
// screen it was started from stays usable; a run without the fade switches
// over without it.

#include <utility>

#include "data/ids/GameIds.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/TavrelRoutine.h"

class House;
class Level;
class ToHouseTransition;

struct TransitionToHouseData {
    TransitionToHouseData() = default;
    TransitionToHouseData(engine::Ref<ToHouseTransition> transitionIn, engine::Ref<House> houseIn,
                          engine::Ref<Level> levelIn, bool showHouseUiIn, bool allowHouseScrollIn,
                          RoomId focusOnRoomIn)
        : house(std::move(houseIn)),
          level(std::move(levelIn)),
          transition(std::move(transitionIn)),
          showHouseUi(showHouseUiIn),
          allowHouseScroll(allowHouseScrollIn),
          focusOnRoom(std::move(focusOnRoomIn)) {}

    engine::Ref<House> house;
    engine::Ref<Level> level;
    engine::Ref<ToHouseTransition> transition;
    // Off: the rooms' badges and actions stay hidden (a scripted moment follows).
    bool showHouseUi = false;
    bool allowHouseScroll = false;
    // The room to centre on; empty for wherever the house stands.
    RoomId focusOnRoom;
};

class TransitionToHouseRoutine : public TavrelRoutine<TransitionToHouseData> {
  public:
    // The pause under cover before the screen clears, in seconds of game time.
    static constexpr float kCoveredSeconds = 0.1f;

    TransitionToHouseRoutine() = default;
    TransitionToHouseRoutine(const TransitionToHouseRoutine&) = default;

    // Before the cover: scrolling stopped, the focus room centred, the
    // in-level panel's progress and sub-panels hidden.
    static void PreTransition(const TransitionToHouseData& data);
    // Under cover: house camera, build area and queue off, house on, its
    // overlay hidden until the screen is clear.
    static void TweenToHouse(const TransitionToHouseData& data);
    // After the cover: the house overlay, with its back button and the centre
    // room's actions when the house interface is wanted.
    static void PostTransition(const TransitionToHouseData& data);

  protected:
    engine::Routine ExecuteCo(TransitionToHouseData data) override;
};
