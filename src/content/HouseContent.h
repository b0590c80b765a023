#pragma once
// Builders of the house's own parts around the rooms and items that
// ItemContent reads: each room's chain with its level label, its walls, its
// badge anchor, its bursts and sounds, the labels over missing items, the
// house's scroller, and the screens and fade the house plays with.
//
// Optional members of a room in assets/items/house.json (defaults in brackets):
//   "walls": shape          [a back wall across the room]
//   "chain": pose           [across the front of the room]
//   "uiCenter": [x, y, z]   [(0, 3.5, 0): where the badge floats, room space]
//   "roomCompleteSfx": "<sound id>"  ["RoomComplete"]
//   "itemTagSpawnSfx": "<sound id>"  ["ItemTagSpawn"]

#include <nlohmann/json.hpp>

#include "content/AssetLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "meta/house/House.h"
#include "meta/house/RarityTagRoom.h"
#include "meta/house/Room.h"
#include "meta/house/ToHouseTransition.h"
#include "meta/screens/HouseOverlay.h"

namespace content {

// The label template that every room copies over its missing items.
engine::Ref<RarityTagRoom> BuildRarityTagRoomTemplate(engine::World& world, AssetLibrary& library);

// Chain, walls, badge anchor, bursts, sounds and bounce of a room already
// built with its items; `in` is the room's entry of the house file.
void DressRoom(engine::World& world, engine::Object& roomObject, Room& room,
               const nlohmann::json& in, AssetLibrary& library,
               const engine::Ref<RarityTagRoom>& tagTemplate);

// The scroller below the house's root.
void DressHouse(engine::World& world, engine::Object& root, House& house);

// The house overlay as a screen template for the UiManager's collection:
// back button, advanced interface, upgrade hint and the badge template.
engine::Ref<HouseOverlay> BuildHouseOverlayTemplate(engine::World& world);

// The fade between the play field and the house, inactive under `parent`
// (a scene object) until a routine switches it on.
ToHouseTransition* BuildToHouseTransition(engine::World& world, engine::Object* parent = nullptr);

}  // namespace content
