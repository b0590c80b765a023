// Start-up from the scene "Load" to the level mode, headless, through the
// real gate: the SDK stand-in answering, "mygameconfig.json" read from the
// packaged assets. Each repetition builds a fresh World and data folder;
// the median of the repetitions is reported.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "BenchFolder.h"
#include "android/JavaBridge.h"
#include "android/SdkStandIn.h"
#include "content/GameContent.h"
#include "content/GameRun.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "publisher/GameConfigs.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"

namespace {

namespace fs = std::filesystem;

using bench_support::FreshFolder;

void BM_StartUpThroughTheGate(benchmark::State& state) {
    engine::Log::SetConsole(false);
    android::JavaBridge::Install(std::make_shared<android::SdkStandIn>());
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = FreshFolder();
        engine::DataFolder::SetCurrent(folder);
        // Every run passes the whole gate, as a fresh app start does.
        Kz::GameCtrl::Reset();
        Kz::GameTest::Reset();
        state.ResumeTiming();
        {
            engine::World world;
            auto assets = content::BuildAssets(world);
            content::RegisterScenes(world, assets);
            world.LoadScene("Load");
            if (!world.RunUntil([&world] { return content::CurrentLevelMode(world) != nullptr; },
                                600)) {
                state.SkipWithError("the level mode was not reached");
            }
            frames = static_cast<int>(world.time().frameCount);
        }
        state.PauseTiming();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    android::JavaBridge::Install(nullptr);
}

}  // namespace

BENCHMARK(BM_StartUpThroughTheGate)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
