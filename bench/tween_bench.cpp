// One frame of a scene with 500 running tweens: moves, rotations, scales and
// float properties, some inside sequences, as a busy screen would have.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr int kTweens = 500;

void BM_FrameWith500Tweens(benchmark::State& state) {
    engine::World world;
    std::vector<float> fields(kTweens / 5, 0.0f);
    int made = 0;
    for (int i = 0; made < kTweens; ++i) {
        engine::Object* object = world.CreateObject("Box" + std::to_string(i));
        engine::Transform& t = object->transform();
        const float f = static_cast<float>(i);
        // Endless yoyo loops keep every tween running for the whole run.
        engine::TweenLocalMove(t, {f, 1, 0}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        engine::TweenLocalRotate(t, {0, 90, 0}, 0.7f).SetLoops(-1, engine::LoopType::Yoyo);
        engine::TweenScale(t, 1.5f, 0.3f)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Yoyo);
        float* field = &fields[static_cast<std::size_t>(i)];
        engine::TweenTo<float>([field] { return *field; }, [field](float v) { *field = v; }, 1.0f,
                               0.4f)
            .SetLoops(-1, engine::LoopType::Yoyo);
        engine::Sequence sequence = engine::Sequence::Create();
        sequence.Append(engine::TweenLocalMoveY(t, 2.0f, 0.2f))
            .AppendCallback([] {})
            .Append(engine::TweenLocalMoveY(t, 0.0f, 0.2f));
        sequence.SetLoops(-1);
        made += 5;
    }
    world.Frames(3);
    for (auto _ : state) {
        world.Frame();
    }
    state.counters["tweens"] =
        static_cast<double>(world.GetSystem<engine::TweenSystem>().ActiveCount());
}
// Aggregates over repetitions include the median.
BENCHMARK(BM_FrameWith500Tweens)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
