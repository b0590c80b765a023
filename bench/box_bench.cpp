// One frame of a box being opened: a player taps the four top flaps of a
// box in turn, each fold runs its tweens and folds its wall along. Every
// frame of the opening is measured (tweens, the hinge turns, the contact
// queries of the fold search and of the cover query in the frames that take
// a tap); a fresh box replaces the open one between openings. A second
// measure takes only the frames that handle a tap.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/modes/GameModeController.h"
#include "base/util/Layers.h"
#include "content/AssetLibrary.h"
#include "content/BoxBuilder.h"
#include "data/config/TavrelConfig.h"
#include "data/tuning/Variables.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SelectByFinger.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxSide.h"
#include "gameplay/input/FingoDragQuaternion.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/startup/Main.h"

namespace {

using Tavrel::Base::Layers;

const char* const kBox = R"({"id": "Bench", "size": [0.9, 0.6, 0.9],
  "walls": {"front": {"top": {"length": 0.5}}, "back": {"top": {"length": 0.5}},
            "left": {"top": {"length": 0.4}}, "right": {"top": {"length": 0.4}}},
  "topOrder": ["left", "right", "front", "back"]})";
const char* const kTapOrder[] = {"Front_Top", "Back_Top", "Left_Top", "Right_Top"};

class OpeningScene {
  public:
    OpeningScene() {
        auto variables = std::make_shared<Variables>();
        auto config = std::make_shared<TavrelConfig>();
        variables->SetConfig(config);
        engine::Object* cameraObject = world.CreateObject("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform().SetPosition({0.0f, 4.0f, -1.0f});
        cameraObject->transform().LookAt({0.0f, 0.3f, 0.0f});

        engine::Object* modes = world.CreateObject("LevelMode");
        auto* levelMode = modes->AddComponent<LevelMode>();
        engine::Object* mainObject = world.CreateObject("Main");
        mainObject->SetActive(false);
        auto* controller = mainObject->AddComponent<Tavrel::Base::GameModeController>();
        controller->gameModeList.emplace_back(levelMode);
        auto* main = mainObject->AddComponent<Main>();
        main->variables = variables;
        main->config = config;
        mainObject->SetActive(true);

        engine::Object* levelObject = world.CreateObject("Level");
        levelObject->SetActive(false);
        levelObject->AddComponent<engine::SelectByFinger>()->layerMask =
            Layers::BoxPartTouch.Mask() | Layers::Styrofoam.Mask();
        levelObject->AddComponent<FingoDragQuaternion>();
        level = levelObject->AddComponent<Level>();
        levelObject->SetActive(true);

        content::BoxBuildContext context;
        context.library = &library;
        boxTemplate = content::BuildBoxTemplate(
            world, content::ReadBoxDescription(nlohmann::json::parse(kBox)), context);
        world.Frame();
        NewBox();
    }

    void NewBox() {
        if (box != nullptr)
            world.Destroy(&box->gameObject());
        engine::Object* copy = world.Instantiate(boxTemplate->gameObject(), &level->gameObject());
        box = copy->GetComponent<Box>();
        world.Frame();
        level->SetBoxAsCurrentPuzzle(box, false);
        next = 0;
    }

    // Before a frame: taps the next flap once the last motion has played out.
    void Prepare() {
        if (engine::Input::HasPendingInjections() ||
            world.GetSystem<engine::TweenSystem>().ActiveCount() > 0)
            return;
        if (next == static_cast<int>(std::size(kTapOrder))) {
            NewBox();
            return;
        }
        const std::string name = kTapOrder[next++];
        for (const BoxSide* side : box->gameObject().GetComponentsInChildren<BoxSide>()) {
            if (side->gameObject().name() != name)
                continue;
            const engine::Vector3 screen = camera->WorldToScreenPoint(side->mesh->bounds().center);
            engine::Input::InjectTap({screen.x, screen.y});
        }
    }

    engine::World world;
    content::AssetLibrary library;
    engine::Camera* camera = nullptr;
    Level* level = nullptr;
    Box* boxTemplate = nullptr;
    Box* box = nullptr;
    int next = 0;
};

void BM_BoxOpeningFrame(benchmark::State& state) {
    OpeningScene scene;
    int openings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Box* before = scene.box;
        scene.Prepare();
        if (scene.box != before)
            ++openings;
        state.ResumeTiming();
        scene.world.Frame();
    }
    state.counters["openings"] = static_cast<double>(openings);
}
// Aggregates over repetitions include the median.
BENCHMARK(BM_BoxOpeningFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// Only the frame in which a tap is handled: the fold search and the fold
// rules' contact queries, the fold's start and its cover query.
void BM_BoxTapFrame(benchmark::State& state) {
    OpeningScene scene;
    for (auto _ : state) {
        state.PauseTiming();
        while (engine::Input::HasPendingInjections() ||
               scene.world.GetSystem<engine::TweenSystem>().ActiveCount() > 0)
            scene.world.Frame();
        scene.Prepare();
        scene.world.Frame();  // the finger goes down and selects the flap
        state.ResumeTiming();
        scene.world.Frame();  // it is lifted: the tap
    }
}
BENCHMARK(BM_BoxTapFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
