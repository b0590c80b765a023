/*
 * Keeps a list of room and badge pairs and drives the widget, hint and back button around it. Init
 * fills the list, and the other badge methods look rooms up in it by object or by id. LateUpdate
 * moves the badges each frame. A placed item or a bought upgrade advances a badge's progress, and
 * when UpdateProgress returns true both paths run ShowRoomComplete, which holds the back button
 * away until that screen has closed.
 */
#include "meta/screens/HouseOverlay.h"

#include "base/ui/UiManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "meta/house/Room.h"
#include "meta/screens/RoomCompleteOverlay.h"
#include "meta/screens/UiWorldPoint.h"
#include "publisher/GameTest.h"

void HouseOverlay::Awake() {
    if (!roomUpgrade)
        roomUpgrade = engine::Ref<HouseRoomUpgrade>(GetComponentInChildren<HouseRoomUpgrade>(true));
}

void HouseOverlay::Show() {
    BasePanel::Show();
    // Hidden separately because HideRoomActions switches off only the widget and leaves the hint
    // alone.
    if (engine::Object* intro = roomUpgradeIntro.Get())
        intro->SetActive(false);
    HideRoomActions();
    ShowBackBtn(false);
    if (engine::Object* advanced = advancedUi.Get())
        advanced->SetActive(true);
}

// ---------------------------------------------------------------- badges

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
    // The copy was made with an identity rotation; resetting the local one lines the badge up with
    // the overlay even if the overlay itself is turned.
    if (badge != nullptr)
        badge->transform().SetLocalRotation(engine::kQuaternionIdentity);
    return badge;
}

// Can be called again as rooms are added: empty refs and rooms that already have a badge are
// skipped, so a room listed twice still gets one badge.
void HouseOverlay::Init(const std::vector<engine::Ref<Room>>& rooms) {
    for (const auto& room : rooms) {
        if (!room || BadgeOf(*room) != nullptr)
            continue;
        if (RoomUi* badge = MakeBadge())
            roomUis.emplace_back(room, engine::Ref<RoomUi>(badge));
    }
    UpdateAllRoomsUi();
}

// Matches the room object itself, not its id; null when the room has no badge.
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
        // Turning the badges on goes through UpdateUi, so they come back with the room's current
        // state and not the one they were hidden with.
        if (active)
            badge->UpdateUi(*room);
        else
            badge->Hide();
    }
}

// The first room with the id decides the result, even if its badge is gone. On false, roomUi is
// null, so no stale pointer is left with the caller.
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

engine::Vector3 HouseOverlay::WorldMainCamToWolrdUICam(const engine::Vector3& world) const {
    return UiWorldPoint(world, engine::Camera::main());
}

void HouseOverlay::UpdateRoomUiPositions() {
    for (const auto& [room, badge] : roomUis) {
        if (room && badge)
            badge->transform().SetPosition(WorldMainCamToWolrdUICam(room->UICenter()));
    }
}

void HouseOverlay::LateUpdate() {
    UpdateRoomUiPositions();
}

// ---------------------------------------------------------------- room actions

void HouseOverlay::ShowRoomActions(const RoomId& roomId) {
    // Recorded even for a locked room, so RoomActionsRoom tells what was asked for, not what is
    // shown.
    roomActionsRoom_ = roomId;
    SaveGameManager* save = SaveGameManager::Instance();
    const bool open = save != nullptr && save->IsRoomOpen(roomId);
    HouseRoomUpgrade* widget = roomUpgrade.Get();
    if (widget != nullptr) {
        // The widget is switched on before SetRoom, so the room is set on an active object. For a
        // locked room it is switched off and keeps its former room.
        widget->gameObject().SetActive(open);
        if (open)
            widget->SetRoom(roomId);
    }
    // Without a widget no upgrades count as left, which keeps the hint hidden.
    const bool upgradesLeft = widget != nullptr && !widget->IsUpFull(roomId);
    if (engine::Object* intro = roomUpgradeIntro.Get())
        Kz::GameTest::MySetActive(intro, open && upgradesLeft);
    // open is true only when there is a save, so save can be used here without another null check.
    // The intro is marked as shown once, and not before the player has a gem.
    if (widget != nullptr && open && save->Gems() >= 1 && !save->HasShownRoomUpgradeIntro())
        save->OnRoomUpgradeIntroShown();
}

void HouseOverlay::HideRoomActions() {
    if (HouseRoomUpgrade* widget = roomUpgrade.Get())
        widget->gameObject().SetActive(false);
}

void HouseOverlay::HideRoomUpgradeIntro() {
    if (engine::Object* intro = roomUpgradeIntro.Get())
        intro->SetActive(false);
}

bool HouseOverlay::RoomActionsShown() const {
    const HouseRoomUpgrade* widget = roomUpgrade.Get();
    return widget != nullptr && widget->gameObject().activeInHierarchy();
}

bool HouseOverlay::IsRoomUpgradeIntroShown() const {
    const engine::Object* intro = roomUpgradeIntro.Get();
    return intro != nullptr && intro->activeInHierarchy();
}

// ---------------------------------------------------------------- progress

engine::Routine HouseOverlay::ShowRoomUiOnItemPlacedCo(engine::Ref<Room> room) {
    // The overlay can be destroyed during a wait, so a Ref is kept and checked before members are
    // used again.
    const engine::Ref<HouseOverlay> self(this);
    Room* placed = room.Get();
    RoomUi* found = placed != nullptr ? BadgeOf(*placed) : nullptr;
    if (found == nullptr)
        co_return;
    const engine::Ref<RoomUi> badge(found);
    badge->UpdateProgress(false, -1);
    // When the item completes the room, its screen follows about 0.6 seconds after the first
    // progress step: 0.3 here and 0.3 in ShowRoomComplete.
    co_await engine::WaitSeconds{kRoomCompletePauseSeconds};
    if (!self || !badge)
        co_return;
    if (badge->UpdateProgress(true, 0))
        co_await ShowRoomComplete();
}

// Unlike a placed item, an upgrade goes straight to the new progress without the step one short.
// This is a plain function, so the screen sequence is started as its own routine rather than
// awaited.
void HouseOverlay::OnRoomUpgraded(RoomId roomId) {
    RoomUi* badge = nullptr;
    if (!TryGetRoomUi(roomId, badge))
        return;
    if (badge->UpdateProgress(true, 0))
        StartRoutine(ShowRoomComplete());
}

engine::Routine HouseOverlay::ShowRoomComplete() {
    const engine::Ref<HouseOverlay> self(this);
    // Hidden before the pause, so the player cannot leave in the moment before the screen opens.
    ShowBackBtn(false);
    co_await engine::WaitSeconds{kRoomCompletePauseSeconds};
    if (!self)
        co_return;
    Tavrel::Base::UiManager* screens = Tavrel::Base::UiManager::Find();
    RoomCompleteOverlay* shown =
        screens != nullptr ? screens->ShowOverlay<RoomCompleteOverlay>() : nullptr;
    // With no screen there is nothing to wait for, and control falls through to bring the back
    // button back.
    if (shown == nullptr) {
        engine::Log::Warning("HouseOverlay: no room-complete screen; the free spin is skipped");
    } else {
        const engine::Ref<RoomCompleteOverlay> complete(shown);
        // Waits on a Ref, so the wait ends whether the screen is switched off or destroyed.
        engine::WaitWhile open{[complete] {
            const RoomCompleteOverlay* screen = complete.Get();
            return screen != nullptr && screen->gameObject().activeInHierarchy();
        }};
        co_await open;
        if (!self)
            co_return;
    }
    // Reached with or without a screen; the only ways past it are the exits for a destroyed
    // overlay, which has no button left to restore.
    ShowBackBtn(true);
}
