// Oriented-box overlap queries as the box parts make them: 10,000 queries
// against a scene of 200 colliders (25 boxes of six sides and two fasteners
// each, every box turned its own way), half of them a side's own box grown a
// little to find its neighbours, half anywhere in the scene. The counter
// "per_query" is the time of one query.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/SeededRandom.h"

namespace {

constexpr int kBoxes = 25;  // 8 colliders each
constexpr int kQueries = 10000;
constexpr int kSideLayer = 10;

struct Query {
    engine::Vector3 center;
    engine::Vector3 halfExtents;
    engine::Quaternion rotation;
};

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
    root->transform().SetPosition(
        {2.5f * static_cast<float>(index % 5), 0.0f, 2.5f * static_cast<float>(index / 5)});
    root->transform().SetRotation(AnyTurn(random));
    const float half = Between(random, 0.4f, 0.7f);
    const std::array<engine::Vector3, 6> normals = {
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    for (int i = 0; i < 6; ++i) {
        engine::Object* side = world.CreateObject("Side " + std::to_string(i), root);
        side->SetLayer(kSideLayer);
        side->transform().SetLocalPosition(normals[static_cast<std::size_t>(i)] * half);
        auto* collider = side->AddComponent<engine::BoxCollider>();
        const engine::Vector3 n = normals[static_cast<std::size_t>(i)];
        collider->SetSize({n.x != 0 ? 0.02f : 2 * half, n.y != 0 ? 0.02f : 2 * half,
                           n.z != 0 ? 0.02f : 2 * half});
        sides.push_back(collider);
    }
    engine::Object* tape = world.CreateObject("Tape", root);
    tape->SetLayer(kSideLayer);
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
        extra->transform().SetLocalPosition({0, 0, 0});
        extra->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    }
}

std::vector<Query> MakeQueries(const std::vector<engine::BoxCollider*>& sides,
                               engine::SeededRandom& random) {
    std::vector<Query> queries;
    queries.reserve(kQueries);
    for (int i = 0; i < kQueries; ++i) {
        if (i % 2 == 0) {
            const engine::BoxCollider& side =
                *sides[static_cast<std::size_t>(random.Next(0, static_cast<int>(sides.size())))];
            const engine::Transform& t = side.transform();
            queries.push_back({t.TransformPoint(side.center()),
                               side.size() * 0.5f * 1.05f + engine::Vector3(0.01f), t.rotation()});
        } else {
            queries.push_back({{Between(random, -1.0f, 11.0f), Between(random, -1.0f, 1.0f),
                                Between(random, -1.0f, 11.0f)},
                               {Between(random, 0.05f, 0.6f), Between(random, 0.05f, 0.6f),
                                Between(random, 0.05f, 0.6f)},
                               AnyTurn(random)});
        }
    }
    return queries;
}

void BM_OverlapBoxAgainst200Colliders(benchmark::State& state) {
    engine::World world;
    engine::SeededRandom random(2024);
    std::vector<engine::BoxCollider*> sides;
    for (int i = 0; i < kBoxes; ++i)
        AddBox(world, i, random, sides);
    const std::vector<Query> queries = MakeQueries(sides, random);
    std::array<engine::Collider*, 16> hits{};
    long found = 0;
    for (auto _ : state) {
        for (const Query& q : queries) {
            found += engine::Physics::OverlapBoxNonAlloc(q.center, q.halfExtents, hits, q.rotation,
                                                         1 << kSideLayer);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(found);
    if (found == 0)
        state.SkipWithError("no query met anything");
    state.SetItemsProcessed(state.iterations() * kQueries);
    state.counters["per_query"] = benchmark::Counter(
        static_cast<double>(kQueries),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["hits_per_query"] =
        static_cast<double>(found) / static_cast<double>(state.iterations() * kQueries);
}

BENCHMARK(BM_OverlapBoxAgainst200Colliders)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
