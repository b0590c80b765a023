/*
 * Shows a copy of a room from the house template at roomHat and takes it away again. ShowRoom
 * makes the copy, puts it on the UI layer, hides its items and keeps it in room, and Hide destroys
 * it. Since room refers to one copy at a time, call Hide before showing another room.
 */
#include "meta/screens/NewRoomOverlay.h"

#include "base/ui/UiManager.h"
#include "base/util/Layers.h"
#include "data/db/ItemDB.h"
#include "engine/core/World.h"
#include "meta/house/House.h"
#include "meta/house/HouseFx.h"

namespace {

// The layer is set object by object, so the children have to be walked as well.
void SetLayerRecursively(engine::Object& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children())
        SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace

void NewRoomOverlay::ShowRoom(const RoomId& roomId) {
    if (roomId.IsEmpty())
        return;
    House* fab = itemDB != nullptr ? itemDB->HouseFab() : nullptr;
    Room* found = fab != nullptr ? fab->GetRoom(roomId) : nullptr;
    engine::Transform* hat = roomHat.Get();
    if (found == nullptr || hat == nullptr)
        return;
    engine::Object* copy = gameObject().world().Instantiate(found->gameObject(), &hat->gameObject(),
                                                            hat->position(), hat->rotation());
    SetLayerRecursively(*copy, Tavrel::Base::Layers::UI.index);
    Room* preview = copy->GetComponent<Room>();
    room = engine::Ref<Room>(preview);
    if (preview == nullptr)
        return;
    preview->HideAllItemsAndTags();
    preview->SetRoomElementsOnDemand(true);
    if (engine::Text* title = roomTitle.Get(); title != nullptr && preview->Group())
        title->text = preview->Group()->Title();
}

void NewRoomOverlay::OnContinueClicked() {
    if (const engine::Transform* hat = roomHat.Get()) {
        // The burst goes under the overlay's parent, so that hiding the overlay does not hide it
        // too; an overlay without a parent holds the burst itself.
        engine::Object* parent =
            transform().parent() != nullptr ? &transform().parent()->gameObject() : &gameObject();
        HouseFx::SpawnBurst(claimFxFab, hat->position(), transform().rotation(), *parent);
    }
    if (Tavrel::Base::UiManager* screens = Tavrel::Base::UiManager::Find())
        screens->HideOverlay(this);
    // A copy the screen manager did not make hides itself.
    if (gameObject().activeSelf())
        Hide();
}

void NewRoomOverlay::Hide() {
    BasePanel::Hide();
    if (Room* preview = room.Get())
        gameObject().world().Destroy(&preview->gameObject());
    // Cleared so that a second Hide finds no copy to destroy.
    room = engine::Ref<Room>();
}
