#pragma once
// The badge floating over one room. This form shows or hides the badge's
// content with the room's state and pops it in when a room opens; the
// progress bar and percentage come with the room progress.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class Room;

class RoomUi : public engine::Component {
  public:
    static constexpr float kEnterSeconds = 0.4f;

    // Remembers the room; the content shows only while the room is open.
    void UpdateUi(Room& room);
    void Hide();
    // UpdateUi, then the badge scales in from nothing.
    void Enter(Room& room);
    bool IsContentShown() const;
    Room* ShownRoom() const { return room.Get(); }

    engine::Ref<engine::Object> infoHat;
    engine::Ref<Room> room;
};
