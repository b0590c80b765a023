// One headless frame of a busy scene: 1,000 components with Update and
// LateUpdate, and 100 routines that wake every frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace {

// Fills one world with components and endless routines, lets them start, and then times
// World::Frame alone. The counts of ticks and angles are handed to the benchmark library at the
// end so that the work can't be dropped as unused.
constexpr int kComponents = 1000;
constexpr int kRoutines = 100;

class Spinner : public engine::Component {
  public:
    float angle = 0.0f;
    float shown = 0.0f;

  protected:
    void Update() override { angle += 1.5f; }
    void LateUpdate() override { shown = angle; }
};

engine::Routine TickCo(long* ticks) {
    // Never returns, so the number of running routines should stay at kRoutines for the whole run.
    for (;;) {
        co_await engine::NextFrame{};
        ++*ticks;
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    engine::World world;
    std::vector<Spinner*> spinners;
    spinners.reserve(kComponents);
    for (int i = 0; i < kComponents; ++i) {
        spinners.push_back(
            world.CreateObject("Spinner " + std::to_string(i))->AddComponent<Spinner>());
    }
    long ticks = 0;
    // Routine i runs on spinner i, so kRoutines must not exceed kComponents.
    for (int i = 0; i < kRoutines; ++i)
        spinners[static_cast<std::size_t>(i)]->StartRoutine(TickCo(&ticks));
    world.Frame();  // every Start runs here, outside the measured frames

    for (auto _ : state) {
        world.Frame();
    }
    benchmark::DoNotOptimize(ticks);
    benchmark::DoNotOptimize(spinners.back()->shown);
    // A routine that ended early would make the frames cheaper, so the result is marked as an
    // error instead of being reported.
    if (world.routines().RunningCount() != kRoutines)
        state.SkipWithError("routines stopped");
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_HeadlessFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
