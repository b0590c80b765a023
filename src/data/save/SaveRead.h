#pragma once
// From an opened save file to the record the game plays with: the stored record
// (or a fresh one), the one migration, and the checks of SaveRanges. Whatever
// had to change gets the file as it was copied aside first, so nothing the
// player had is lost.

#include <cstddef>

#include "data/save/SaveData110.h"
#include "data/save/SaveRanges.h"
#include "engine/storage/KeyValueFile.h"

// Keys of the file that the game does not know are written back as they were
// read, but only this small; larger ones are dropped with a warning.
inline constexpr std::size_t kMaxUnknownKeyBytes = 64 * 1024;

SaveData110 ReadSaveRecord(engine::KeyValueFile& file, const SaveLimits& limits);

// The garage was once saved under its duplicate's name "Room_Garage (1)".
void MigrateSave(SaveData110& save);
