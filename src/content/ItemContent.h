#pragma once
// Builders of the item data: rarities, item groups, pets, the house template
// with its rooms and items, and the four special items. Each takes a document
// already read (or the built-in fallback) and reports bad entries with their
// place; a bad entry is skipped or takes a default, never stops the load.
//
// assets/items/groups.json
//   {"groups": [{"name": "LivingRoom", "title": "Living Room", "titleCn": "客厅",
//     "boxBaseBase": "texture", "boxBaseNormal": "texture", "boxBaseColor": colour,
//     "boxExtraBase": "texture", "boxExtraNormal": "texture", "boxExtraColor": colour,
//     "sticker": material, "tape": material, "containerColor": colour,
//     "priceTier": "Normal" | "Expensive", "overridePackPrice": 0,
//     "decorationSamples": [material, material, material]}]}
//   material: {"name": "tape", "color": colour, "texture": "texture"}
// assets/items/rarities.json
//   {"common" | "rare" | "epic" | "special" | "pet": {"title": "Common", "titleCn": "普通",
//     "useGroupBox": false, "group": "<group name>", "itemCompleteFont": "font",
//     "buildSlotProgressText": colour, "buildSlotProgressBg": colour, "tagBg": colour}}
// assets/items/pets.json
//   {"pets": [{"id": "Pet_Doge", "title": "Doge"}]}
// assets/items/house.json
//   {"name": "House", "offPos": [0, 0, 10], "onPos": [0, 0, 0], "roomSpacing": 12,
//    "rooms": [{"id": "Room_LivingRoom", "group": "<group name>", pose, "shape": shape,
//      "uiTextColor": colour, "uiBackgroundColor": colour, "uiBackgroundShadowColor": colour,
//      "itemsToOpenOverride": 0,
//      "items": [item],
//      "pets": [{"pet": "<pet id>", pose, "shape": shape}]}]}
//   A room without "position" stands at x = index * roomSpacing. Its chain, walls,
//   badge anchor and sounds: HouseContent.h.
// assets/items/specials/items.json
//   {"coinGems": item, "wrench": item, "bomb": item, "pet": item}; the pet item also
//   holds the carrier it comes in, "carrier" (HouseContent.h)
// item: {"id": "Item_Sofa", "rarity": "common" | "rare" | "epic" | "special" | "pet",
//        "valueMod": "Normal" | "Expensive", pose, "shape": shape,
//        "parts": [{"id": "Sofa_Frame", pose, "shape": shape}]}
// (shape and pose: ShapeContent.h)

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/AssetLibrary.h"
#include "content/ShapeContent.h"
#include "data/items/Item.h"
#include "data/items/ItemGroupDefinition.h"
#include "data/items/ItemRarity.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "meta/house/House.h"
#include "meta/house/PetData.h"
#include "meta/house/RarityTag.h"

namespace content {

// One part as authored, kept so that box archetypes can carry copies of it.
struct PartModel {
    std::string id;
    Pose pose;
    Shape shape;
};

// What the item files made.
struct ItemCatalog {
    std::map<std::string, std::shared_ptr<ItemGroupDefinition>> groups;  // by name
    std::shared_ptr<ItemRarity> common;
    std::shared_ptr<ItemRarity> rare;
    std::shared_ptr<ItemRarity> epic;
    std::shared_ptr<ItemRarity> special;
    std::shared_ptr<ItemRarity> pet;
    std::vector<std::shared_ptr<PetData>> pets;
    engine::Ref<House> house;
    engine::Ref<RarityTag> rarityTag;  // what the parts' and boxes' tag spawns show
    engine::Ref<Item> coinGems;
    engine::Ref<Item> wrench;
    engine::Ref<Item> bomb;
    engine::Ref<Item> petCarrier;
    std::map<std::string, PartModel> parts;  // every authored part by id (first wins)
    std::set<std::string> itemIds;           // every item built, special ones included

    // The group of that name; a stand-in group (with a warning) when there is none.
    std::shared_ptr<ItemGroupDefinition> GroupNamed(const std::string& name, AssetLibrary& library);
    // The rarity of that key; common (with a warning) for an unknown key.
    std::shared_ptr<ItemRarity> RarityNamed(const std::string& key) const;
};

void BuildGroups(const nlohmann::json& document, ItemCatalog& catalog, AssetLibrary& library);
// Every one of the five rarities exists afterwards; one the document lacks is
// built in (with a warning).
void BuildRarities(const nlohmann::json& document, ItemCatalog& catalog, AssetLibrary& library);
void BuildPets(const nlohmann::json& document, ItemCatalog& catalog);
// The house template (outside every scene). Rarities and groups come first.
void BuildHouse(engine::World& world, const nlohmann::json& document, ItemCatalog& catalog,
                AssetLibrary& library);
// The four special item templates; one the document lacks is built in.
void BuildSpecialItems(engine::World& world, const nlohmann::json& document, ItemCatalog& catalog,
                       AssetLibrary& library);

// A part object (ItemPart, its shape, its rarity tag spawn) under `parent`.
// `tag` is the rarity tag template its spawn shows.
engine::Object* BuildPart(engine::World& world, engine::Object& parent, const PartModel& part,
                          AssetLibrary& library, const engine::Ref<RarityTag>& tag);

// The built-in documents used when a file is missing or broken.
extern const char* const kBuiltInRarities;
extern const char* const kBuiltInHouse;
extern const char* const kBuiltInSpecialItems;

}  // namespace content
