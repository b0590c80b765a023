/*
 * Checks how CameraSystem switches between virtual cameras looked up by object name, and what
 * picture the brain then gives the main camera. The fixture registers three cameras and cuts to
 * one, so a test starts from a settled picture. A test then calls BlendTo or CutTo, steps the
 * world in sixtieths of a second, and compares the result through Shows and ActiveObjects. Checks
 * placed before the next frame test what the call itself did.
 */
#include "gameplay/camera/CameraSystem.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace {

// The level's cameras under a CameraSystem, shown by a brain that blends in
// one second; the picture starts on "StandardCam".
class CameraSystemTest : public ::testing::Test {
  protected:
    CameraSystemTest() {
        engine::Object* main = world.CreateObject("Main Camera");
        main->SetTag(engine::Camera::kMainCameraTag);
        camera = main->AddComponent<engine::Camera>();
        brain = main->AddComponent<engine::CameraBrain>();
        brain->defaultBlend = {engine::CameraBlendStyle::EaseInOut, 1.0f};

        engine::Object* mode = world.CreateObject("LevelMode");
        system = world.CreateObject("CameraSystem", mode)->AddComponent<CameraSystem>();
        // Add appends to system->cameras, so system must be set before these calls. The positions
        // and lenses all differ, which lets Shows tell the cameras apart.
        standard = Add("StandardCam", {0, 6, -12}, 45.0f);
        puzzle = Add("PuzzleCam", {0, 4, -7}, 35.0f);
        house = Add("HouseCam", {20, 10, 0}, 60.0f);
        system->CutTo("StandardCam");
        world.Frame();
    }
    engine::VirtualCamera* Add(const char* name, const engine::Vector3& at, float fov) {
        engine::Object* o = world.CreateObject(name);
        o->transform().SetPosition(at);
        o->transform().SetRotation(engine::Euler(25, 0, 0));
        auto* v = o->AddComponent<engine::VirtualCamera>();
        v->lens.fieldOfView = fov;
        system->cameras.emplace_back(v);
        return v;
    }
    // Rotation is left out because Add gives the cameras the same one, so it could not tell them
    // apart.
    bool Shows(const engine::VirtualCamera* v) const {
        return engine::Distance(camera->transform().position(), v->transform().position()) <
                   1e-5f &&
               camera->fieldOfView == v->lens.fieldOfView;
    }
    // The order is standard, puzzle, house; the expected lists in the tests rely on it.
    std::vector<bool> ActiveObjects() const {
        return {standard->gameObject().activeSelf(), puzzle->gameObject().activeSelf(),
                house->gameObject().activeSelf()};
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
    CameraSystem* system = nullptr;
    engine::VirtualCamera* standard = nullptr;
    engine::VirtualCamera* puzzle = nullptr;
    engine::VirtualCamera* house = nullptr;
};

TEST_F(CameraSystemTest, GetCameraMatchesTheObjectNameExactly) {
    EXPECT_EQ(system->GetCamera("PuzzleCam"), puzzle);
    EXPECT_EQ(system->GetCamera("puzzlecam"), nullptr);
    EXPECT_EQ(system->GetCamera("PuzzleCam "), nullptr);
    EXPECT_EQ(system->GetCamera(""), nullptr);
}

TEST_F(CameraSystemTest, ACutLeavesNoBlendAndShowsTheNewCameraAtOnce) {
    system->BlendTo("PuzzleCam");
    // Ten frames are a sixth of the one-second blend, so the cut below interrupts it midway.
    world.Frames(10);
    ASSERT_TRUE(brain->IsBlending());
    system->CutTo("HouseCam");
    EXPECT_FALSE(brain->IsBlending()) << "the running blend is dropped";
    EXPECT_TRUE(Shows(house)) << "within the call";
    EXPECT_EQ(ActiveObjects(), (std::vector<bool>{false, false, true}));
    world.Frame();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Shows(house)) << "the next frame already shows the new camera";
}

TEST_F(CameraSystemTest, ABlendReachesItsTargetInItsTime) {
    system->BlendTo("PuzzleCam");
    EXPECT_EQ(ActiveObjects(), (std::vector<bool>{false, true, false}));
    world.Frame();
    EXPECT_TRUE(Shows(standard)) << "the blend's first frame";
    // The first frame shows the blend at time zero, so after 1 + 59 frames only 59/60 s have
    // elapsed. The 61st frame completes the second.
    world.Frames(59);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FALSE(Shows(puzzle));
    world.Frame();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Shows(puzzle));
}

TEST_F(CameraSystemTest, AnUnknownCameraNameChangesNothing) {
    system->BlendTo("PuzzleCam");
    world.Frames(20);
    // No frame runs between these readings and the checks in the loop, so exact equality is right:
    // a restarted blend would reset the elapsed time.
    const engine::Vector3 before = camera->transform().position();
    const float elapsed = brain->BlendElapsed();
    for (const char* name : {"NoSuchCam", "puzzlecam", ""}) {
        system->BlendTo(name);
        system->CutTo(name);
        EXPECT_EQ(ActiveObjects(), (std::vector<bool>{false, true, false})) << name;
        EXPECT_TRUE(brain->IsBlending()) << name;
        EXPECT_EQ(camera->transform().position(), before) << name;
        EXPECT_EQ(brain->BlendElapsed(), elapsed) << name;
    }
    // The cast selects the overload that takes a camera pointer instead of a name.
    system->BlendTo(static_cast<engine::VirtualCamera*>(nullptr));
    EXPECT_EQ(ActiveObjects(), (std::vector<bool>{false, true, false}));
}

TEST_F(CameraSystemTest, CuttingToTheShownCameraRestartsItFromItsOwnPose) {
    system->CutTo("PuzzleCam");
    world.Frame();
    // The main camera still stands at the old position, so Shows can hold below only if the second
    // cut reads the pose again.
    puzzle->transform().SetPosition({1, 2, 3});
    system->CutTo("PuzzleCam");
    EXPECT_TRUE(Shows(puzzle));
    EXPECT_FALSE(brain->IsBlending());
}

}  // namespace
