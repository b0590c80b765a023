#pragma once
// Builders of the house's own parts around the rooms and items that
// ItemContent reads: each room's chain with its level label, its walls, its
// badge anchor, its bursts and sounds, its decorations, the labels over
// missing items, the house's scroller with its fingers, the pet carrier, the
// rarity tag, and the screens and fade the house plays with.
//
// Optional members of a room in assets/items/house.json (defaults in brackets):
//   "walls": shape          [a back wall across the room]
//   "chain": pose           [across the front of the room]
//   "uiCenter": [x, y, z]   [(0, 3.5, 0): where the badge floats, room space]
//   "roomCompleteSfx": "<sound id>"  ["RoomComplete"]
//   "itemTagSpawnSfx": "<sound id>"  ["ItemTagSpawn"]
//   "decorations": [decoration]      [none]: the looks of upgrade levels 0 to 4
// decoration (one of):
//   {"kind": "object", "name": "Rug", pose, "shape": shape,
//    "active": [false, true, true, true, true]}
//   {"kind": "material", "name": "Paint", pose, "shape": shape, "walls": false,
//    "colors": [colour x 5]}     ("walls": true paints the room's walls instead)
//   {"kind": "dualMaterials", "name": "Window", pose, "shape": shape,
//    "colors": [[colour, colour] x 5]}
//
// assets/items/specials/items.json, member "carrier" of the "pet" item:
//   {"pet": "<pet id>", pose, "shape": shape, "petShape": shape,
//    "tapTutorialPosition": [x, y, z]}
// assets/tuning/house.json:
//   {"roomUpgradePrices": [1, 2, 3, 4]}  gems by upgrade level; an empty or
//   bad list is refused (error line) for the default.

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/ui/UiElementsCollection.h"
#include "content/AssetLibrary.h"
#include "data/economy/EconomyManager.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "gameplay/startup/AudioSfx.h"
#include "meta/house/House.h"
#include "meta/house/PetCarrier.h"
#include "meta/house/PetData.h"
#include "meta/house/RarityTag.h"
#include "meta/house/RarityTagRoom.h"
#include "meta/house/Room.h"
#include "meta/house/RoomEvent.h"
#include "meta/house/ToHouseTransition.h"
#include "meta/screens/HouseOverlay.h"

class ItemDB;

namespace content {

// What the house screens are wired to.
struct HouseScreenAssets {
    std::vector<int> roomUpgradePrices{1, 2, 3, 4};
    std::shared_ptr<RoomEvent> roomUpgraded;
    std::shared_ptr<RoomEvent> roomOpened;
    std::shared_ptr<AudioSfx> tapSfx;
    std::shared_ptr<ItemDB> itemDB;
};

// The upgrade prices of assets/tuning/house.json; the default list (with an
// error line) when the document has none or an empty or bad one.
std::vector<int> ReadRoomUpgradePrices(const nlohmann::json& document);

// The label template that every room copies over its missing items.
engine::Ref<RarityTagRoom> BuildRarityTagRoomTemplate(engine::World& world, AssetLibrary& library);

// The tag template of the parts' and boxes' tag spawns; it tells pets by
// the database's pet rarity.
engine::Ref<RarityTag> BuildRarityTagTemplate(engine::World& world, AssetLibrary& library,
                                              std::shared_ptr<const ItemDB> itemDB);

// Chain, walls, badge anchor, bursts, sounds, decorations and bounce of a room
// already built with its items; `in` is the room's entry of the house file.
void DressRoom(engine::World& world, engine::Object& roomObject, Room& room,
               const nlohmann::json& in, AssetLibrary& library,
               const engine::Ref<RarityTagRoom>& tagTemplate);

// The scroller below the house's root, with its three finger components.
void DressHouse(engine::World& world, engine::Object& root, House& house);

// The pet carrier template (outside every scene) with the pet inside; an
// unknown pet leaves the carrier empty (reported).
engine::Ref<PetCarrier> BuildPetCarrierTemplate(engine::World& world, const nlohmann::json& in,
                                                const std::vector<std::shared_ptr<PetData>>& pets,
                                                AssetLibrary& library);

// The house overlay as a screen template: back button, advanced interface,
// upgrade widget and hint, the badge template and the dormant unlock button.
engine::Ref<HouseOverlay> BuildHouseOverlayTemplate(engine::World& world,
                                                    const HouseScreenAssets& assets = {});

// The house overlay, the room-complete screen and the new-room preview,
// added to the screen manager's templates.
void BuildHouseScreenTemplates(engine::World& world, const HouseScreenAssets& assets,
                               Tavrel::Base::UiElementsCollection& screens);

// The fade between the play field and the house, inactive under `parent`
// (a scene object) until a routine switches it on.
ToHouseTransition* BuildToHouseTransition(engine::World& world, engine::Object* parent = nullptr);

}  // namespace content
