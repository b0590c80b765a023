#pragma once
// The save record as JSON. "savegame.json" holds one key, "SaveData100", in the
// key-value file form (engine/storage/KeyValueFile.h):
//
//   { "SaveData100": { "__type": "SaveData110", "value": {
//       "level": 12, "sound": true, "haptic": true, "reviewed": false,
//       "money": 350, "gems": 4, "tokens": 2, "wrenches": 1, "firstWrenchReceived": true,
//       "buildSlotsOpen": 3, "orderCount": 5,
//       "archetypePuzzlesSolved": { "Chair_Archetype": 3 },      archetype id -> count
//       "orderTypeCount": { "Garage": 2 },                        order id -> count
//       "buildSlots": [ { "itemId": "Chair", "parts": [0, 1, 3] },
//                       { "itemId": "", "parts": [] } ],          parts ascending
//       "freePart": "Chair_Leg",
//       "backlog": [ { "box": "Box_Small", "part": "Lamp_Shade" } ],   oldest first
//       "openRooms": ["Room_Garage"], "items": ["Chair"], "pets": ["Cat"],
//       "newItems": ["Lamp"],
//       "roomDecorations": [ { "room": { "id": "Room_Garage" }, "open": [0, 2], "current": 2 } ],
//       "roomUpgrades": { "Room_Garage": 1 },
//       "lastPetLevel": -1,
//       "timeChallenges": { "0": 2, "3": 1 },     challenge index in decimal -> 1 failed, 2 done
//       "challengeIntro": false, "autobuildIntro": false, "roomUpgradeIntro": false,
//       "lastStartOffer": -1 } } }
//
// Ids are plain strings, except a decoration's room, which is an object holding
// its "id". Reading starts from the fresh record and replaces only the members
// present: missing members keep their defaults, unknown ones are ignored, a
// member of the wrong type is reported and keeps its default, a null build slot
// is an empty slot, and a backlog entry or decoration that is not an object (or
// a decoration without a room) is reported and dropped. Read through
// engine::ReadJson or KeyValueFile::Load; from_json of a record throws only when
// handed something other than an object.

#include <string_view>

#include <nlohmann/json.hpp>

#include "data/save/PuzzleDefSave.h"
#include "data/save/RoomDecorationSaveData.h"
#include "data/save/SaveData110.h"
#include "data/save/SlotData.h"
#include "engine/storage/KeyValueFile.h"

inline constexpr std::string_view kSaveFileName = "savegame.json";
inline constexpr std::string_view kSaveDataKey = "SaveData100";

void to_json(nlohmann::json& out, const SaveData110& save);
void from_json(const nlohmann::json& in, SaveData110& save);
void to_json(nlohmann::json& out, const SlotData& slot);
void from_json(const nlohmann::json& in, SlotData& slot);
void to_json(nlohmann::json& out, const PuzzleDefSave& entry);
void from_json(const nlohmann::json& in, PuzzleDefSave& entry);
void to_json(nlohmann::json& out, const RoomDecorationSaveData& decoration);
void from_json(const nlohmann::json& in, RoomDecorationSaveData& decoration);

template <>
struct engine::JsonTypeName<SaveData110> {
    static constexpr std::string_view value = "SaveData110";
};
