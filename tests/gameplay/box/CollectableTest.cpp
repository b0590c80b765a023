// Collectables hear every tap but answer only to the one whose ray meets
// them first.

#include <gtest/gtest.h>

#include <vector>

#include "base/util/Layers.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/box/specials/CollectableBase.h"

namespace {

class CollectableTest : public ::testing::Test {
  protected:
    // TapOver projects through Camera::main(), so the camera needs the main tag. It stands ten
    // units in front of the coins.
    CollectableTest() {
        engine::Object* camera = world.CreateObject("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<engine::Camera>();
    }

    // Gravity is off so that a coin stays where it was put while frames pass. Each tap it answers
    // lands in tapped as a plain pointer, good for comparing even after the coin is gone.
    CollectableBase* Coin(const char* name, const engine::Vector3& position) {
        engine::Object* object = world.CreateObject(name);
        object->SetLayer(Tavrel::Base::Layers::Collectable);
        object->transform().SetPosition(position);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* coin = object->AddComponent<CollectableCoin>();
        coin->onTap.AddListener(engine::Handler<engine::Ref<CollectableBase>>(
            [this](engine::Ref<CollectableBase> c) { tapped.push_back(c.Get()); }));
        return coin;
    }

    // The world point is turned into a screen point first, so the tap takes the same way in as a
    // finger. Three frames then let it be handled.
    void TapOver(const engine::Vector3& world_point) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world_point);
        engine::Input::InjectTap({p.x, p.y});
        world.Frames(3);
    }

    engine::World world;
    std::vector<CollectableBase*> tapped;
};

TEST_F(CollectableTest, OneTapOverTwoPicksTheNearer) {
    // The spheres have radius 0.3 and their centres are 0.1 apart sideways, so a ray through x =
    // 0.05 meets both and only depth decides.
    CollectableBase* front = Coin("Front", {0.0f, 0.0f, 0.0f});
    Coin("Behind", {0.1f, 0.0f, 1.0f});
    world.Frame();
    TapOver({0.05f, 0.0f, 0.0f});
    EXPECT_EQ(tapped, std::vector<CollectableBase*>{front});
    TapOver({3.0f, 3.0f, 0.0f});
    EXPECT_EQ(tapped.size(), 1u) << "a tap beside them does nothing";
}

TEST_F(CollectableTest, AKickChangesItsMotionAtOnce) {
    CollectableBase* coin = Coin("Coin", {0.0f, 0.0f, 0.0f});
    // No frame is stepped before the checks, so the kick must act on the body directly.
    coin->AddForce({0.0f, 6.0f, 0.0f}, {0.0f, 5.0f, 0.0f});
    EXPECT_FLOAT_EQ(coin->Body()->velocity().y, 6.0f);
    EXPECT_GT(glm::length(coin->Body()->angularVelocity()), 0.0f);
}

TEST_F(CollectableTest, ACollectedOneRaisesNoLaterEvents) {
    CollectableBase* coin = Coin("Coin", {0.0f, 0.0f, 0.0f});
    // The coin gets a frame to start before it is destroyed, and another to be gone before the
    // tap.
    world.Frame();
    world.Destroy(&coin->gameObject());
    world.Frame();
    TapOver({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(tapped.empty());
}

}  // namespace
