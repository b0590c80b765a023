// A heap of coins and gems thrown by the shipped coin-and-gem content onto a
// floor: frames stepped until every collectable's body sleeps (at most 1200).
// The counter "frames" is that count; the repetitions report its median.

#include <benchmark/benchmark.h>

#include <memory>

#include "content/GameContent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "gameplay/box/specials/CollectableBase.h"
#include "gameplay/box/specials/SpecialPartFreeCoinGems.h"

namespace {

// Times how long a burst of collectables takes to come to rest. Each iteration builds its own
// world, floor and heap with the timer paused, then runs Execute and steps frames until AllAsleep
// agrees or kMaxFrames is reached. The random source is seeded just before the burst, so a run can
// be repeated.
constexpr int kMaxFrames = 1200;

// An empty world counts as not asleep, so the wait can't end before anything has been thrown. A
// collectable without a body is passed over and doesn't hold up the rest.
bool AllAsleep(engine::World& world) {
    const auto collectables = world.FindObjectsOfType<CollectableBase>();
    if (collectables.empty())
        return false;
    for (const CollectableBase* c : collectables) {
        if (c->Body() != nullptr && !c->Body()->IsSleeping())
            return false;
    }
    return true;
}

void BM_CoinGemsBurstUntilAsleep(benchmark::State& state) {
    engine::Log::SetConsole(false);
    int seed = 1;
    double frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::World world;
        const std::shared_ptr<content::GameAssets> assets = content::BuildAssets(world);
        engine::Object* floor = world.CreateObject("Floor");
        floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        Item* heapItem = assets->data.itemDB->itemCoinGemsFab.Get();
        engine::Object* heap = world.Instantiate(heapItem->Parts().front()->gameObject());
        // Iterations of one run use seeds 1, 2, 3 and so on; the next run starts at 1 again.
        engine::Random::InitState(seed++);
        state.ResumeTiming();

        heap->GetComponent<SpecialPartFreeCoinGems>()->Execute();
        int stepped = 0;
        // The sleep test is first made after 61 frames, which gives the burst time to get going.
        while (stepped < kMaxFrames && !(stepped > 60 && AllAsleep(world))) {
            world.Frame();
            ++stepped;
        }
        frames = stepped;
        benchmark::DoNotOptimize(stepped);
    }
    state.counters["frames"] = frames;
}

BENCHMARK(BM_CoinGemsBurstUntilAsleep)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
