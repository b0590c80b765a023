/*
 * Converts the save record and its nested slot, backlog and decoration entries to and from JSON.
 * Both directions of the record walk one shared name list, once with a writing visitor and once
 * with a reading one, so a member cannot be written under one name and read under another. The
 * nested types have their own converter pairs, chosen by argument type. After the members are
 * read, decorations left without a room are removed.
 */
#include "data/save/SaveJson.h"

#include <string>

#include "engine/storage/JsonRead.h"

namespace {

// The one list of the record's members and their names, for writing and reading.
template <typename Record, typename Visit>
void ForEachMember(Record& save, Visit&& visit) {
    // Record is deduced as const for writing and non-const for reading, so one template serves
    // both. A member missing from this list is neither saved nor loaded, and changing a string
    // leaves values stored under the old name unread.
    visit("level", save.level);
    visit("sound", save.sound);
    visit("haptic", save.haptic);
    visit("reviewed", save.reviewed);
    visit("money", save.money);
    visit("gems", save.gems);
    visit("tokens", save.tokens);
    visit("wrenches", save.wrenches);
    visit("firstWrenchReceived", save.firstWrenchReceived);
    visit("buildSlotsOpen", save.buildSlotsOpen);
    visit("orderCount", save.orderCount);
    visit("archetypePuzzlesSolved", save.archetypePuzzlesSolved);
    visit("orderTypeCount", save.orderTypeCount);
    visit("buildSlots", save.buildSlots);
    visit("freePart", save.freePart);
    visit("backlog", save.backlog);
    visit("openRooms", save.openRooms);
    visit("items", save.items);
    visit("roomDecorations", save.roomDecorations);
    visit("roomUpgrades", save.roomUpgrades);
    visit("lastPetLevel", save.lastPetLevel);
    visit("pets", save.pets);
    visit("newItems", save.newItems);
    visit("timeChallenges", save.timeChallenges);
    visit("challengeIntro", save.challengeIntro);
    visit("autobuildIntro", save.autobuildIntro);
    visit("roomUpgradeIntro", save.roomUpgradeIntro);
    visit("lastStartOffer", save.lastStartOffer);
}

template <typename T>
nlohmann::json ToJsonValue(const T& value) {
    return nlohmann::json(value);
}

// Object member names are text, so int keys are written in decimal.
template <typename T>
nlohmann::json ToJsonValue(const std::map<int, T>& map) {
    // Left to itself the library writes an int-keyed map as an array of pairs. Here {0: 2, 3: 1}
    // becomes {"0": 2, "3": 1}, and an empty map stays an empty object instead of null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : map)
        out[std::to_string(key)] = value;
    return out;
}

// A decoration without a room breaks the one-entry-per-room rule of the house.
void DropDecorationsWithoutRoom(std::vector<RoomDecorationSaveData>& decorations) {
    const engine::JsonPlace place = engine::JsonPlace::Member("roomDecorations");
    std::size_t index = 0;
    // The counter is captured by reference because the algorithm may copy the predicate. It
    // advances for kept entries too, so it gives the position before removal: with entries 0 and 2
    // lacking a room, the second report concerns 2, not 1.
    std::erase_if(decorations, [&index](const RoomDecorationSaveData& decoration) {
        const engine::JsonPlace element = engine::JsonPlace::Element(index++);
        if (!decoration.room.IsEmpty())
            return false;
        engine::ReportJsonProblem("a decoration needs a room id");
        return true;
    });
}

}  // namespace

void to_json(nlohmann::json& out, const SaveData110& save) {
    out = nlohmann::json::object();
    ForEachMember(
        save, [&out](const char* name, const auto& member) { out[name] = ToJsonValue(member); });
}

void from_json(const nlohmann::json& in, SaveData110& save) {
    engine::RequireObject(in);
    // Unlike the nested readers, this one does not reset its target first, so absent members keep
    // whatever the caller's record held.
    ForEachMember(save,
                  [&in](const char* name, auto& member) { engine::ReadMember(in, name, member); });
    DropDecorationsWithoutRoom(save.roomDecorations);
}

void to_json(nlohmann::json& out, const SlotData& slot) {
    out = nlohmann::json{{"itemId", slot.itemId}, {"parts", slot.parts}};
}

void from_json(const nlohmann::json& in, SlotData& slot) {
    // Reset before the early return, so a null or non-object entry ends as an empty slot. From [A,
    // null, B], B stays at index 2.
    slot = SlotData();
    // A slot's place in the list is its slot index, so a bad entry still holds its place.
    if (in.is_null() || !engine::ExpectObject(in))
        return;
    engine::ReadMember(in, "itemId", slot.itemId);
    engine::ReadMember(in, "parts", slot.parts);
}

void to_json(nlohmann::json& out, const PuzzleDefSave& entry) {
    out = nlohmann::json{{"box", entry.box}, {"part", entry.part}};
}

void from_json(const nlohmann::json& in, PuzzleDefSave& entry) {
    engine::RequireObject(in);
    entry = PuzzleDefSave();
    engine::ReadMember(in, "box", entry.box);
    engine::ReadMember(in, "part", entry.part);
}

void to_json(nlohmann::json& out, const RoomDecorationSaveData& decoration) {
    // The doubled braces around "id" make the room a nested object, the form the reader looks
    // into.
    out = nlohmann::json{{"room", {{"id", decoration.room.Id()}}},
                         {"open", decoration.open},
                         {"current", decoration.current}};
}

void from_json(const nlohmann::json& in, RoomDecorationSaveData& decoration) {
    engine::RequireObject(in);
    decoration = RoomDecorationSaveData();
    if (const auto room = in.find("room"); room != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("room");
        std::string id;
        // A bare string names the room as plainly as {"id": ...} does.
        if (room->is_string()) {
            id = room->get<std::string>();
        } else if (engine::ExpectObject(*room)) {
            engine::ReadMember(*room, "id", id);
        }
        // If neither branch filled it, id is still empty here, and the record's reader later drops
        // the decoration.
        decoration.room = RoomId(std::move(id));
    }
    engine::ReadMember(in, "open", decoration.open);
    engine::ReadMember(in, "current", decoration.current);
}
