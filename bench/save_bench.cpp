// Loading and flushing a save of a player far into the game: 300 placed items,
// 6 build slots and 30 boxes in the backlog.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "data/save/SaveJson.h"
#include "engine/storage/KeyValueFile.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueFile;

// Every value comes from a loop index, so each call builds an equal record and both benchmarks
// work on the same content.
SaveData110 LateGameSave() {
    SaveData110 save;
    save.level = 330;
    save.money = 123456;
    for (int i = 0; i < 300; ++i)
        save.items.push_back("Item_" + std::to_string(i));
    // Slot i gets i + 2 placed parts numbered from 0: slot 0 holds {0, 1} and slot 5 holds 0 to 6.
    for (int i = 0; i < 6; ++i) {
        std::vector<int> placed;
        for (int p = 0; p < i + 2; ++p)
            placed.push_back(p);
        save.buildSlots.emplace_back(ItemId("Slot_Item_" + std::to_string(i)), placed);
    }
    // The modulo makes the 30 entries share seven box ids, Box_0 to Box_6, while every part id
    // stays distinct; entry 9 is Box_2 with Part_9.
    for (int i = 0; i < 30; ++i) {
        save.backlog.emplace_back(
            PuzzleDefinition(BoxId("Box_" + std::to_string(i % 7)), "Part_" + std::to_string(i)));
    }
    for (int i = 0; i < 12; ++i) {
        const std::string room = "Room_" + std::to_string(i);
        save.openRooms.push_back(room);
        save.roomUpgrades[room] = i % 4;
        RoomDecorationSaveData decoration{RoomId(room)};
        // The current choice cycles through 0, 1 and 2, so it is always one of the open ones.
        decoration.open = {0, 1, 2};
        decoration.current = i % 3;
        save.roomDecorations.push_back(decoration);
        save.archetypePuzzlesSolved["Archetype_" + std::to_string(i)] = 3 * i;
    }
    for (int i = 0; i < 20; ++i)
        save.timeChallenges[i] = 1 + i % 2;
    return save;
}

// A folder of its own, removed when the program ends.
const fs::path& BenchFolder() {
    struct Folder {
        fs::path path;
        Folder() {
            // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
            // afterwards the pattern holds the real folder name.
            std::string pattern = (fs::temp_directory_path() / "flapjack-bench-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr)
                throw std::runtime_error("mkdtemp failed");
            path = pattern;
        }
        ~Folder() {
            // The error_code overload reports a failed removal without throwing, which in a
            // destructor would end the program.
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    // Created on the first call and shared by both benchmarks, which keep apart by using different
    // subfolders.
    static const Folder folder;
    return folder.path;
}

void BM_LoadSave(benchmark::State& state) {
    const fs::path path = BenchFolder() / "load" / std::string(kSaveFileName);
    {
        // The save is written once, before the timed loop, so only opening and loading are
        // measured.
        KeyValueFile file = KeyValueFile::Open(path);
        file.Save(kSaveDataKey, LateGameSave());
        if (!file.Flush())
            state.SkipWithError("could not write the save");
    }
    for (auto _ : state) {
        const KeyValueFile file = KeyValueFile::Open(path);
        SaveData110 save = file.Load<SaveData110>(kSaveDataKey, SaveData110());
        benchmark::DoNotOptimize(save);
    }
}

void BM_FlushSave(benchmark::State& state) {
    const fs::path path = BenchFolder() / "flush" / std::string(kSaveFileName);
    KeyValueFile file = KeyValueFile::Open(path);
    SaveData110 save = LateGameSave();
    for (auto _ : state) {
        // Changing the money makes each flushed record differ from the one before it.
        ++save.money;
        file.Save(kSaveDataKey, save);
        if (!file.Flush())
            state.SkipWithError("could not write the save");
    }
}

}  // namespace

BENCHMARK(BM_LoadSave)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushSave)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
