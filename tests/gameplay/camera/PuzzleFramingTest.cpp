/*
 * Checks how a puzzle's box is turned into a camera framing: its size is measured, curves turn
 * that into a field of view and a target height, and CameraSystem blends to the puzzle camera. The
 * fixture supplies a main camera with a brain, two registered virtual cameras and a target
 * transform. The screen size is set per test, since the field of view depends on its aspect.
 */
#include "gameplay/camera/PuzzleFraming.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "gameplay/camera/CameraSystem.h"

namespace {

// Curves with round numbers: the extent curve gives 40 degrees at extent 1
// and 50 at extent 2; the height curve gives 30 degrees up to height 1 and 70
// at height 3.
CameraVars TestCurves() {
    CameraVars vars;
    vars.boxExtentToFov = engine::AnimationCurve::Linear(1.0f, 40.0f, 2.0f, 50.0f);
    vars.boxHeightToFov = engine::AnimationCurve::Linear(1.0f, 30.0f, 3.0f, 70.0f);
    // This line amounts to height plus 2 between heights 0 and 4, so a box of height 2 puts the
    // target at 4.
    vars.boxHeightToFollowOffset = engine::AnimationCurve::Linear(0.0f, 2.0f, 4.0f, 6.0f);
    return vars;
}

class PuzzleFramingTest : public ::testing::Test {
  protected:
    PuzzleFramingTest() {
        engine::Object* main = world.CreateObject("Main Camera");
        main->SetTag(engine::Camera::kMainCameraTag);
        camera = main->AddComponent<engine::Camera>();
        main->AddComponent<engine::CameraBrain>();
        system = world.CreateObject("CameraSystem")->AddComponent<CameraSystem>();
        // PuzzleCam has to stay last: the test without a puzzle camera removes it with pop_back.
        for (const char* name : {"StandardCam", "PuzzleCam"}) {
            auto* v = world.CreateObject(name)->AddComponent<engine::VirtualCamera>();
            system->cameras.emplace_back(v);
        }
        puzzleCam = system->GetCamera("PuzzleCam");
        target = &world.CreateObject("PuzzleCamTarget")->transform();
        system->CutTo("StandardCam");
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    CameraSystem* system = nullptr;
    engine::VirtualCamera* puzzleCam = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(PuzzleFramingTest, TheFieldOfViewFollowsTheCurvesAndTheScreenAspect) {
    struct Case {
        const char* name;
        engine::ScreenSize screen;
        float extent, height;
        float fov;
    };
    // The extent curve's angle belongs to an aspect of 0.8 and is converted to keep the horizontal
    // view. For 1080 x 1920 the aspect is 0.5625, so 40 degrees becomes 2 * atan(tan(20) * 0.8 /
    // 0.5625) = 54.74. The height curve's angle is used unconverted, and the larger of the two
    // wins. In the last case height 2 gives 50 degrees, which loses to 54.74; converted as well,
    // it would have won.
    const Case cases[] = {
        {"the reference portrait screen keeps the curve", {800, 1000}, 1.0f, 1.0f, 40.0f},
        {"a narrower screen opens up", {1080, 1920}, 1.0f, 1.0f, 54.736375f},
        {"a wider screen closes in", {1000, 1000}, 1.0f, 1.0f, 32.468604f},
        {"a larger box on the narrow screen", {1080, 1920}, 2.0f, 1.0f, 67.104127f},
        {"a tall box takes the height curve", {800, 1000}, 1.0f, 3.0f, 70.0f},
        {"a tall box on the narrow screen: the extent still wins",
         {1080, 1920},
         1.0f,
         2.0f,
         54.736375f},
    };
    const CameraVars vars = TestCurves();
    for (const Case& c : cases) {
        world.screen() = c.screen;
        ApplyPuzzleFov(*system, vars, c.extent, c.height);
        EXPECT_NEAR(puzzleCam->lens.fieldOfView, c.fov, 1e-3f) << c.name;
    }
}

TEST_F(PuzzleFramingTest, FramingABoxSetsTheLensRaisesTheTargetAndBlendsToThePuzzleCamera) {
    world.screen() = {800, 1000};
    // Corners (-1, 0, -0.5) and (0.5, 2, 2): horizontal reaches 1.118 and 2.062.
    const engine::Bounds bounds =
        engine::Bounds::FromMinMax({-1.0f, 0.0f, -0.5f}, {0.5f, 2.0f, 2.0f});
    const PuzzleFrame frame = PuzzleFrameOf(bounds);
    EXPECT_NEAR(frame.extent, 2.0615528f, 1e-5f);
    EXPECT_NEAR(frame.height, 2.0f, 1e-6f);

    // Extent 2.06 lies past the extent curve's last key and gives 50 degrees; height 2 gives 50 on
    // the height curve too, so the larger is 50.
    FramePuzzle(*system, TestCurves(), bounds, target);
    EXPECT_NEAR(puzzleCam->lens.fieldOfView, 50.0f, 1e-3f) << "the extent curve clamps at 2";
    EXPECT_NEAR(target->position().y, 4.0f, 1e-5f);
    EXPECT_EQ(target->position().x, 0.0f);
    EXPECT_EQ(target->position().z, 0.0f);
    EXPECT_TRUE(puzzleCam->gameObject().activeSelf());
    EXPECT_FALSE(system->GetCamera("StandardCam")->gameObject().activeSelf());
    // The fixture leaves the brain's blend settings alone, so the test waits for the lens to
    // arrive, up to 600 frames, instead of counting out a blend length.
    world.RunUntil([&] { return camera->fieldOfView == puzzleCam->lens.fieldOfView; }, 600);
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f) << "the main camera ends up with the lens";
}

TEST_F(PuzzleFramingTest, WithoutAPuzzleCameraTheLensIsLeftAloneWithAWarning) {
    // This only unregisters the camera. Its object stays in the world, so puzzleCam can still be
    // read below to show that the lens kept its 60 degrees.
    system->cameras.pop_back();
    engine::LogCapture log;
    ApplyPuzzleFov(*system, TestCurves(), 1.0f, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PuzzleCam"));
    EXPECT_EQ(puzzleCam->lens.fieldOfView, 60.0f);
}

}  // namespace
