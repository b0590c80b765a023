// One frame of a box coming apart at once: a tape peels with its bend, a rope
// retracts after its spring, and 60 packing peanuts fall. Each box copy plays
// for 1.5 s of game time; a fresh copy then starts the three again.

#include <benchmark/benchmark.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "content/AssetLibrary.h"
#include "content/BoxBuilder.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxPartRope.h"
#include "gameplay/box/BoxTape.h"
#include "gameplay/box/Peanut.h"
#include "gameplay/box/PeanutBox.h"

namespace {

// 10 x 10 peanuts, of which the outer ring reaches into the walls: 64 fall.
const char* const kBox = R"({"id": "Bench", "size": [2.0, 0.8, 2.0],
  "walls": {"front": {"top": {"length": 0.5}}, "back": {"top": {"length": 0.5}},
            "left": {"top": {"length": 0.4}}, "right": {"top": {"length": 0.4}}},
  "topOrder": ["left", "right", "front", "back"],
  "fasteners": [{"kind": "tape", "on": ["Front_Top", "Back_Top"]},
                {"kind": "rope", "axis": "x", "offset": 0.3},
                {"kind": "peanuts", "rows": 10, "columns": 10}]})";
constexpr int kFramesPerBox = 90;

class ApartScene {
  public:
    ApartScene() {
        content::BoxBuildContext context;
        context.library = &library;
        boxTemplate = content::BuildBoxTemplate(
            world, content::ReadBoxDescription(nlohmann::json::parse(kBox)), context);
        NewBox();
    }

    void NewBox() {
        if (box != nullptr)
            world.Destroy(&box->gameObject());
        box = world.Instantiate(boxTemplate->gameObject())->GetComponent<Box>();
        world.Frame();
        world.Frame();
        box->SetInteractable();
        box->GetComponentInChildren<BoxTape>()->OnTap({}, nullptr);
        box->GetComponentInChildren<BoxPartRope>()->OnTap({}, nullptr);
        box->GetComponentInChildren<PeanutBox>()->Activate();
        frames = 0;
    }

    engine::World world;
    content::AssetLibrary library;
    Box* boxTemplate = nullptr;
    Box* box = nullptr;
    int frames = 0;
};

void BM_FastenersApartFrame(benchmark::State& state) {
    ApartScene scene;
    for (auto _ : state) {
        if (++scene.frames > kFramesPerBox) {
            state.PauseTiming();
            scene.NewBox();
            state.ResumeTiming();
        }
        scene.world.Frame();
    }
    state.counters["peanuts"] =
        static_cast<double>(scene.box->gameObject().GetComponentsInChildren<Peanut>().size());
}
// Aggregates over repetitions include the median.
BENCHMARK(BM_FastenersApartFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
