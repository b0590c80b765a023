/*
 * Runs a house of rooms that fill with the player's items: it shows and hides the house, centres
 * it on rooms, and plays the placing, revealing and opening of content. What is open and owned
 * comes from the save; the rooms are brought in line with it first, the overlay's badges after
 * them. Movement in x picks the room in view, movement in z brings the house in or out. Entering
 * locks scrolling, and the placing and revealing routines unlock it when they end. Those routines
 * span many frames, so they hold references and check after each wait that the house still exists.
 */
#include "meta/house/House.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/ui/UiManager.h"
#include "data/items/Item.h"
#include "data/save/SaveGameManager.h"
#include "data/tuning/HapticPreset.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/fx/GameFx.h"
#include "gameplay/startup/Main.h"
#include "meta/house/HouseFx.h"
#include "meta/screens/HouseOverlay.h"

namespace {

constexpr float kPlaceGrowScale = 2.2f;
// Paces the growing, the hold and the flight of a placed item as well as two of the pauses after
// it, so a change here stretches them all.
constexpr float kPlaceStepSeconds = 0.2f;
constexpr float kPlacedPauseSeconds = 0.3f;
constexpr float kRevealStartSeconds = 0.3f;
constexpr float kRevealSecondsPerRoom = 0.2f;
constexpr float kRevealLongestMoveSeconds = 0.6f;
constexpr float kRevealArrivedSeconds = 0.2f;
constexpr float kRevealItemSeconds = 0.4f;
constexpr float kRevealDoneSeconds = 0.1f;

SaveGameManager* Save() {
    return SaveGameManager::Instance();
}

// Looked up quietly: the house is also made where no screens exist (tests
// of the data, the new-room preview), and says so once itself.
Tavrel::Base::UiManager* Screens() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? world->FindObjectOfType<Tavrel::Base::UiManager>() : nullptr;
}

// Null without a world, without a Main in it, or when Main has no tuning yet; Awake copes with
// that case.
const Variables* MainVariables() {
    engine::World* world = engine::World::TryCurrent();
    const Main* main = world != nullptr ? world->FindObjectOfType<Main>() : nullptr;
    return main != nullptr ? main->GetVariables() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- set-up

const std::vector<engine::Ref<Room>>& House::Rooms() {
    // The search runs only while the list is empty, so an authored list is taken as it is, and
    // rooms added below the house later are not picked up. The list order is the room index used
    // for thresholds and travel times.
    if (rooms.empty()) {
        for (Room* room : gameObject().GetComponentsInChildren<Room>())
            rooms.emplace_back(room);
    }
    return rooms;
}

int House::GetRoomIndex(const Room& room) {
    const auto& all = Rooms();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].Get() == &room)
            return static_cast<int>(i);
    }
    return -1;
}

// Moving the house by the negated offset brings the room to x = 0: a room at local x 12 needs the
// house at -12.
float House::GetXToCenterRoom(const Room& room) const {
    return -room.transform().localPosition().x;
}

// Gives each room its two opening conditions. The item threshold adds up from room to room, while
// the level condition grows by kLevelsPerRoom per index, so the first room gets 0 for both. With
// overrides of 5 and 3 on the second and third room, the thresholds are 0, 5 and 8.
void House::InitAsFab() {
    const auto& all = Rooms();
    int threshold = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Room& room = *all[i];
        if (i > 0) {
            // An override above 0 replaces the step for this room; otherwise the step is a rounded
            // share of the item count of the room before it.
            const int step = room.ItemsToOpenOverride() > 0
                                 ? room.ItemsToOpenOverride()
                                 : static_cast<int>(std::lround(kItemShareToOpenNextRoom *
                                                                all[i - 1]->ItemCount()));
            threshold += step;
        }
        room.InitWithId(threshold, kLevelsPerRoom * static_cast<int>(i));
        for (const auto& item : room.Items())
            item->InitAsFab(room.Group());
    }
}

void House::Awake() {
    for (const auto& room : Rooms()) {
        for (const auto& item : room->Items())
            item->InitWithId();
    }

    // Tuning from Main replaces whatever the house holds. Without it the house keeps its own
    // values, and the warning comes only if those lack the grayscale shader.
    if (const Variables* variables = MainVariables()) {
        vars = variables->house;
    } else if (vars.grayscaleShader == nullptr) {
        engine::Log::Warning(
            "House: no Main with tuning in the scene; locked rooms keep their "
            "colours and nothing bursts");
    }

    scroller = engine::Ref<HouseScroller>(GetComponentInChildren<HouseScroller>(true));
    if (HouseScroller* scroll = scroller.Get()) {
        scroll->SetScrollAllowed(false);
        // The last room gives the lower limit and the first room the upper one, because the house
        // moves left to show rooms further right. With rooms at x 0 and 24 the limits are -24 and
        // 0, so the list has to run from left to right.
        if (!Rooms().empty())
            scroll->SetMinMax(GetXToCenterRoom(*Rooms().back()),
                              GetXToCenterRoom(*Rooms().front()));
    } else {
        engine::Log::Warning("House: no HouseScroller below '" + gameObject().name() +
                             "'; the player cannot scroll the house");
    }

    // Shown once only to get hold of the overlay and give it the rooms, then hidden again within
    // the same call. Overlay() returns null until a ShowOverlay has succeeded.
    if (HouseOverlay* overlay = ShowOverlay()) {
        overlay->Init(Rooms());
        HideOverlay();
    } else {
        engine::Log::Warning(
            "House: no HouseOverlay can be shown; the house plays without "
            "its badges and back button");
    }
}

// ---------------------------------------------------------------- interface

HouseOverlay* House::Overlay() const {
    return ui.Get();
}

// The screen manager does the showing where there is one; without it, an overlay that is already
// known is switched on directly. HideOverlay follows the same split.
HouseOverlay* House::ShowOverlay() {
    if (Tavrel::Base::UiManager* screens = Screens()) {
        if (HouseOverlay* overlay = screens->ShowOverlay<HouseOverlay>())
            ui = engine::Ref<HouseOverlay>(overlay);
    } else if (HouseOverlay* overlay = ui.Get()) {
        overlay->Show();
    }
    return ui.Get();
}

void House::HideOverlay() {
    HouseOverlay* overlay = ui.Get();
    if (overlay == nullptr)
        return;
    if (Tavrel::Base::UiManager* screens = Screens())
        screens->HideOverlay(overlay);
    else
        overlay->Hide();
}

// ---------------------------------------------------------------- on and off

void House::SetWorldX(float x) {
    engine::Vector3 p = transform().position();
    p.x = x;
    transform().SetPosition(p);
}

void House::SetWorldZ(float z) {
    engine::Vector3 p = transform().position();
    p.z = z;
    transform().SetPosition(p);
}

void House::SetOn() {
    // Rooms and badges are refreshed before the house moves, so that it never arrives with an old
    // state.
    PreEnter();
    SetWorldZ(onPos.z);
}

void House::SetOff() {
    SetWorldZ(offPos.z);
    gameObject().SetActive(false);
}

engine::Tween House::TweenOn() {
    PreEnter();
    return engine::TweenMoveZ(transform(), onPos.z, kTweenSeconds).SetEase(engine::Ease::OutSine);
}

engine::Tween House::TweenOff() {
    AllowScroll(false);
    // The callback runs when the move is over, and the house may be gone by then; the reference
    // turns null instead of dangling. The object stays active until that moment so that it can be
    // seen leaving.
    const engine::Ref<engine::Object> object(&gameObject());
    return engine::TweenMoveZ(transform(), offPos.z, kTweenSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([object] {
            if (engine::Object* house = object.Get())
                house->SetActive(false);
        });
}

// Shared preparation of SetOn and TweenOn. Rooms get their open state first, then their items, and
// the badges come last, when the rooms match the save. Without a save each room is set closed and
// receives an empty item list.
void House::PreEnter() {
    ShowOverlay();
    AllowScroll(false);
    gameObject().SetActive(true);
    const SaveGameManager* save = Save();
    for (const auto& room : Rooms())
        room->SetOpen(save != nullptr && save->IsRoomOpen(room->Id()));
    UpdateRoomsFromSave();
    if (HouseOverlay* overlay = Overlay())
        overlay->UpdateAllRoomsUi();
}

void House::UpdateRoomsFromSave() {
    const SaveGameManager* save = Save();
    std::vector<ItemId> owned;
    if (save != nullptr) {
        // New items stay hidden until they are revealed.
        const std::vector<ItemId> fresh = save->GetNewItems();
        // With A, B and C owned and C still new, the rooms receive A and B.
        for (const ItemId& item : save->GetOwnedItems()) {
            if (std::find(fresh.begin(), fresh.end(), item) == fresh.end())
                owned.push_back(item);
        }
    }
    for (const auto& room : Rooms())
        room->UpdateRoom(owned);
}

void House::AllowScroll(bool allow) {
    if (HouseScroller* scroll = scroller.Get())
        scroll->SetScrollAllowed(allow);
}

// Also false when the house has no scroller, so a caller need not ask for one first.
bool House::ScrollAllowed() const {
    const HouseScroller* scroll = scroller.Get();
    return scroll != nullptr && scroll->State() != HouseScroller::ScrollState::NotAllowed;
}

// ---------------------------------------------------------------- lookups

Room* House::GetRoom(const RoomId& roomId) {
    for (const auto& room : Rooms()) {
        if (room && room->Id() == roomId)
            return room.Get();
    }
    return nullptr;
}

// Jumps without a tween; an unknown id leaves the house where it is.
void House::CenterOnRoom(const RoomId& roomId) {
    if (const Room* room = GetRoom(roomId))
        SetWorldX(GetXToCenterRoom(*room));
}

void House::CenterOnRoomWithItem(const ItemId& itemId) {
    if (const Room* room = FindRoom(itemId))
        SetWorldX(GetXToCenterRoom(*room));
}

Room* House::FindRoom(const ItemId& itemId) {
    for (const auto& room : Rooms()) {
        if (room && room->HasItem(itemId))
            return room.Get();
    }
    return nullptr;
}

RoomId House::FindRoomId(const ItemId& itemId) {
    const Room* room = FindRoom(itemId);
    return room != nullptr ? room->Id() : RoomId();
}

// Returns the transform of the room's own item, which marks where a placed one has to land. If no
// room has the item, the house's own transform is returned, so the reference is valid in either
// case.
engine::Transform& House::FindItemPlacement(const ItemId& itemId) {
    if (Room* room = FindRoom(itemId)) {
        if (Item* item = room->GetItem(itemId))
            return item->transform();
    }
    return transform();
}

Room* House::FindRoomClosestToCenter() {
    Room* closest = nullptr;
    float best = 0.0f;
    for (const auto& room : Rooms()) {
        if (!room)
            continue;
        const float distance = std::abs(room->transform().position().x);
        // The strict comparison lets the earlier room win a tie, as with rooms at x -3 and 3.
        if (closest == nullptr || distance < best) {
            closest = room.Get();
            best = distance;
        }
    }
    return closest;
}

// Judges by the number of owned items alone and changes nothing in the save. Without a save the
// count is 0, so only rooms that need no items are returned.
std::unordered_set<RoomId> House::GetRoomsOpenFromItemsCollected() {
    std::unordered_set<RoomId> open;
    const SaveGameManager* save = Save();
    const int owned = save != nullptr ? save->OwnedItemCount() : 0;
    for (const auto& room : Rooms()) {
        if (room && room->TotalItemsToOpen() <= owned)
            open.insert(room->Id());
    }
    return open;
}

// ---------------------------------------------------------------- rooms opening

void House::CheckOpenRoomsOnStartUp() {
    SaveGameManager* save = Save();
    if (save == nullptr)
        return;
    for (const auto& room : Rooms()) {
        // Strictly less: a room that unlocks on level 20 is added once the saved level is 21.
        if (room && room->UnlocksOnLevel() < save->Level())
            save->AddRoom(room->Id());
    }
}

// Looks only at the furthest room the level has passed and returns true if that room is not open
// yet. With unlock levels 0, 20 and 40, level 25 picks the room of 20; if it is already open, the
// answer is false even though roomId is filled.
bool House::TryGetRoomToOpen(int level, RoomId& roomId) {
    std::vector<Room*> ordered;
    for (const auto& room : Rooms()) {
        if (room)
            ordered.push_back(room.Get());
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const Room* a, const Room* b) {
        return a->UnlocksOnLevel() < b->UnlocksOnLevel();
    });
    roomId = RoomId();
    // The list is sorted upwards, so each match overwrites the one before and the highest remains.
    for (const Room* room : ordered) {
        if (room->UnlocksOnLevel() < level)
            roomId = room->Id();
    }
    const SaveGameManager* save = Save();
    return !roomId.IsEmpty() && !(save != nullptr && save->IsRoomOpen(roomId));
}

// The id is taken by value, because the routine can outlive the caller's variable.
engine::Routine House::OpenRoomCo(RoomId roomId) {
    const engine::Ref<House> self(this);
    AllowScroll(false);
    // Saved before the opening plays, so a room stays unlocked even if the animation is cut short.
    if (SaveGameManager* save = Save())
        save->AddRoom(roomId);
    Room* room = GetRoom(roomId);
    if (room == nullptr) {
        engine::Log::Warning("House: no room has the id '" + roomId.Id() + "'; nothing opens");
        co_return;
    }
    // A room that already shows as open does not play its opening again.
    if (room->State() == Room::RoomState::Open)
        co_return;
    co_await room->OpenCo();
}

// ---------------------------------------------------------------- items and pets

void House::PlaceItem(Item& item) {
    StartRoutine(PlaceItemCo(engine::Ref<Item>(&item)));
}

// The common way out of placing an item, on success and on failure: scrolling and the back button
// return together, and the focus room's actions show if there is one.
void House::ReleaseToPlayer(const Room* focus) {
    AllowScroll(true);
    if (HouseOverlay* overlay = ShowOverlay()) {
        overlay->ShowBackBtn(true);
        if (focus != nullptr)
            overlay->ShowRoomActions(focus->Id());
    }
}

engine::Routine House::PlaceItemCo(engine::Ref<Item> item) {
    const engine::Ref<House> self(this);
    engine::World& world = gameObject().world();
    Item* flown = item.Get();
    Room* room = flown != nullptr ? FindRoom(flown->Id()) : nullptr;
    if (room == nullptr) {
        // Nothing to fly to: the item goes, and the player gets the house back
        // rather than being left without a way out.
        engine::Log::Warning("House: no room holds the item '" +
                             (flown != nullptr ? flown->Id().Id() : std::string()) +
                             "'; it is not placed");
        if (flown != nullptr)
            world.Destroy(&flown->gameObject());
        ReleaseToPlayer(FindRoomClosestToCenter());
        co_return;
    }
    // Room and placement are kept as references, since either may be destroyed during the waits
    // below; a raw pointer would then dangle.
    const engine::Ref<Room> target(room);
    engine::Transform& placement = FindItemPlacement(flown->Id());
    const engine::Ref<engine::Transform> placementRef(&placement);
    engine::Transform& t = flown->transform();
    // Under the placement's parent, the placement's local position, rotation and scale serve
    // directly as tween targets. Keeping the world pose prevents a visible jump at the start.
    t.SetParent(placement.parent(), true);
    engine::Sequence sequence = engine::Sequence::Create();
    // Three steps of 0.2 seconds: grow to 2.2, hold, then move, turn and shrink together, 0.6
    // seconds in all. The rarity tag goes after the hold, just before the flight.
    sequence
        .Append(engine::TweenScale(t, kPlaceGrowScale, kPlaceStepSeconds)
                    .SetEase(engine::Ease::InOutQuint))
        .AppendInterval(kPlaceStepSeconds)
        .AppendCallback([item] {
            if (Item* shown = item.Get())
                shown->HideRaritytag();
        })
        .Append(engine::TweenLocalMove(t, placement.localPosition(), kPlaceStepSeconds)
                    .SetEase(engine::Ease::InSine))
        .Join(engine::TweenLocalRotate(t, placement.localEulerAngles(), kPlaceStepSeconds,
                                       engine::RotateMode::Fast))
        .Join(engine::TweenScale(t, placement.localScale(), kPlaceStepSeconds));
    co_await sequence.AwaitCompletion();
    if (!self)
        co_return;
    co_await engine::WaitSeconds{kPlaceStepSeconds};
    if (!self)
        co_return;

    // The flown item only served the animation; the room has its own item at this place.
    if (Item* landed = item.Get())
        world.Destroy(&landed->gameObject());
    GameFx::PlayHaptic(HapticPreset::LightImpact);
    GameFx::Shake("PlaceItemInRoom");
    if (const engine::Transform* at = placementRef.Get())
        HouseFx::SpawnBurst(vars.fxPlacePartInRoom, at->position(), at->rotation(), gameObject());
    UpdateRoomsFromSave();
    if (SaveGameManager* save = Save())
        save->ClearNewItems();
    co_await engine::WaitSeconds{kPlacedPauseSeconds};
    if (!self)
        co_return;

    if (HouseOverlay* overlay = Overlay()) {
        overlay->UpdateAllRoomsUi();
        // Waits until the overlay has finished its own animation, during which the house may
        // disappear as well.
        co_await overlay->ShowRoomUiOnItemPlacedCo(target);
        if (!self)
            co_return;
    }
    co_await engine::WaitSeconds{kPlaceStepSeconds};
    if (!self)
        co_return;
    ReleaseToPlayer(target.Get());
}

void House::RevealAllNewItems() {
    const SaveGameManager* save = Save();
    if (save != nullptr && save->NewItemsCount() > 0)
        StartRoutine(RevealAllNewItemsCo());
}

// Visits the rooms from left to right and reveals the new items one at a time, sliding the house
// only when the room changes. Scrolling and the back button are off for the whole run so that the
// player cannot move the house in between.
engine::Routine House::RevealAllNewItemsCo() {
    const engine::Ref<House> self(this);
    AllowScroll(false);
    if (HouseOverlay* overlay = Overlay())
        overlay->ShowBackBtn(false);
    std::vector<ItemId> fresh;
    if (SaveGameManager* save = Save()) {
        // The list is copied and then cleared in the save at once; the copy drives the reveal. If
        // the run is cut short, the items count as ordinary owned ones the next time the rooms are
        // updated.
        fresh = save->GetNewItems();
        save->ClearNewItems();
    }
    for (const ItemId& itemId : fresh) {
        if (FindRoom(itemId) == nullptr) {
            engine::Log::Warning("House: the new item '" + itemId.Id() +
                                 "' is in no room; it is not revealed");
        }
    }
    const std::vector<ItemId> ordered = GetOrderedItemsToReveal(fresh);
    // Starts from the room already in view, so items in that room appear without a slide.
    engine::Ref<Room> current(FindRoomClosestToCenter());
    co_await engine::WaitSeconds{kRevealStartSeconds};
    if (!self)
        co_return;

    for (const ItemId& itemId : ordered) {
        // Looked up anew for each item, since the waits of the previous round may have changed
        // what exists.
        Room* room = FindRoom(itemId);
        if (room == nullptr)
            continue;
        if (room != current.Get()) {
            const int to = GetRoomIndex(*room);
            const int from = current ? GetRoomIndex(*current) : to;
            // Two rooms apart takes 0.4 seconds; five apart would take 1.0 and is capped at 0.6.
            // Without a current room the distance is 0 and the house jumps.
            const float seconds =
                std::min(kRevealSecondsPerRoom * static_cast<float>(std::abs(from - to)),
                         kRevealLongestMoveSeconds);
            const engine::Tween move =
                engine::TweenMoveX(transform(), GetXToCenterRoom(*room), seconds)
                    .SetEase(engine::Ease::InOutSine);
            current = engine::Ref<Room>(room);
            co_await move.AwaitCompletion();
            if (!self)
                co_return;
            co_await engine::WaitSeconds{kRevealArrivedSeconds};
            if (!self)
                co_return;
        }
        // Read through the reference, because the pointer in `room` dates from before the slide
        // and its waits.
        if (Room* shown = current.Get()) {
            shown->RevealItem(itemId);
            if (HouseOverlay* overlay = Overlay())
                overlay->UpdateRoomUiContent(*shown);
        }
        co_await engine::WaitSeconds{kRevealItemSeconds};
        if (!self)
            co_return;
    }

    if (HouseOverlay* overlay = Overlay())
        overlay->UpdateAllRoomsUi();
    co_await engine::WaitSeconds{kRevealDoneSeconds};
    if (!self)
        co_return;
    // Reached on each run in which the house survives; the early exits above are taken only when
    // it is gone, so the controls cannot stay locked.
    AllowScroll(true);
    if (HouseOverlay* overlay = Overlay())
        overlay->ShowBackBtn(true);
}

// Uses the same ordering as the reveal, so this is the item it would begin with; an empty id means
// there is nothing to reveal.
ItemId House::GetFirstItemToReveal() {
    const SaveGameManager* save = Save();
    if (save == nullptr)
        return ItemId();
    const std::vector<ItemId> ordered = GetOrderedItemsToReveal(save->GetNewItems());
    return ordered.empty() ? ItemId() : ordered.front();
}

// Groups the ids by room and sorts the groups by the rooms' local x, so that the house passes each
// room once. Ids K1, B1, K2 with K's room at x 0 and B's at x 24 become K1, K2, B1. Ids that are
// in no room are dropped.
std::vector<ItemId> House::GetOrderedItemsToReveal(const std::vector<ItemId>& itemIds) {
    struct Group {
        Room* room;
        std::vector<ItemId> ids;
    };
    std::vector<Group> groups;
    for (const ItemId& itemId : itemIds) {
        Room* room = FindRoom(itemId);
        if (room == nullptr)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [room](const Group& g) { return g.room == room; });
        if (group == groups.end())
            groups.push_back({room, {itemId}});
        else
            group->ids.push_back(itemId);
    }
    // Within a group the ids keep the order in which they came in.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return a.room->transform().localPosition().x < b.room->transform().localPosition().x;
    });
    std::vector<ItemId> ordered;
    for (const Group& group : groups)
        ordered.insert(ordered.end(), group.ids.begin(), group.ids.end());
    return ordered;
}

void House::RevealPet(const PetId& petId) {
    for (const auto& room : Rooms()) {
        if (room && room->HasPet(petId)) {
            room->RevealPet(petId);
            return;
        }
    }
}

// On failure roomId is emptied, so a caller never reads a leftover value.
bool House::TryGetRoomIdForPet(const PetId& petId, RoomId& roomId) {
    for (const auto& room : Rooms()) {
        if (room && room->HasPet(petId)) {
            roomId = room->Id();
            return true;
        }
    }
    roomId = RoomId();
    return false;
}

void House::UpdateRoomUpgrade(const RoomId& roomId) {
    if (Room* room = GetRoom(roomId))
        room->OnUpgrade();
}

// ---------------------------------------------------------------- scroll hooks

void House::ScrollSnapStarted() {
    for (const auto& room : Rooms()) {
        if (room && room->State() == Room::RoomState::Locked)
            room->ScrollSnapStarted();
    }
}

void House::ScrollSnapped() {
    for (const auto& room : Rooms()) {
        if (room)
            room->ScrollSnapped();
    }
    ShowWallAndFloorShop();
}

void House::ScrollStarted() {
    if (HouseOverlay* overlay = Overlay())
        overlay->HideRoomActions();
}

void House::ShowWallAndFloorShop() {
    HouseOverlay* overlay = Overlay();
    const Room* room = FindRoomClosestToCenter();
    if (overlay != nullptr && room != nullptr)
        overlay->ShowRoomActions(room->Id());
}
