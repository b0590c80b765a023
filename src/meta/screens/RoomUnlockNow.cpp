/*
 * Offers a locked room for a rewarded video and carries the result into the save and the room
 * event. SetAndShowRoom must run first, as it stores the room that RvSuccess later opens.
 */
#include "meta/screens/RoomUnlockNow.h"

#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "meta/house/Room.h"
#include "publisher/GameCtrl.h"

void RoomUnlockNow::Awake() {
    if (TavrelButton* own = button.Get())
        own->AddListener(this, &RoomUnlockNow::OnRvUnlockClicked);
}

void RoomUnlockNow::SetAndShowRoom(Room& room) {
    currentRoom = room.Id();
    if (TavrelButton* own = button.Get())
        own->SetInteractable(Kz::GameCtrl::inst()->IsVideoReady());
}

void RoomUnlockNow::OnRvUnlockClicked() {
    // Goes off before the request, so a second tap cannot start another video while this one is
    // pending.
    if (TavrelButton* own = button.Get())
        own->SetInteractable(false);
    Kz::GameCtrl* ctrl = Kz::GameCtrl::inst();
    if (!ctrl->IsVideoReady())
        return;
    // The reply comes frames later, so the callbacks resolve the widget again and do nothing if it
    // is gone.
    const engine::Ref<RoomUnlockNow> self(this);
    ctrl->ShowRewardVideo(
        RV_ID,
        [self] {
            if (RoomUnlockNow* widget = self.Get())
                widget->RvSuccess();
        },
        [self] {
            if (RoomUnlockNow* widget = self.Get())
                widget->RvFail();
        });
}

void RoomUnlockNow::RvSuccess() {
    // Saved before the event is raised, so its listeners already find the room in the save.
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->AddRoom(currentRoom);
    if (roomOpen != nullptr)
        roomOpen->SetValue(currentRoom);
    gameObject().SetActive(false);
}

void RoomUnlockNow::RvFail() {
    if (TavrelButton* own = button.Get())
        own->SetInteractable(Kz::GameCtrl::inst()->IsVideoReady());
}
