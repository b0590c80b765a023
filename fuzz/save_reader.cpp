// The save reader, the migration and the range checks on any bytes in place of
// "savegame.json": reading never crashes, what is read is within every range,
// and writing it and reading it back gives the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzFolder.h"
#include "data/save/SaveJson.h"
#include "data/save/SaveRanges.h"
#include "data/save/SaveRead.h"
#include "engine/log/Log.h"
#include "engine/storage/KeyValueFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = NewFuzzFolder("flapjack-fuzz-save");
    return folder;
}

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "save reader: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path path = Folder() / "savegame.json";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder(), ec))
        fs::remove_all(entry.path(), ec);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    SaveLimits limits;
    limits.buildSlots = 5;
    engine::KeyValueFile file = engine::KeyValueFile::Open(path);
    const SaveData110 read = ReadSaveRecord(file, limits);
    SaveData110 again = read;
    Check(KeepSaveInRange(again, limits) == 0, "a record read is out of range");

    file.Save(std::string(kSaveDataKey), read);
    Check(file.Flush(), "the record read could not be written");
    engine::KeyValueFile reopened = engine::KeyValueFile::Open(path);
    Check(reopened.State() == engine::KeyValueFile::OpenState::Read,
          "the written file is unreadable");
    Check(ReadSaveRecord(reopened, limits) == read,
          "the record changed on its way through the file");
    return 0;
}
