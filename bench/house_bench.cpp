// One frame of the shipped house gliding after a swipe, with every room's
// badge placed over its room after the frame (the median of ten runs is
// the number to watch).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "BenchFolder.h"
#include "base/ui/UiElementsCollection.h"
#include "base/ui/UiManager.h"
#include "content/DataAssets.h"
#include "content/GameContent.h"
#include "content/HouseContent.h"
#include "data/save/SaveGameManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "meta/house/House.h"
#include "meta/house/HouseScroller.h"

namespace {

namespace fs = std::filesystem;

using bench_support::FreshFolder;

// Times frames of the house while it glides. The save manager, the screens, the camera and the
// house are set up once in a temporary data folder; the loop then times one frame per iteration
// and, with the timer paused, swipes again whenever the scroller has left its Inertia state.
// Swipes are given as points in the world, which ScreenAt projects through the camera at height
// 1.5 and depth 0.
engine::Vector2 ScreenAt(const engine::Camera& camera, float x) {
    const engine::Vector3 p = camera.WorldToScreenPoint({x, 1.5f, 0.0f});
    return {p.x, p.y};
}

void BM_HouseGlidingFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const fs::path folder = FreshFolder();
    // Set before the world exists, so whatever looks up the data folder from here on finds the
    // fresh one.
    engine::DataFolder::SetCurrent(folder);
    {
        // The world lives in an inner block so that it is gone before its data folder is removed.
        engine::World world;
        world.CreateObject("SaveGameManager")->AddComponent<SaveGameManager>();
        auto screens = std::make_shared<Tavrel::Base::UiElementsCollection>();
        content::BuildHouseScreenTemplates(world, {}, *screens);
        engine::Object* uiObject = world.CreateObject("UiManager");
        // Kept inactive until uiElements is set, so the UiManager doesn't become active without
        // its screens.
        uiObject->SetActive(false);
        uiObject->AddComponent<engine::Canvas>();
        uiObject->AddComponent<Tavrel::Base::UiManager>()->uiElements = screens;
        uiObject->SetActive(true);
        engine::Object* cam = world.CreateObject("Main Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        cam->transform().SetPosition({0.0f, 5.0f, -11.0f});
        cam->transform().LookAt({0.0f, 1.5f, 0.0f});
        const auto* camera = cam->AddComponent<engine::Camera>();

        content::DataAssets data = content::LoadDataAssets(world, content::AssetsFolder());
        data.itemDB->Init();
        House* house = world.Instantiate(*data.itemDB->HouseFab());
        house->SetOn();
        house->AllowScroll(true);
        world.Frame();
        const HouseScroller& scroller = *house->scroller;

        bool right = false;
        for (auto _ : state) {
            if (scroller.State() != HouseScroller::ScrollState::Inertia) {
                state.PauseTiming();
                // A fresh swipe, back and forth along the row of rooms.
                right = !right;
                // The first swipe goes from x = -2 to x = 2 and the next one back, so the house
                // doesn't drift to one end of its row.
                const float dx = right ? 4.0f : -4.0f;
                engine::Input::InjectDrag(ScreenAt(*camera, -0.5f * dx),
                                          ScreenAt(*camera, 0.5f * dx), 6);
                // Plays the drag itself untimed, so that the timed frames are those of the glide.
                world.RunUntil(
                    [&] { return scroller.State() == HouseScroller::ScrollState::Inertia; }, 60);
                state.ResumeTiming();
            }
            world.Frame();
        }
        benchmark::DoNotOptimize(house->transform().position().x);
    }
    std::error_code ignored;
    // With an error code given, a failed removal doesn't throw; the folder just stays in the
    // temporary directory.
    fs::remove_all(folder, ignored);
}

BENCHMARK(BM_HouseGlidingFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
