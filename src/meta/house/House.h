#pragma once
// The house: a row of rooms along its local x axis, each holding the items of
// one group. The item database sets up the template; the level mode makes the
// one copy of a run.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "meta/house/Room.h"

class House : public engine::Component {
  public:
    // Template set-up: numbers the rooms (item threshold, unlock level 10 x
    // index) and binds every item to its room's group.
    void InitAsFab();
    // The active rooms below the house, in hierarchy order, found on first use.
    const std::vector<engine::Ref<Room>>& Rooms();
    // Index in Rooms; -1 when absent.
    int GetRoomIndex(const Room& room);

    engine::Vector3 offPos{0.0f, 0.0f, 10.0f};  // only z is used
    engine::Vector3 onPos{0.0f, 0.0f, 0.0f};    // only z is used
    std::vector<engine::Ref<Room>> rooms;
};
