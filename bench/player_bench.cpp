// The built-in player's first three levels, headless, from a new player's
// start: the real scenes, every frame stepped. Reported as wall time per
// simulated minute of play; "speedup" is simulated time over wall time.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "BenchFolder.h"
#include "content/GameContent.h"
#include "content/GameRun.h"
#include "content/player/AutoPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"

namespace {

namespace fs = std::filesystem;

using bench_support::FreshFolder;

// Plays the opening levels from an empty data folder in each iteration and relates the simulated
// time to the time on the clock. The assets are built and the scenes registered before "Load" is
// loaded; startup counts as over once a level mode exists, and only then does the AutoPlayer take
// over. Making and removing the folder is left out of the timing.
void BM_PlayerThreeLevels(benchmark::State& state) {
    engine::Log::SetConsole(false);
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    double startupSeconds = 0.0;
    int levels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = FreshFolder();
        engine::DataFolder::SetCurrent(folder);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        {
            engine::World world;
            auto assets = content::BuildAssets(world);
            content::RegisterScenes(world, assets);
            world.LoadScene("Load");
            world.RunUntil([&world] { return content::CurrentLevelMode(world) != nullptr; }, 600);
            startupSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            content::AutoPlayer player(world, assets->data);
            levels += player.Play(3, {});
            // Counts 60 frames as one second, so 7200 frames add 120 s. The frames of the startup
            // are included.
            simulatedSeconds += static_cast<double>(engine::Time::frameCount()) / 60.0;
        }
        // Read after the inner block, so the wall time also covers the startup and the teardown of
        // the world.
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        state.ResumeTiming();
    }
    const double minutes = simulatedSeconds / 60.0;
    // kAvgIterations divides the sum by the iterations, which gives the levels played per game.
    state.counters["levels"] = benchmark::Counter(levels, benchmark::Counter::kAvgIterations);
    state.counters["sim_s"] =
        benchmark::Counter(simulatedSeconds, benchmark::Counter::kAvgIterations);
    // With 120 s simulated in 1.5 s of wall time this gives 750 ms per minute, and the speedup
    // below is 80. The tests keep a run without any frames from dividing by zero.
    state.counters["wall_ms_per_sim_min"] = minutes > 0.0 ? wallSeconds * 1000.0 / minutes : 0.0;
    state.counters["startup_ms"] =
        benchmark::Counter(startupSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["speedup"] = wallSeconds > 0.0 ? simulatedSeconds / wallSeconds : 0.0;
}
// A fixed count, so each run plays three new games.
BENCHMARK(BM_PlayerThreeLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
