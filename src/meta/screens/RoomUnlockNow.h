#pragma once
// Opens a locked room at once for a rewarded video.

#include <memory>

#include "data/ids/GameIds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/house/RoomEvent.h"
#include "meta/screens/TavrelButton.h"

class Room;

class RoomUnlockNow : public engine::Component {
  public:
    static constexpr const char* RV_ID = "RoomUnlock";

    RoomUnlockNow() = default;
    RoomUnlockNow(const RoomUnlockNow&) = default;

    void SetAndShowRoom(Room& room);
    void OnRvUnlockClicked();
    // The room goes into the save and the room-opened event is raised.
    void RvSuccess();
    void RvFail();

    engine::Ref<TavrelButton> button;
    std::shared_ptr<RoomEvent> roomOpen;
    RoomId currentRoom;

  protected:
    void Awake() override;
};
