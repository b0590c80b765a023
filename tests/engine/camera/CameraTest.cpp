/*
 * Checks how the main camera is found by its tag and state, and how points are turned into screen
 * positions and back into rays. The fixture tilts a single tagged camera 20 degrees about the x
 * axis over a portrait screen. Tests then change tags, cameras, the screen size or the transform
 * and ask again, so an answer kept from before the change would show.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace {

class CameraTest : public ::testing::Test {
  protected:
    CameraTest() {
        world.screen() = {1080, 1920};
        engine::Object* o = world.CreateObject("Main Camera");
        o->SetTag(engine::Camera::kMainCameraTag);
        o->transform().SetPosition({0, 5, -10});
        o->transform().SetRotation(engine::Euler(20, 0, 0));
        camera = o->AddComponent<engine::Camera>();
    }
    engine::World world;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraTest, MainIsTheActiveTaggedCamera) {
    EXPECT_EQ(engine::Camera::main(), camera);
    camera->SetEnabled(false);
    // With the only tagged camera disabled there is no main camera, and the answer is null.
    EXPECT_EQ(engine::Camera::main(), nullptr);
    camera->SetEnabled(true);
    world.CreateObject("Other")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), camera) << "an untagged camera is never main";
}

// The answer is remembered between calls, but never past the camera's end.
TEST_F(CameraTest, MainFollowsTheCameraThatTakesOver) {
    // Asks once up front, so that there is a remembered answer for the changes below to overturn.
    ASSERT_EQ(engine::Camera::main(), camera);
    engine::Object* second = world.CreateObject("Second Camera");
    second->SetTag(engine::Camera::kMainCameraTag);
    auto* other = second->AddComponent<engine::Camera>();
    camera->gameObject().SetTag("Untagged");
    EXPECT_EQ(engine::Camera::main(), other) << "the old one lost its tag";
    world.Destroy(second);
    // Destroy takes effect during the next frame, so the check for null has to wait for it.
    world.Frame();
    EXPECT_EQ(engine::Camera::main(), nullptr);
    camera->gameObject().SetTag(engine::Camera::kMainCameraTag);
    EXPECT_EQ(engine::Camera::main(), camera);
}

TEST_F(CameraTest, ScreenPointsFollowTheTransformAndTheScreen) {
    // A point on the view axis lands in the middle of the screen, (1080/2, 1920/2), and its z is
    // the distance ahead, 7.
    const glm::vec3 ahead = camera->transform().position() + camera->transform().forward() * 7.0f;
    const glm::vec3 centre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 540.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 7.0f, 1e-4f);

    // A tap's ray passes through the world point it was aimed at.
    const glm::vec3 target{1.5f, 0.5f, 2.0f};
    const glm::vec3 screen = camera->WorldToScreenPoint(target);
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    // Finds the point on the ray nearest the target, which must be the target itself.
    const glm::vec3 along = ray.GetPoint(glm::dot(target - ray.Origin(), ray.Direction()));
    EXPECT_NEAR(glm::length(along - target), 0.0f, 1e-3f);

    // The middle moves to 500/2 = 250 at once, without a frame.
    world.screen() = {500, 500};
    EXPECT_NEAR(camera->WorldToScreenPoint(ahead).x, 250.0f, 1e-2f);
    // The camera is only tilted about x, so its right is still +x; moving it by 3 that way shifts
    // the point left on the screen.
    camera->transform().SetPosition({3, 5, -10});
    EXPECT_LT(camera->WorldToScreenPoint(ahead).x, 250.0f) << "the point now lies to the left";
}

}  // namespace
