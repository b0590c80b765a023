// The scene "Main" plays each of the game's shakes on the camera it shows.

#include <gtest/gtest.h>

#include <string>

#include "GameSceneSupport.h"
#include "engine/camera/Camera.h"
#include "gameplay/fx/GameFx.h"

namespace {

using game_test::GameScene;

// The parameter is a shake key, so one failing key shows up as its own test.
class SceneShakeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneShakeTest, MovesTheShownCamera) {
    GameScene scene;
    // The rest position is copied before the shake starts and serves both checks below.
    const engine::Vector3 still = engine::Camera::main()->transform().position();
    GameFx::Shake(GetParam());
    float moved = 0.0f;
    // The largest distance over ten frames counts, since a shake may swing back through its rest
    // point in a single frame.
    for (int i = 0; i < 10; ++i) {
        scene.world.Frame();
        moved =
            std::max(moved, glm::length(engine::Camera::main()->transform().position() - still));
    }
    EXPECT_GT(moved, 1e-4f);
    scene.Seconds(1.0f);
    EXPECT_LT(glm::length(engine::Camera::main()->transform().position() - still), 1e-4f)
        << "and settles back";
}

INSTANTIATE_TEST_SUITE_P(Keys, SceneShakeTest,
                         ::testing::Values("StyroBop", "StyroExplode", "StyroFailure",
                                           "BuildPartAdded", "PlaceItemInRoom", "RoomChainOpen"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // gtest accepts only letters, digits and underscores here, so a key
                             // with a space or dot needs converting first.
                             return std::string(param.param);
                         });

}  // namespace
