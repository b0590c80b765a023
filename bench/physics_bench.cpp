// Oriented-box overlap queries as the box parts make them: 10,000 queries
// against a scene of 200 or 2,000 colliders (25 or 250 boxes of six sides and
// two fasteners each, every box turned its own way), half of them a side's
// own box grown a little to find its neighbours, half anywhere in the scene.
// The counter "per_query" is the time of one query.
//
// Peanuts: 200 capsules tumbling out of a tipped open box onto the floor; the
// counter "per_step" is the time of one fixed physics step.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/SeededRandom.h"

namespace {

// Holds two separate measures of the physics code. The first builds a grid of boxes with AddBox,
// prepares its queries with MakeQueries and times only the overlap calls. The second steps a
// PeanutScene and swaps it for a new one at intervals, with the timer paused. Scene and queries of
// the first measure draw from one generator with a fixed seed, so the order of the draws is part
// of what makes runs comparable.
constexpr int kColumns = 5;  // boxes per row of the grid
constexpr int kQueries = 10000;
constexpr int kSideLayer = 10;

// An oriented box in world space, worked out ahead of the timed loop.
struct Query {
    engine::Vector3 center;
    engine::Vector3 halfExtents;
    engine::Quaternion rotation;
};

// Maps a draw of 0 to min and 1 to max; a draw of 0.25 between -1 and 11 gives 2.
float Between(engine::SeededRandom& random, float min, float max) {
    return min + (max - min) * static_cast<float>(random.NextDouble());
}

engine::Quaternion AnyTurn(engine::SeededRandom& random) {
    return engine::Euler(Between(random, -180.0f, 180.0f), Between(random, -180.0f, 180.0f),
                         Between(random, -180.0f, 180.0f));
}

// One box: a root turned and placed on a 5 x 5 grid, six sides as children,
// a tape (thin box) and a rope end (capsule) or a peanut (sphere).
void AddBox(engine::World& world, int index, engine::SeededRandom& random,
            std::vector<engine::BoxCollider*>& sides) {
    engine::Object* root = world.CreateObject("Box " + std::to_string(index));
    // Index 7 falls in column 2 of row 1, at (5, 0, 2.5). The columns are fixed, so more boxes
    // make the grid longer along z: 250 boxes fill 50 rows.
    root->transform().SetPosition({2.5f * static_cast<float>(index % kColumns), 0.0f,
                                   2.5f * static_cast<float>(index / kColumns)});
    root->transform().SetRotation(AnyTurn(random));
    // Half the edge of the box. At 0.7 a corner lies about 1.22 from the centre, less than half
    // the grid step of 2.5, so neighbouring boxes stay apart however they are turned.
    const float half = Between(random, 0.4f, 0.7f);
    const std::array<engine::Vector3, 6> normals = {
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    for (int i = 0; i < 6; ++i) {
        engine::Object* side = world.CreateObject("Side " + std::to_string(i), root);
        side->SetLayer(kSideLayer);
        side->transform().SetLocalPosition(normals[static_cast<std::size_t>(i)] * half);
        auto* collider = side->AddComponent<engine::BoxCollider>();
        const engine::Vector3 n = normals[static_cast<std::size_t>(i)];
        // Thin along its normal and full size along the other two axes: with half = 0.5 the side
        // facing +x measures (0.02, 1, 1).
        collider->SetSize({n.x != 0 ? 0.02f : 2 * half, n.y != 0 ? 0.02f : 2 * half,
                           n.z != 0 ? 0.02f : 2 * half});
        sides.push_back(collider);
    }
    engine::Object* tape = world.CreateObject("Tape", root);
    tape->SetLayer(kSideLayer);
    // The top side ends at half + 0.01 and the tape begins at half + 0.005, so the two overlap
    // slightly.
    tape->transform().SetLocalPosition({0, half + 0.01f, 0});
    tape->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.01f, 2 * half + 0.02f});
    engine::Object* extra = world.CreateObject("Extra", root);
    extra->SetLayer(kSideLayer);
    if (index % 2 == 0) {
        extra->transform().SetLocalPosition({half + 0.1f, 0, 0});
        auto* capsule = extra->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.05f);
        capsule->SetHeight(0.6f);
    } else {
        // Even at the smallest half of 0.4 the sphere of radius 0.1 touches no side of its box.
        extra->transform().SetLocalPosition({0, 0, 0});
        extra->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    }
}

std::vector<Query> MakeQueries(const std::vector<engine::BoxCollider*>& sides, int boxes,
                               engine::SeededRandom& random) {
    // Rounds up, so a part-filled last row counts: 25 boxes give 5 rows and 26 give 6.
    const float rows = static_cast<float>((boxes + kColumns - 1) / kColumns);
    std::vector<Query> queries;
    queries.reserve(kQueries);
    for (int i = 0; i < kQueries; ++i) {
        if (i % 2 == 0) {
            // Needs at least one side in the list, since an element is taken without a check.
            const engine::BoxCollider& side =
                *sides[static_cast<std::size_t>(random.Next(0, static_cast<int>(sides.size())))];
            const engine::Transform& t = side.transform();
            // The factor alone would hardly thicken a side, so a fixed margin is added: a half
            // extent of 0.01 becomes 0.0205 and one of 0.5 becomes 0.535. The size is used without
            // a scale, which holds because AddBox sets none.
            queries.push_back({t.TransformPoint(side.center()),
                               side.size() * 0.5f * 1.05f + engine::Vector3(0.01f), t.rotation()});
        } else {
            // Centres reach 1 beyond the outermost box centres: x runs to 11 with the last column
            // at 10, and for 5 rows z runs to 2.5 * 5 - 1.5 = 11 as well.
            queries.push_back({{Between(random, -1.0f, 11.0f), Between(random, -1.0f, 1.0f),
                                Between(random, -1.0f, 2.5f * rows - 1.5f)},
                               {Between(random, 0.05f, 0.6f), Between(random, 0.05f, 0.6f),
                                Between(random, 0.05f, 0.6f)},
                               AnyTurn(random)});
        }
    }
    return queries;
}

// state.range(0): the number of colliders.
void BM_OverlapBox(benchmark::State& state) {
    engine::World world;
    engine::SeededRandom random(2024);
    std::vector<engine::BoxCollider*> sides;
    // Each box brings 8 colliders: six sides, the tape and the extra part. So 200 gives 25 boxes
    // and 2000 gives 250; a remainder would be dropped.
    const int boxes = static_cast<int>(state.range(0)) / 8;
    for (int i = 0; i < boxes; ++i)
        AddBox(world, i, random, sides);
    const std::vector<Query> queries = MakeQueries(sides, boxes, random);
    // One buffer with room for 16 colliders serves all queries. It isn't cleared in between, so
    // only the returned count tells how many entries belong to the latest query.
    std::array<engine::Collider*, 16> hits{};
    long found = 0;
    for (auto _ : state) {
        for (const Query& q : queries) {
            // The mask has just the bit of kSideLayer set, the layer AddBox gives to every
            // collider, so no part of the scene is filtered out.
            found += engine::Physics::OverlapBoxNonAlloc(q.center, q.halfExtents, hits, q.rotation,
                                                         1 << kSideLayer);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(found);
    // Queries that meet nothing would be quick and the time would mean little, so such a run is
    // reported as an error.
    if (found == 0)
        state.SkipWithError("no query met anything");
    state.SetItemsProcessed(state.iterations() * kQueries);
    // The rate multiplies kQueries by the iterations and divides by the time; kInvert turns that
    // into time per query. One iteration of 20 ms would show 2 microseconds.
    state.counters["per_query"] = benchmark::Counter(
        static_cast<double>(kQueries),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["hits_per_query"] =
        static_cast<double>(found) / static_cast<double>(state.iterations() * kQueries);
}

BENCHMARK(BM_OverlapBox)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// A tipped box without a lid or a front wall, full of peanuts that are let go.
struct PeanutScene {
    static constexpr int kPeanuts = 200;

    PeanutScene() {
        auto wall = [&](engine::Object* parent, const engine::Vector3& at,
                        const engine::Vector3& size) {
            engine::Object* o = world.CreateObject("Wall", parent);
            o->transform().SetLocalPosition(at);
            o->AddComponent<engine::BoxCollider>()->SetSize(size);
        };
        engine::Object* floor = world.CreateObject("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        engine::Object* box = world.CreateObject("Box");
        box->transform().SetPosition({0, 0.6f, 0});
        box->transform().SetRotation(engine::Euler(25.0f, 0.0f, 0.0f));  // tipped forward
        // Bottom, left, right and back, in the box's own space, so they tip with it. The top and
        // the +z side stay open for the peanuts to leave.
        wall(box, {0, -0.55f, 0}, {1.2f, 0.1f, 1.2f});
        wall(box, {-0.65f, 0, 0}, {0.1f, 1.2f, 1.2f});
        wall(box, {0.65f, 0, 0}, {0.1f, 1.2f, 1.2f});
        wall(box, {0, 0, -0.65f}, {1.2f, 1.2f, 0.1f});
        for (int i = 0; i < kPeanuts; ++i) {
            engine::Object* peanut = world.CreateObject("Peanut", box);
            // Layers of 7 by 7: peanut 60 gets column 4, layer 1 and row 1, at (0.15, -0.28,
            // -0.3). The 200 peanuts make four full layers and four more on a fifth. The outermost
            // centres at 0.45 stay clear of the walls, whose inner faces are at 0.6.
            peanut->transform().SetLocalPosition(
                {-0.45f + 0.15f * static_cast<float>(i % 7),
                 -0.4f + 0.12f * static_cast<float>(i / 49),
                 -0.45f + 0.15f * static_cast<float>((i / 7) % 7)});
            auto* capsule = peanut->AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(0.05f);
            capsule->SetHeight(0.14f);
            capsule->SetDirection(2);
            bodies.push_back(peanut->AddComponent<engine::Rigidbody>());
        }
        // As children the peanuts were placed in the tipped space of the box; now they are
        // released to move on their own.
        for (engine::Rigidbody* body : bodies)
            body->transform().SetParent(nullptr, true);
    }

    // Owns the objects that the pointers in bodies refer to, so those pointers are good only as
    // long as the scene.
    engine::World world;
    std::vector<engine::Rigidbody*> bodies;
};

void BM_PeanutsTumbleOutOfABox(benchmark::State& state) {
    constexpr int kStepsPerScene = 100;  // the first two seconds, while they tumble
    std::unique_ptr<PeanutScene> scene;
    int steps = 0;
    long moving = 0;
    for (auto _ : state) {
        if (steps % kStepsPerScene == 0) {
            state.PauseTiming();
            // Destroys the old scene before the new one is built, so two full worlds never exist
            // side by side.
            scene.reset();
            scene = std::make_unique<PeanutScene>();
            state.ResumeTiming();
        }
        // Steps the physics alone, without the rest of a frame; 100 steps of 0.02 s make the two
        // seconds.
        scene->world.GetSystem<engine::PhysicsWorld>().FixedStep(0.02f);
        ++steps;
        if (steps % kStepsPerScene == 0) {
            for (const engine::Rigidbody* body : scene->bodies)
                moving += body->IsSleeping() ? 0 : 1;
        }
    }
    benchmark::DoNotOptimize(moving);
    state.counters["per_step"] = benchmark::Counter(
        1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 1000 iterations at 100 steps a scene play ten whole scenes per repetition, so each phase of the
// tumble has equal weight.
BENCHMARK(BM_PeanutsTumbleOutOfABox)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
