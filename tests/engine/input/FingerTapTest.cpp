// Taps reported by the finger-tap detector, and screen points resolved by a
// screen query through the main camera.

#include "engine/input/FingerTap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScreenQuery.h"
#include "engine/physics/BoxCollider.h"

namespace {

// An empty marker type, so that a typed query has something to find on the parent object that the
// collider's own object lacks.
class Target : public engine::Component {};

class FingerTapTest : public ::testing::Test {
  protected:
    // The collider sits on a child while the Target component is on its parent, so a query that
    // hits the box has to climb the hierarchy. The child gets layer 4 as well because it is the
    // object that carries the collider.
    FingerTapTest() {
        engine::Object* cam = world.CreateObject("Main Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        camera = cam->AddComponent<engine::Camera>();
        target = world.CreateObject("Target");
        target->transform().SetPosition({0.0f, 0.0f, 10.0f});
        target->SetLayer(4);
        target->AddComponent<Target>();
        engine::Object* shape = world.CreateObject("Shape", target);
        shape->SetLayer(4);
        shape->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
    }

    engine::Vector2 ScreenOf(const engine::Vector3& point) const {
        const engine::Vector3 p = camera->WorldToScreenPoint(point);
        return {p.x, p.y};
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::Object* target = nullptr;
};

// The tap's position must arrive unchanged in screen pixels. Four frames outlast the tap, so a
// second report in a later frame would show.
TEST_F(FingerTapTest, EveryTapIsReportedOnceWithItsScreenPosition) {
    auto* tap = world.CreateObject("Detector")->AddComponent<engine::FingerTap>();
    std::vector<engine::Vector2> taps;
    tap->onScreenTap.AddListener(
        engine::Handler<engine::Vector2>([&](engine::Vector2 at) { taps.push_back(at); }));
    engine::Input::InjectTap({100.0f, 200.0f});
    world.Frames(4);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], (engine::Vector2{100.0f, 200.0f}));

    engine::Input::InjectDrag({100.0f, 200.0f}, {700.0f, 900.0f}, 6);
    world.Frames(10);
    // The count is still the 1 from the earlier tap: the drag covers 600 by 700 pixels and adds
    // nothing.
    EXPECT_EQ(taps.size(), 1u) << "a drag is no tap";
}

TEST_F(FingerTapTest, AScreenQueryFindsTheComponentAboveTheColliderOnItsLayers) {
    const engine::Vector2 onTarget = ScreenOf({0.0f, 0.0f, 10.0f});
    // The argument is a bit mask, not a layer number: layer 4 is bit 16.
    const engine::ScreenQuery query(1 << 4);
    EXPECT_EQ(query.Query<Target>(onTarget), target->GetComponent<Target>());
    // The box reaches from x -1 to 1 and z 9 to 11. The ray through (5, 0, 10) has x between 4.5
    // and 5.5 at those depths, so it passes well beside it.
    EXPECT_EQ(query.Query<Target>(ScreenOf({5.0f, 0.0f, 10.0f})), nullptr) << "a miss";
    EXPECT_EQ(engine::ScreenQuery(1 << 3).Query(onTarget), nullptr) << "another layer";
}

}  // namespace
