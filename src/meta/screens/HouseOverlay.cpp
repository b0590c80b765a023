#include "meta/screens/HouseOverlay.h"

#include "data/save/SaveGameManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "meta/house/Room.h"

void HouseOverlay::Show() {
    BasePanel::Show();
    ShowBackBtn(false);
    if (engine::Object* advanced = advancedUi.Get())
        advanced->SetActive(true);
}

RoomUi* HouseOverlay::MakeBadge() {
    engine::World& world = gameObject().world();
    RoomUi* badge = nullptr;
    if (const RoomUi* fab = roomUiFab.Get()) {
        engine::Object* copy = world.Instantiate(fab->gameObject(), &gameObject(),
                                                 engine::kVector3Zero, engine::kQuaternionIdentity);
        badge = copy->GetComponent<RoomUi>();
    } else {
        // A plain badge keeps the room's state readable without an authored look.
        engine::Object* object = world.CreateObject("RoomUi", &gameObject());
        badge = object->AddComponent<RoomUi>();
        badge->infoHat = engine::Ref<engine::Object>(world.CreateObject("InfoHat", object));
    }
    if (badge != nullptr)
        badge->transform().SetLocalRotation(engine::kQuaternionIdentity);
    return badge;
}

void HouseOverlay::Init(const std::vector<engine::Ref<Room>>& rooms) {
    for (const auto& room : rooms) {
        if (!room || BadgeOf(*room) != nullptr)
            continue;
        if (RoomUi* badge = MakeBadge())
            roomUis.emplace_back(room, engine::Ref<RoomUi>(badge));
    }
    UpdateAllRoomsUi();
}

RoomUi* HouseOverlay::BadgeOf(const Room& room) const {
    for (const auto& [key, badge] : roomUis) {
        if (key.Get() == &room)
            return badge.Get();
    }
    return nullptr;
}

void HouseOverlay::ShowBackBtn(bool show) {
    if (TavrelButton* button = backAdvBtn.Get())
        button->gameObject().SetActive(show);
}

bool HouseOverlay::IsBackBtnShown() const {
    const TavrelButton* button = backAdvBtn.Get();
    return button != nullptr && button->gameObject().activeInHierarchy();
}

void HouseOverlay::UpdateAllRoomsUi() {
    for (const auto& [room, badge] : roomUis) {
        if (room && badge)
            badge->UpdateUi(*room);
    }
}

void HouseOverlay::UpdateRoomUiContent(Room& room) {
    if (RoomUi* badge = BadgeOf(room))
        badge->UpdateUi(room);
}

void HouseOverlay::HideUi(Room& room) {
    if (RoomUi* badge = BadgeOf(room))
        badge->Hide();
}

void HouseOverlay::Enter(Room& room) {
    if (RoomUi* badge = BadgeOf(room))
        badge->Enter(room);
}

void HouseOverlay::SetAllRoomUIsActive(bool active) {
    for (const auto& [room, badge] : roomUis) {
        if (!room || !badge)
            continue;
        if (active)
            badge->UpdateUi(*room);
        else
            badge->Hide();
    }
}

void HouseOverlay::ShowRoomActions(const RoomId& roomId) {
    const SaveGameManager* save = SaveGameManager::Instance();
    roomActionsRoom_ = roomId;
    roomActionsShown_ = save != nullptr && save->IsRoomOpen(roomId);
}

void HouseOverlay::HideRoomActions() {
    roomActionsShown_ = false;
}

bool HouseOverlay::TryGetRoomUi(const RoomId& roomId, RoomUi*& roomUi) const {
    for (const auto& [room, badge] : roomUis) {
        if (room && room->Id() == roomId) {
            roomUi = badge.Get();
            return roomUi != nullptr;
        }
    }
    roomUi = nullptr;
    return false;
}

engine::Routine HouseOverlay::ShowRoomUiOnItemPlacedCo(engine::Ref<Room> room) {
    if (Room* placed = room.Get())
        UpdateRoomUiContent(*placed);
    co_return;
}
