#pragma once
// The interface over the house: one badge per room, the room actions of the
// room the house is centred on, and the back button that leaves the house.
// This form keeps the badges, the back button and which room's actions are
// up; the upgrade widget, its hint and the badges' progress come with the
// room upgrades.

#include <utility>
#include <vector>

#include "base/ui/BasePanel.h"
#include "data/ids/GameIds.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "meta/house/RoomUi.h"
#include "meta/screens/TavrelButton.h"

class Room;

class HouseOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(HouseOverlay, "HouseOverlay");

    // Base show with the back button hidden and the advanced interface shown.
    void Show() override;

    // Makes the badges still missing (in room order) and refreshes them all.
    void Init(const std::vector<engine::Ref<Room>>& rooms);
    void ShowBackBtn(bool show);
    bool IsBackBtnShown() const;
    void UpdateAllRoomsUi();
    void UpdateRoomUiContent(Room& room);
    void HideUi(Room& room);
    void Enter(Room& room);
    void SetAllRoomUIsActive(bool active);
    // The room actions are up exactly when the save lists the room as open.
    void ShowRoomActions(const RoomId& roomId);
    void HideRoomActions();
    bool RoomActionsShown() const { return roomActionsShown_; }
    const RoomId& RoomActionsRoom() const { return roomActionsRoom_; }
    // The badge of the first room with that id.
    bool TryGetRoomUi(const RoomId& roomId, RoomUi*& roomUi) const;
    // The badge's progress after an item was placed in the room.
    engine::Routine ShowRoomUiOnItemPlacedCo(engine::Ref<Room> room);

    engine::Ref<engine::Object> advancedUi;
    engine::Ref<TavrelButton> backAdvBtn;
    engine::Ref<RoomUi> roomUiFab;
    engine::Ref<engine::Object> roomUpgradeIntro;
    std::vector<std::pair<engine::Ref<Room>, engine::Ref<RoomUi>>> roomUis;

  private:
    RoomUi* BadgeOf(const Room& room) const;
    RoomUi* MakeBadge();

    RoomId roomActionsRoom_;
    bool roomActionsShown_ = false;
};
