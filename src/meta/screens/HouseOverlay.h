#pragma once
// The interface over the house: one badge per room that follows its room
// while the house scrolls, the upgrade widget with its hint for the room the
// house settled on, and the back button that leaves the house. It also plays
// the badge's progress after an item lands or an upgrade is bought, and opens
// the room-complete screen when that fills a room.

#include <utility>
#include <vector>

#include "base/ui/BasePanel.h"
#include "data/ids/GameIds.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "meta/house/HouseRoomUpgrade.h"
#include "meta/house/RoomUi.h"
#include "meta/screens/TavrelButton.h"

class Room;

class HouseOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(HouseOverlay, "HouseOverlay");

    static constexpr float kRoomCompletePauseSeconds = 0.3f;

    // Base show with the hint, the widget and the back button hidden and the
    // advanced interface shown.
    void Show() override;

    // --- badges
    // Makes the badges still missing (in room order) and refreshes them all.
    void Init(const std::vector<engine::Ref<Room>>& rooms);
    void ShowBackBtn(bool show);
    bool IsBackBtnShown() const;
    void UpdateAllRoomsUi();
    void UpdateRoomUiContent(Room& room);
    void HideUi(Room& room);
    void Enter(Room& room);
    void SetAllRoomUIsActive(bool active);
    // The badge of the first room with that id.
    bool TryGetRoomUi(const RoomId& roomId, RoomUi*& roomUi) const;
    // Where the interface camera shows what the main camera sees at `world`.
    engine::Vector3 WorldMainCamToWolrdUICam(const engine::Vector3& world) const;
    // Every badge over its room's badge anchor.
    void UpdateRoomUiPositions();

    // --- room actions
    // The widget for an open room (with its hint while upgrades are left);
    // nothing for a locked one.
    void ShowRoomActions(const RoomId& roomId);
    void HideRoomActions();
    void HideRoomUpgradeIntro();
    bool RoomActionsShown() const;
    // The room the actions were last asked for.
    const RoomId& RoomActionsRoom() const { return roomActionsRoom_; }
    bool IsRoomUpgradeIntroShown() const;

    // --- progress
    // The bar one short, then with the new item; the room-complete screen
    // when that fills the room.
    engine::Routine ShowRoomUiOnItemPlacedCo(engine::Ref<Room> room);
    // The room-upgraded event.
    void OnRoomUpgraded(RoomId roomId);
    // The room-complete screen until it closes; the back button stays away
    // meanwhile, so the free spin cannot be left behind.
    engine::Routine ShowRoomComplete();

    engine::Ref<engine::Object> advancedUi;
    engine::Ref<TavrelButton> backAdvBtn;
    engine::Ref<RoomUi> roomUiFab;
    engine::Ref<engine::Object> roomUpgradeIntro;
    std::vector<std::pair<engine::Ref<Room>, engine::Ref<RoomUi>>> roomUis;
    engine::Ref<HouseRoomUpgrade> roomUpgrade;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    RoomUi* BadgeOf(const Room& room) const;
    RoomUi* MakeBadge();

    RoomId roomActionsRoom_;
};
