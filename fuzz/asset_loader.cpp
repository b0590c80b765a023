// The start-up asset loaders on any bytes in place of one shipped file (named
// by FLAPJACK_FUZZ_ASSET at build time), beside the other shipped files: the
// load never crashes, whatever it refuses.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzFolder.h"
#include "content/GameContent.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped assets, one file of which each input replaces.
const fs::path& Assets() {
    static const fs::path folder = [] {
        fs::path made = NewFuzzFolder("flapjack-fuzz-assets");
        fs::copy(FLAPJACK_ASSETS_DIR, made, fs::copy_options::recursive);
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsole(false);
    ::setenv("FLAPJACK_ASSETS_DIR", Assets().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(Assets() / FLAPJACK_FUZZ_ASSET, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::World world;
    const auto assets = content::BuildAssets(world);
    (void)assets;
    return 0;
}
