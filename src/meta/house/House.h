#pragma once
// The house: a row of rooms along its local x axis, each holding the items of
// one group. The item database sets up the template (InitAsFab); the level
// mode makes the one copy of a run, which prepares itself from the save each
// time it is shown and plays the scripted moments of the meta game: an item
// placed in its room, new items revealed room by room, a room unlocked.
//
// Rooms are found by id; a room, item or pet id that no room holds makes the
// lookups answer none and the actions do nothing (a routine logs and ends,
// leaving the house usable).

#include <unordered_set>
#include <vector>

#include "data/ids/GameIds.h"
#include "data/tuning/TuningRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "meta/house/HouseScroller.h"
#include "meta/house/Room.h"

class HouseOverlay;
class Item;

class House : public engine::Component {
  public:
    static constexpr float kTweenSeconds = 0.3f;
    static constexpr int kLevelsPerRoom = 10;
    static constexpr double kItemShareToOpenNextRoom = 0.6;

    // --- set-up
    // Template set-up: numbers the rooms (item threshold, unlock level 10 x
    // index) and binds every item to its room's group.
    void InitAsFab();
    // The active rooms below the house, in hierarchy order, found on first use.
    const std::vector<engine::Ref<Room>>& Rooms();
    // Index in Rooms; -1 when absent.
    int GetRoomIndex(const Room& room);
    // Minus the room's local x: the house's world x that centres it.
    float GetXToCenterRoom(const Room& room) const;

    // --- on and off
    // Prepared and at the on position at once.
    void SetOn();
    // At the off position and switched off.
    void SetOff();
    // The same moves over 0.3 s; the returned tweens may be awaited.
    engine::Tween TweenOn();
    engine::Tween TweenOff();
    // Shows the overlay, stops scrolling, switches the house on and dresses
    // every room from the save.
    void PreEnter();
    // Scroller idle (input allowed) or not allowed.
    void AllowScroll(bool allow);
    bool ScrollAllowed() const;

    // --- lookups
    void CenterOnRoom(const RoomId& roomId);
    void CenterOnRoomWithItem(const ItemId& itemId);
    // The room with that id, or null.
    Room* GetRoom(const RoomId& roomId);
    // The first room holding the item, or null.
    Room* FindRoom(const ItemId& itemId);
    // Its id, or the empty id.
    RoomId FindRoomId(const ItemId& itemId);
    // The room's own copy of the item; the house itself when no room has it.
    engine::Transform& FindItemPlacement(const ItemId& itemId);
    // Smallest |world x|; the earlier room on a tie; null without rooms.
    Room* FindRoomClosestToCenter();
    // Ids of rooms whose item threshold the save's owned items reach.
    std::unordered_set<RoomId> GetRoomsOpenFromItemsCollected();

    // --- rooms opening
    // Every room whose unlock level is below the save's level is recorded as
    // open; nothing animates (once, when the level mode starts).
    void CheckOpenRoomsOnStartUp();
    // The last room by unlock level whose unlock level is below `level`;
    // true when there is one and the save does not list it as open yet.
    bool TryGetRoomToOpen(int level, RoomId& roomId);
    // Records the room as open and plays its unlock; ends at once (with a
    // warning) when no room has the id, and when the room is open already.
    engine::Routine OpenRoomCo(RoomId roomId);

    // --- items and pets
    // Flies the finished item into its room (PlaceItemCo on this house).
    void PlaceItem(Item& item);
    engine::Routine PlaceItemCo(engine::Ref<Item> item);
    // Starts RevealAllNewItemsCo when the save holds new items.
    void RevealAllNewItems();
    engine::Routine RevealAllNewItemsCo();
    // The first of the save's new items in reveal order, or the empty id.
    ItemId GetFirstItemToReveal();
    // Grouped by room (save order within a room), rooms from left to right;
    // ids that no room holds are left out.
    std::vector<ItemId> GetOrderedItemsToReveal(const std::vector<ItemId>& itemIds);
    void RevealPet(const PetId& petId);
    bool TryGetRoomIdForPet(const PetId& petId, RoomId& roomId);
    // Replays the upgrade of that room (the room-upgraded event).
    void UpdateRoomUpgrade(const RoomId& roomId);

    // --- scroll hooks
    void ScrollSnapStarted();
    void ScrollSnapped();
    void ScrollStarted();
    // The room actions for the room closest to the centre.
    void ShowWallAndFloorShop();

    // --- interface
    // The overlay of this house, or null when none could be made.
    HouseOverlay* Overlay() const;
    // Shows the overlay through the screen manager; null without one.
    HouseOverlay* ShowOverlay();
    void HideOverlay();

    engine::Vector3 offPos{0.0f, 0.0f, 10.0f};  // only z is used
    engine::Vector3 onPos{0.0f, 0.0f, 0.0f};    // only z is used
    engine::Ref<HouseScroller> scroller;
    std::vector<engine::Ref<Room>> rooms;
    engine::Ref<HouseOverlay> ui;
    HouseVars vars;  // Main's house tuning, taken when the copy is made

  protected:
    // The copy of a run: items get their ids, the tuning and the scroller
    // are taken, and the overlay makes one badge per room.
    void Awake() override;

  private:
    void UpdateRoomsFromSave();
    void SetWorldX(float x);
    void SetWorldZ(float z);
    // What placing and revealing end with: scrolling allowed, back button up.
    void ReleaseToPlayer(const Room* focus);
};
