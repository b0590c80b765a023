#pragma once
// The preview of a room about to open: an empty copy of the room from the
// house template, standing on the interface with its preview-only objects.

#include <memory>

#include "base/ui/BasePanel.h"
#include "data/ids/GameIds.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "meta/house/Room.h"

class ItemDB;

class NewRoomOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(NewRoomOverlay, "NewRoomOverlay");

    // Nothing for an empty id or one the house template lacks.
    void ShowRoom(const RoomId& roomId);
    // A burst where the preview stands, then the screen goes.
    void OnContinueClicked();
    // Base hide; the preview copy goes with it.
    void Hide() override;

    engine::Ref<engine::Transform> roomHat;
    engine::Ref<engine::Text> roomTitle;
    engine::Ref<engine::Object> claimFxFab;
    std::shared_ptr<const ItemDB> itemDB;
    engine::Ref<Room> room;
};
