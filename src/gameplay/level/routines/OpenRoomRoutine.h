#pragma once
// A room opens every ten levels: the world's key is shown first, and once the
// player has closed it the view fades to the house, the room's chain breaks
// and its labels pop up, and the view fades back, which goes on with the
// level loop.

#include <utility>

#include "data/ids/GameIds.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/TavrelRoutine.h"

struct OpenRoomData {
    OpenRoomData() = default;
    explicit OpenRoomData(RoomId roomIdIn) : roomId(std::move(roomIdIn)) {}

    RoomId roomId;
};

class OpenRoomRoutine : public TavrelRoutine<OpenRoomData> {
  public:
    // Pauses in the house, in seconds of game time: before the chain breaks,
    // and after the room has opened.
    static constexpr float kBeforeOpenSeconds = 0.3f;
    static constexpr float kAfterOpenSeconds = 0.6f;

    OpenRoomRoutine() = default;
    OpenRoomRoutine(const OpenRoomRoutine&) = default;

  protected:
    engine::Routine ExecuteCo(OpenRoomData data) override;
};
