/*
 * Turns parsed JSON documents into the groups, rarities, pets, house template and special items of
 * an ItemCatalog. The catalog is the one state the builders share, so their order matters: groups
 * come first, then rarities, which look groups up, then the house and the special items. The house
 * also needs the pets, and both it and the special items need the catalog's rarityTag, which is
 * handed to each part's tag spawn. Room items and special items go through the same BuildItem, so
 * item and part ids are checked across the whole catalog and not per room. Most reads follow one
 * pattern: a default is set first and the document may overwrite it.
 */
#include "content/ItemContent.h"

#include <utility>

#include "content/DataErrors.h"
#include "content/HouseContent.h"
#include "content/JsonFields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/storage/JsonRead.h"
#include "gameplay/build/NoBuildItem.h"
#include "meta/house/Pet.h"
#include "meta/house/RarityTagSpawn.h"
#include "meta/house/Room.h"

namespace content {

// A const pointer at namespace scope has internal linkage unless an extern declaration was seen
// before, so these three constants link from other files only because ItemContent.h is included
// above. BuildRarities parses this text at run time and takes an entry from it by key, so it has
// to stay valid JSON and hold each key of kRarityKeys.
const char* const kBuiltInRarities = R"({
  "common":  {"title": "Common",  "titleCn": "普通", "group": "Rarity_Common",
              "tagBg": "#8FA3B0", "buildSlotProgressText": "#FFFFFF", "buildSlotProgressBg": "#5E6E78"},
  "rare":    {"title": "Rare",    "titleCn": "稀有", "group": "Rarity_Rare",
              "tagBg": "#3D8BE0", "buildSlotProgressText": "#FFFFFF", "buildSlotProgressBg": "#245A94"},
  "epic":    {"title": "Epic",    "titleCn": "史诗", "group": "Rarity_Epic",
              "tagBg": "#A653E0", "buildSlotProgressText": "#FFFFFF", "buildSlotProgressBg": "#6A2F94"},
  "special": {"title": "Special", "titleCn": "特殊", "group": "Rarity_Special",
              "tagBg": "#E0B43D", "buildSlotProgressText": "#FFFFFF", "buildSlotProgressBg": "#94741F"},
  "pet":     {"title": "Pet",     "titleCn": "宠物", "group": "Rarity_Pet",
              "tagBg": "#E0703D", "buildSlotProgressText": "#FFFFFF", "buildSlotProgressBg": "#94461F"}
})";

// One room with one item, so that a game without its house file still plays.
const char* const kBuiltInHouse = R"({
  "name": "House",
  "rooms": [{
    "id": "Room_Start", "group": "Start",
    "shape": {"kind": "plane", "size": [8, 0, 6], "color": "#D8CFC4"},
    "items": [{
      "id": "Item_Crate", "rarity": "common", "position": [0, 0, 0],
      "shape": {"kind": "plane", "size": [1, 0, 1], "color": "#B89A74"},
      "parts": [
        {"id": "Crate_Base", "shape": {"kind": "cube", "size": [0.8, 0.5, 0.8], "offset": [0, 0.25, 0], "color": "#B89A74"}},
        {"id": "Crate_Lid", "position": [0, 0.55, 0], "shape": {"kind": "cube", "size": [0.85, 0.1, 0.85], "color": "#9C7F5B"}}
      ]
    }]
  }]
})";

// The four keys match the table in BuildSpecialItems. The ids are claimed in itemIds like authored
// ones, so they must differ from each other and from the ids used by the house.
const char* const kBuiltInSpecialItems = R"({
  "coinGems": {"id": "Item_CoinGems", "rarity": "special",
               "shape": {"kind": "plane", "size": [0.6, 0, 0.6], "color": "#E0C040"},
               "parts": [{"id": "CoinGems_Heap", "shape": {"kind": "sphere", "size": [0.5, 0.3, 0.5], "color": "#F0D050"}}]},
  "wrench":   {"id": "Item_Wrench", "rarity": "special",
               "shape": {"kind": "plane", "size": [0.6, 0, 0.3], "color": "#A0A8B0"},
               "parts": [{"id": "Wrench_Tool", "shape": {"kind": "cube", "size": [0.5, 0.06, 0.12], "color": "#B0B8C0"}}]},
  "bomb":     {"id": "Item_Bomb", "rarity": "special",
               "shape": {"kind": "plane", "size": [0.5, 0, 0.5], "color": "#303030"},
               "parts": [{"id": "Bomb_Body", "shape": {"kind": "sphere", "size": [0.4, 0.4, 0.4], "offset": [0, 0.2, 0], "color": "#202020"}}]},
  "pet":      {"id": "Item_PetCarrier", "rarity": "pet",
               "shape": {"kind": "plane", "size": [0.7, 0, 0.5], "color": "#C07050"},
               "parts": [{"id": "PetCarrier_Box", "shape": {"kind": "cube", "size": [0.6, 0.45, 0.4], "offset": [0, 0.225, 0], "color": "#D08060"}}]}
})";

namespace {

// The keys BuildRarities walks through. A new rarity needs an entry here, a field in ItemCatalog,
// a branch in RaritySlot and in RarityNamed, and an entry in kBuiltInRarities.
constexpr const char* kRarityKeys[] = {"common", "rare", "epic", "special", "pet"};

// Gives the address of the catalog field, so that the caller can write the pointer itself;
// RarityNamed is the lookup for reading. BuildRarities dereferences the result without a check,
// which holds as long as each key of kRarityKeys has a branch here.
std::shared_ptr<ItemRarity>* RaritySlot(ItemCatalog& catalog, std::string_view key) {
    if (key == "common")
        return &catalog.common;
    if (key == "rare")
        return &catalog.rare;
    if (key == "epic")
        return &catalog.epic;
    if (key == "special")
        return &catalog.special;
    if (key == "pet")
        return &catalog.pet;
    return nullptr;
}

// Starts from the default name, white and no texture, and lets the object overwrite each of them.
// An entry that is not an object gives the white default material.
std::shared_ptr<engine::Material> ReadMaterial(const nlohmann::json& in, AssetLibrary& library,
                                               const std::string& defaultName) {
    if (!engine::ExpectObject(in))
        return library.Material(defaultName, engine::Color::kWhite);
    std::string name = defaultName;
    std::string texture;
    engine::Color color = engine::Color::kWhite;
    engine::ReadMember(in, "name", name);
    engine::ReadMember(in, "texture", texture);
    ReadColorMember(in, "color", color);
    return library.Material(name, color, texture);
}

// An absent member keeps what `out` already holds and makes a material only when it is null. A
// present member replaces it entirely and starts again from white: a group without "tape" keeps
// the tan tape of StandInGroup, while "tape": {} asks for a white one.
void ReadMaterialMember(const nlohmann::json& object, std::string_view member,
                        std::shared_ptr<engine::Material>& out, AssetLibrary& library,
                        const std::string& defaultName) {
    const auto found = object.find(member);
    if (found == object.end()) {
        if (out == nullptr)
            out = library.Material(defaultName, engine::Color::kWhite);
        return;
    }
    // The place is not read here; it works through its lifetime, so that problems reported inside
    // ReadMaterial carry this member's name. It needs a variable name, because an unnamed
    // temporary would end at the semicolon, before the call.
    const engine::JsonPlace place = engine::JsonPlace::Member(member);
    out = ReadMaterial(*found, library, defaultName);
}

// An absent or empty name leaves `out` as it was, so a document cannot clear a texture with an
// empty string.
void ReadTextureMember(const nlohmann::json& object, std::string_view member,
                       std::shared_ptr<engine::Texture>& out, AssetLibrary& library) {
    std::string name;
    engine::ReadMember(object, member, name);
    if (!name.empty())
        out = library.Texture(name);
}

// Serves two callers: GroupNamed uses it as the replacement for an unknown name, and BuildGroups
// as the starting point of each authored group. That is why an authored group without "title"
// shows its name, and why its sticker, tape and three samples have materials before the document
// is read.
std::shared_ptr<ItemGroupDefinition> StandInGroup(const std::string& name, AssetLibrary& library) {
    auto group = std::make_shared<ItemGroupDefinition>();
    group->title = name;
    group->titleCn = name;
    group->sticker = library.Material("sticker", engine::Color::kWhite);
    group->tape = library.Material("tape", engine::Color(0.85f, 0.75f, 0.55f, 1.0f));
    for (auto* sample : {&group->decorationSamples.m0, &group->decorationSamples.m1,
                         &group->decorationSamples.m2}) {
        *sample = library.Material("decoration", engine::Color::kWhite);
    }
    return group;
}

// Does not refuse a part without an id; it comes back with an empty id and BuildItem drops it.
PartModel ReadPart(const nlohmann::json& in) {
    PartModel part;
    part.id = RequiredString(in, "id");
    part.pose = ReadPose(in);
    ReadShapeMember(in, part.shape);
    return part;
}

// The item template under `parent`, or a root template when there is none.
Item* BuildItem(engine::World& world, engine::Object* parent, const nlohmann::json& in,
                ItemCatalog& catalog, AssetLibrary& library, const std::string& defaultRarity) {
    const std::string id = RequiredString(in, "id");
    if (id.empty())
        return nullptr;
    // insert both tests and claims the id, and it runs before any object is made, so a refused
    // duplicate leaves nothing behind in the world. The set covers rooms and special items
    // together: whichever is built first keeps the id.
    if (!catalog.itemIds.insert(id).second) {
        ReportDuplicateId("item", id);
        return nullptr;
    }
    engine::Object* object =
        parent != nullptr ? world.CreateObject(id, parent) : world.CreateTemplate(id);
    ApplyPose(*object, ReadPose(in));
    Shape shape;
    ReadShapeMember(in, shape);
    AddShape(*object, shape, library);

    auto* item = object->AddComponent<Item>();
    std::string rarity = defaultRarity;
    engine::ReadMember(in, "rarity", rarity);
    {
        // The inner block ends the place right after the lookup, so that problems found in later
        // members are not reported under "rarity".
        const engine::JsonPlace place = engine::JsonPlace::Member("rarity");
        item->rarity = catalog.RarityNamed(rarity);
    }
    std::string valueMod = "Normal";
    engine::ReadMember(in, "valueMod", valueMod);
    // Only "Expensive" writes the field. With any other text the component keeps its own default,
    // and text other than "Normal" is reported as well.
    if (valueMod == "Expensive") {
        item->valueMod = Item::ValueModifier::Expensive;
    } else if (valueMod != "Normal") {
        const engine::JsonPlace place = engine::JsonPlace::Member("valueMod");
        engine::ReportJsonProblem("unknown value modifier \"" + valueMod + "\", using Normal");
    }

    int partCount = 0;
    ForEachElement(in, "parts", [&](const nlohmann::json& partJson, std::size_t) {
        PartModel part = ReadPart(partJson);
        if (part.id.empty())
            return;
        // The object has to be built before the model is moved into the catalog below, since the
        // move empties `part`.
        BuildPart(world, *object, part, library, catalog.rarityTag);
        ++partCount;
        // A repeated part id is still built and counted as a part of this item; only the catalog
        // entry is refused. If two items both list "Crate_Lid", each gets its object, but
        // catalog.parts holds the model of the first.
        if (catalog.parts.contains(part.id)) {
            ReportDuplicateId("part", part.id);
        } else {
            catalog.parts.emplace(part.id, std::move(part));
        }
    });
    // The item is only reported here; it is still returned and stays in the world.
    if (partCount == 0)
        engine::ReportJsonProblem("the item " + id + " has no parts");
    return item;
}

}  // namespace

std::shared_ptr<ItemGroupDefinition> ItemCatalog::GroupNamed(const std::string& name,
                                                             AssetLibrary& library) {
    if (auto found = groups.find(name); found != groups.end())
        return found->second;
    engine::ReportJsonProblem("no item group is named \"" + name + "\", using a plain stand-in");
    auto group = StandInGroup(name, library);
    groups.emplace(name, group);
    return group;
}

// Hands out the shared pointer of the catalog, so all items of one rarity point at one object.
// Before BuildRarities has run, these fields are null and so is the result, even for a known key.
std::shared_ptr<ItemRarity> ItemCatalog::RarityNamed(const std::string& key) const {
    if (key == "common")
        return common;
    if (key == "rare")
        return rare;
    if (key == "epic")
        return epic;
    if (key == "special")
        return special;
    if (key == "pet")
        return pet;
    engine::ReportJsonProblem("unknown rarity \"" + key + "\", using common");
    return common;
}

// Adds to the groups already in the catalog and keeps the first of two with the same name. The
// group enters the map only at the end, when all its members have been read.
void BuildGroups(const nlohmann::json& document, ItemCatalog& catalog, AssetLibrary& library) {
    ForEachElement(document, "groups", [&](const nlohmann::json& in, std::size_t) {
        const std::string name = RequiredString(in, "name");
        if (name.empty())
            return;
        if (catalog.groups.contains(name)) {
            ReportDuplicateId("group", name);
            return;
        }
        auto group = StandInGroup(name, library);
        engine::ReadMember(in, "title", group->title);
        engine::ReadMember(in, "titleCn", group->titleCn);
        ReadTextureMember(in, "boxBaseBase", group->boxBaseBase, library);
        ReadTextureMember(in, "boxBaseNormal", group->boxBaseNormal, library);
        ReadColorMember(in, "boxBaseColor", group->boxBaseColor);
        ReadTextureMember(in, "boxExtraBase", group->boxExtraBase, library);
        ReadTextureMember(in, "boxExtraNormal", group->boxExtraNormal, library);
        ReadColorMember(in, "boxExtraColor", group->boxExtraColor);
        ReadMaterialMember(in, "sticker", group->sticker, library, "sticker");
        ReadMaterialMember(in, "tape", group->tape, library, "tape");
        ReadColorMember(in, "containerColor", group->containerColor);
        std::string tier = "Normal";
        engine::ReadMember(in, "priceTier", tier);
        if (tier == "Expensive") {
            group->priceTier = ItemGroupDefinition::PriceTier::Expensive;
        } else if (tier != "Normal") {
            const engine::JsonPlace place = engine::JsonPlace::Member("priceTier");
            engine::ReportJsonProblem("unknown price tier \"" + tier + "\", using Normal");
        }
        engine::ReadMember(in, "overridePackPrice", group->overridePackPrice);
        if (const auto samples = in.find("decorationSamples"); samples != in.end()) {
            const engine::JsonPlace place = engine::JsonPlace::Member("decorationSamples");
            if (!samples->is_array() || samples->size() != 3) {
                engine::ReportJsonProblem("expected three materials");
            } else {
                std::shared_ptr<engine::Material>* const slots[] = {&group->decorationSamples.m0,
                                                                    &group->decorationSamples.m1,
                                                                    &group->decorationSamples.m2};
                for (std::size_t i = 0; i < 3; ++i) {
                    const engine::JsonPlace element = engine::JsonPlace::Element(i);
                    *slots[i] = ReadMaterial((*samples)[i], library, "decoration");
                }
            }
        }
        catalog.groups.emplace(name, std::move(group));
    });
}

void BuildRarities(const nlohmann::json& document, ItemCatalog& catalog, AssetLibrary& library) {
    const nlohmann::json builtIn = nlohmann::json::parse(kBuiltInRarities);
    for (const char* key : kRarityKeys) {
        const engine::JsonPlace place = engine::JsonPlace::Member(key);
        // The contains test must come first, because operator[] on a const document requires that
        // the key exists.
        const bool authored = document.contains(key) && document[key].is_object();
        if (!authored) {
            engine::ReportJsonProblem("the rarity is missing, using the built-in one");
        }
        // The choice is made for the whole entry and the two are not merged. An authored "rare"
        // without "tagBg" keeps the default colour of ItemRarity and does not take #3D8BE0 from
        // the built-in text.
        const nlohmann::json& in = authored ? document[key] : builtIn[key];
        auto rarity = std::make_shared<ItemRarity>();
        rarity->title = key;
        engine::ReadMember(in, "title", rarity->title);
        engine::ReadMember(in, "titleCn", rarity->titleCn);
        engine::ReadMember(in, "useGroupBox", rarity->useGroupBox);
        std::string group = std::string("Rarity_") + key;
        engine::ReadMember(in, "group", group);
        rarity->group = catalog.GroupNamed(group, library);
        engine::ReadMember(in, "itemCompleteFont", rarity->itemCompleteFont);
        ReadColorMember(in, "buildSlotProgressText", rarity->buildSlotProgressText);
        ReadColorMember(in, "buildSlotProgressBg", rarity->buildSlotProgressBg);
        ReadColorMember(in, "tagBg", rarity->tagBg);
        *RaritySlot(catalog, key) = std::move(rarity);
    }
}

void BuildPets(const nlohmann::json& document, ItemCatalog& catalog) {
    ForEachElement(document, "pets", [&](const nlohmann::json& in, std::size_t) {
        const std::string id = RequiredString(in, "id");
        if (id.empty())
            return;
        // Ids stay unique in the list, so the search in BuildHouse can match at most one pet. The
        // search is linear and covers pets from earlier calls too.
        for (const auto& known : catalog.pets) {
            if (known->id.Id() == id) {
                ReportDuplicateId("pet", id);
                return;
            }
        }
        auto pet = std::make_shared<PetData>();
        pet->id = PetId(id);
        engine::ReadMember(in, "title", pet->title);
        catalog.pets.push_back(std::move(pet));
    });
}

// The part's shape and the tag spawn hang on separate objects: the spawn is a child, so it moves
// with the part. The part keeps a reference to its spawn, and the spawn keeps the tag template it
// shows.
engine::Object* BuildPart(engine::World& world, engine::Object& parent, const PartModel& part,
                          AssetLibrary& library, const engine::Ref<RarityTag>& tag) {
    engine::Object* object = world.CreateObject(part.id, &parent);
    ApplyPose(*object, part.pose);
    AddShape(*object, part.shape, library);
    auto* itemPart = object->AddComponent<ItemPart>();

    // The tag floats just over the part's shape.
    engine::Object* spawnObject = world.CreateObject("RarityTagSpawn", object);
    const Shape& shape = part.shape;
    // The position is in the part's own space: the centre of the shape, plus half its height, plus
    // a gap of 0.15. Crate_Base has offset y 0.25 and height 0.5, so its tag sits at 0.25 + 0.25 +
    // 0.15 = 0.65. A part with a changed offset or size needs no new tag position.
    spawnObject->transform().SetLocalPosition(
        {shape.offset.x, shape.offset.y + shape.size.y * 0.5f + 0.15f, shape.offset.z});
    auto* spawn = spawnObject->AddComponent<RarityTagSpawn>();
    spawn->fab = tag;
    itemPart->tagSpawn = engine::Ref<RarityTagSpawn>(spawn);
    return object;
}

// Builds the root first, then each room with its items and pets below it, and dresses the root
// last. Rooms with an empty or repeated id are refused before their object is made; room ids have
// a set of their own, so a room may share an id with an item.
void BuildHouse(engine::World& world, const nlohmann::json& document, ItemCatalog& catalog,
                AssetLibrary& library) {
    std::string name = "House";
    engine::ReadMember(document, "name", name);
    engine::Object* root = world.CreateTemplate(name);
    auto* house = root->AddComponent<House>();
    ReadVector3Member(document, "offPos", house->offPos);
    ReadVector3Member(document, "onPos", house->onPos);
    float spacing = 12.0f;
    engine::ReadMember(document, "roomSpacing", spacing);
    catalog.house = engine::Ref<House>(house);
    const engine::Ref<RarityTagRoom> tagTemplate = BuildRarityTagRoomTemplate(world, library);

    std::set<std::string> roomIds;
    ForEachElement(document, "rooms", [&](const nlohmann::json& in, std::size_t index) {
        const std::string id = RequiredString(in, "id");
        if (id.empty())
            return;
        if (!roomIds.insert(id).second) {
            ReportDuplicateId("room", id);
            return;
        }
        engine::Object* object = world.CreateObject(id, root);
        Pose pose = ReadPose(in);
        // Only the position is replaced; the rest of the pose that was read stays. With the
        // default spacing of 12, entries 0, 1 and 2 stand at x = 0, 12 and 24. A refused room
        // still uses up its index, so its place stays free and the rooms after it do not move up.
        if (!in.contains("position"))
            pose.position = {spacing * static_cast<float>(index), 0, 0};
        ApplyPose(*object, pose);
        Shape shape;
        ReadShapeMember(in, shape);
        AddShape(*object, shape, library);

        auto* room = object->AddComponent<Room>();
        std::string group = RequiredString(in, "group");
        {
            const engine::JsonPlace place = engine::JsonPlace::Member("group");
            room->group = catalog.GroupNamed(group.empty() ? id : group, library);
        }
        ReadColorMember(in, "uiTextColor", room->uiTextColor);
        ReadColorMember(in, "uiBackgroundColor", room->uiBackgroundColor);
        ReadColorMember(in, "uiBackgroundShadowColor", room->uiBackgroundShadowColor);
        engine::ReadMember(in, "itemsToOpenOverride", room->itemsToOpenOverride);

        ForEachElement(in, "items", [&](const nlohmann::json& itemJson, std::size_t) {
            BuildItem(world, object, itemJson, catalog, library, "common");
        });
        ForEachElement(in, "pets", [&](const nlohmann::json& petJson, std::size_t) {
            const std::string petId = RequiredString(petJson, "pet");
            std::shared_ptr<const PetData> data;
            // A pet may stand in several rooms: there is no duplicate check, and each object
            // shares the one PetData from the catalog. An unknown id is reported and gets no
            // object, while an empty one is skipped without a second message.
            for (const auto& known : catalog.pets) {
                if (known->id.Id() == petId)
                    data = known;
            }
            if (data == nullptr) {
                if (!petId.empty()) {
                    engine::ReportJsonProblem("no pet is named \"" + petId + "\"; skipping it");
                }
                return;
            }
            engine::Object* petObject = world.CreateObject(petId, object);
            ApplyPose(*petObject, ReadPose(petJson));
            Shape petShape;
            ReadShapeMember(petJson, petShape);
            AddShape(*petObject, petShape, library);
            // The dog has a kind of its own; every other pet is a plain one.
            Pet* pet = petId == "Pet_Doge" ? petObject->AddComponent<PetDoge>()
                                           : petObject->AddComponent<Pet>();
            pet->data = data;
        });
        // Runs after the items and pets, because it expects a room that already has its contents.
        DressRoom(world, *object, *room, in, library, tagTemplate);
    });
    DressHouse(world, *root, *house);
    // This only logs. The empty house template stays in the catalog, so callers get a valid
    // reference to a house without rooms.
    if (house->Rooms().empty()) {
        engine::Log::Error("The house has no rooms; the game has nothing to build");
    }
}

void BuildSpecialItems(engine::World& world, const nlohmann::json& document, ItemCatalog& catalog,
                       AssetLibrary& library) {
    const nlohmann::json builtIn = nlohmann::json::parse(kBuiltInSpecialItems);
    // Each row ties a document key to the catalog field that receives the result. The last column
    // is the rarity used when the item names none, so an authored "rarity" still wins over it.
    const struct {
        const char* key;
        engine::Ref<Item>* slot;
        const char* rarity;
    } specials[] = {{"coinGems", &catalog.coinGems, "special"},
                    {"wrench", &catalog.wrench, "special"},
                    {"bomb", &catalog.bomb, "special"},
                    {"pet", &catalog.petCarrier, "pet"}};
    for (const auto& special : specials) {
        Item* item = nullptr;
        if (document.contains(special.key)) {
            const engine::JsonPlace place = engine::JsonPlace::Member(special.key);
            if (engine::ExpectObject(document[special.key])) {
                item = BuildItem(world, nullptr, document[special.key], catalog, library,
                                 special.rarity);
            }
        }
        // Three cases meet here: the key is absent, its value is not an object, or BuildItem
        // refused it for an empty or already used id. An authored "wrench" whose id is taken by a
        // room item therefore gives way to Item_Wrench.
        if (item == nullptr) {
            {
                const engine::JsonPlace place = engine::JsonPlace::Member(special.key);
                engine::ReportJsonProblem("the special item is missing, using the built-in one");
            }
            // The built-in item passes the same id check and can be refused too, when its id is
            // already in itemIds. `item` may then still be null, which is why the step below tests
            // it; the catalog field receives an empty reference in that case.
            item =
                BuildItem(world, nullptr, builtIn[special.key], catalog, library, special.rarity);
        }
        // A special content pays or acts when it is freed; it is never built.
        if (item != nullptr && item->GetComponent<NoBuildItem>() == nullptr)
            item->gameObject().AddComponent<NoBuildItem>();
        *special.slot = engine::Ref<Item>(item);
    }
}

}  // namespace content
