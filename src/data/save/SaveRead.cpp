/*
 * Builds a save record from an opened file in a fixed order: oversized unknown keys are dropped,
 * the record is loaded, the old garage name is migrated, and the values are brought into range
 * last, so that the range check also covers what the migration merged. Dropping and mending each
 * ask the file to keep a copy of itself; the migration alone does not.
 */
#include "data/save/SaveRead.h"

#include <algorithm>
#include <string>

#include "data/save/SaveJson.h"
#include "engine/log/Log.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Works in two passes: the first only measures and warns, the second deletes, with the copy
// requested in between.
int DropLargeUnknownKeys(engine::KeyValueFile& file) {
    int dropped = 0;
    for (const std::string& key : file.Keys()) {
        // The record's own key counts as size 0, so it passes the limit whatever its length. The
        // limit is inclusive: 65536 bytes are kept, 65537 are not.
        const std::size_t size = key == kSaveDataKey ? 0 : file.WrittenSize(key);
        if (size <= kMaxUnknownKeyBytes)
            continue;
        engine::Log::Warning("Save file: the unknown key \"" + key + "\" takes " +
                             std::to_string(size) + " bytes, more than " +
                             std::to_string(kMaxUnknownKeyBytes) + "; dropped");
        ++dropped;
    }
    // Copied before anything is dropped, so the copy holds them.
    if (dropped > 0)
        file.KeepCopyOfFile("unknown keys too large to keep");
    for (const std::string& key : file.Keys()) {
        if (key != kSaveDataKey && file.WrittenSize(key) > kMaxUnknownKeyBytes)
            file.DeleteKey(key);
    }
    return dropped;
}

}  // namespace

SaveData110 ReadSaveRecord(engine::KeyValueFile& file, const SaveLimits& limits) {
    DropLargeUnknownKeys(file);
    SaveData110 save = file.Load<SaveData110>(std::string(kSaveDataKey), SaveData110());
    MigrateSave(save);
    if (KeepSaveInRange(save, limits) > 0)
        file.KeepCopyOfFile("values out of range were mended (see the warnings before)");
    return save;
}

// The old name in `openRooms` triggers the migration and is removed by it, so a second call
// changes nothing.
void MigrateSave(SaveData110& save) {
    const std::string oldGarage = "Room_Garage (1)";
    const std::string garage = "Room_Garage";
    auto& rooms = save.openRooms;
    if (!Contains(rooms, oldGarage))
        return;
    if (!Contains(rooms, garage))
        rooms.push_back(garage);
    std::erase(rooms, oldGarage);
    // What the player bought for the room moves with it.
    auto& upgrades = save.roomUpgrades;
    if (auto it = upgrades.find(oldGarage); it != upgrades.end()) {
        // The higher value wins: 2 under the old name and 1 under the new one give 2. A missing
        // garage entry starts from zero.
        upgrades[garage] = std::max(upgrades[garage], it->second);
        upgrades.erase(it);
    }
    const RoomId oldId(oldGarage);
    const RoomId newId(garage);
    auto& decorations = save.roomDecorations;
    auto old = std::find_if(decorations.begin(), decorations.end(),
                            [&](const RoomDecorationSaveData& d) { return d.room == oldId; });
    if (old == decorations.end())
        return;
    const auto current =
        std::find_if(decorations.begin(), decorations.end(),
                     [&](const RoomDecorationSaveData& d) { return d.room == newId; });
    // The entry already under the new id keeps its choice; the options
    // unlocked under either id stay unlocked.
    RoomDecorationSaveData merged = current != decorations.end() ? *current : *old;
    merged.room = newId;
    for (int option : old->open) {
        if (std::find(merged.open.begin(), merged.open.end(), option) == merged.open.end())
            merged.open.push_back(option);
    }
    // Both entries go, so that the merged one is the only one left for the room.
    std::erase_if(decorations, [&](const RoomDecorationSaveData& d) {
        return d.room == oldId || d.room == newId;
    });
    decorations.push_back(std::move(merged));
}
