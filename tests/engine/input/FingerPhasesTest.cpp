// The finger components that report a finger going down, its movement over a
// plane of the world and its release, driven by injected drags through the
// main camera.

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/FingerDown.h"
#include "engine/input/FingerUp.h"
#include "engine/input/FingerUpdate.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::Finger;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Puts the three finger components on one object and gathers their reports in vectors, so a test
// injects a drag, runs frames and compares the lists. The camera keeps its default pose at the
// origin; its tag lets the components find it as the main camera.
class FingerPhasesTest : public ::testing::Test {
  protected:
    FingerPhasesTest() {
        engine::Object* cam = world.CreateObject("Main Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        camera = cam->AddComponent<engine::Camera>();
        // A plane 10 units in front of the camera, facing it.
        plane = world.CreateObject("Plane");
        plane->transform().SetPosition({0.0f, 0.0f, 10.0f});
        engine::Object* host = world.CreateObject("Fingers");
        auto* down = host->AddComponent<engine::FingerDown>();
        down->onFinger.AddListener(
            engine::Handler<const Finger&>([this](const Finger& f) { downs.push_back(f.index); }));
        auto* update = host->AddComponent<engine::FingerUpdate>();
        // Movement is measured where the finger's ray meets this transform's plane, which turns
        // screen pixels into world units at a depth of 10.
        update->planeOrigin = engine::Ref<engine::Transform>(&plane->transform());
        update->onWorldDelta.AddListener(
            engine::Handler<Vector3>([this](Vector3 delta) { deltas.push_back(delta); }));
        auto* up = host->AddComponent<engine::FingerUp>();
        up->onFinger.AddListener(
            engine::Handler<const Finger&>([this](const Finger& f) { ups.push_back(f.index); }));
    }

    // Drops the depth, leaving the pixel at which a finger would cover the given world point.
    Vector2 ScreenOf(const Vector3& point) const {
        const Vector3 p = camera->WorldToScreenPoint(point);
        return {p.x, p.y};
    }
    // Adding up the steps gives the whole movement, however the drag was divided into frames.
    Vector3 Moved() const {
        Vector3 sum{0.0f, 0.0f, 0.0f};
        for (const Vector3& d : deltas)
            sum += d;
        return sum;
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::Object* plane = nullptr;
    std::vector<int> downs;
    std::vector<Vector3> deltas;
    std::vector<int> ups;
};

// The drag is aimed by projecting two points of the plane, so the steps must add up to their
// difference: (-2, 0.5) - (1, 0) = (-3, 0.5), with z unchanged.
TEST_F(FingerPhasesTest, ADragGoesDownMovesAsFarAsItCrossesThePlaneAndGoesUp) {
    const int finger =
        Input::InjectDrag(ScreenOf({1.0f, 0.0f, 10.0f}), ScreenOf({-2.0f, 0.5f, 10.0f}), 5);
    // Ten frames are enough for the press, the five moves and the release, with some to spare. The
    // release frame adds no seventh delta.
    world.Frames(10);
    EXPECT_EQ(downs, std::vector<int>{finger});
    EXPECT_EQ(ups, std::vector<int>{finger});
    // Down, five moves: the frame it went down reports no movement.
    ASSERT_EQ(deltas.size(), 6u);
    EXPECT_NEAR(deltas.front().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Moved().x, -3.0f, 1e-3f);
    EXPECT_NEAR(Moved().y, 0.5f, 1e-3f);
    EXPECT_NEAR(Moved().z, 0.0f, 1e-4f) << "the movement stays on the plane";
}

TEST_F(FingerPhasesTest, AFingerThatWentDownOnTheInterfaceIsNotReported) {
    // The hit test counts everything above y 1000 as interface. The drag runs at y 1500 from start
    // to end, so none of the three components may report it.
    Input::System()->SetUiHitTest([](const Vector2& p) { return p.y > 1000.0f; });
    Input::InjectDrag({500.0f, 1500.0f}, {100.0f, 1500.0f}, 4);
    world.Frames(8);
    EXPECT_TRUE(downs.empty());
    EXPECT_TRUE(deltas.empty());
    EXPECT_TRUE(ups.empty());
}

TEST_F(FingerPhasesTest, WithoutACameraTheFingerMovesNothing) {
    world.Destroy(&camera->gameObject());
    // Destroy is completed by a frame, so this one has to pass before the drag is injected;
    // otherwise the camera could still be found.
    world.Frame();
    Input::InjectDrag({500.0f, 500.0f}, {100.0f, 500.0f}, 4);
    world.Frames(8);
    // Reporting the press needs no camera, so it still arrives. Only the projection onto the plane
    // depends on one, and the total movement stays zero.
    EXPECT_EQ(downs.size(), 1u);
    EXPECT_EQ(Moved(), (Vector3{0.0f, 0.0f, 0.0f}));
}

}  // namespace
