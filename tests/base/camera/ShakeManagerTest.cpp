// Camera shakes by name: the impulse sources under the manager, each known by
// its object's name.

#include <gtest/gtest.h>

#include "base/camera/ShakeConfig.h"
#include "base/camera/SimpleVistarigShakeManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/ImpulseSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

class ShakeManagerTest : public ::testing::Test {
  protected:
    // A manager over sources named `keys`, in that order.
    Tavrel::Base::SimpleVistarigShakeManager* Manager(std::initializer_list<const char*> keys) {
        engine::Object* camera = world.CreateObject("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>();
        engine::Object* root = world.CreateObject("Shakes");
        root->SetActive(false);
        for (const char* key : keys)
            world.CreateObject(key, root)->AddComponent<engine::ImpulseSource>();
        auto* manager = root->AddComponent<Tavrel::Base::SimpleVistarigShakeManager>();
        root->SetActive(true);
        return manager;
    }

    int Impulses() { return world.GetSystem<engine::ImpulseSystem>().ActiveCount(); }

    engine::LogCapture log;
    engine::World world;
};

TEST_F(ShakeManagerTest, AKnownKeyShakesAndAnUnknownOneDoesNothingQuietly) {
    auto* manager = Manager({"StyroBop", "RoomChainOpen"});
    manager->Shake("Nope");
    EXPECT_EQ(Impulses(), 0);
    EXPECT_TRUE(log.Lines().empty());
    manager->Shake("RoomChainOpen");
    EXPECT_EQ(Impulses(), 1);
}

TEST_F(ShakeManagerTest, ASecondSourceOfTheSameNameStopsTheRegistration) {
    auto* manager = Manager({"A", "A", "B"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'A'"));
    manager->Shake("B");
    EXPECT_EQ(Impulses(), 0) << "registered after the duplicate: unknown";
    manager->Shake("A");
    EXPECT_EQ(Impulses(), 1);
}

TEST(CameraShakeCollection, ListsItsPresetsInOrderWithTheirDefaults) {
    Tavrel::Base::CameraShakeCollection collection;
    collection.shakes = {{"First"}, {"Second"}};
    std::vector<std::string> keys;
    for (const Tavrel::Base::ShakeConfig& shake : collection)
        keys.push_back(shake.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"First", "Second"}));
    const Tavrel::Base::ShakeConfig preset;
    EXPECT_EQ(preset.fullDuration, 1.0f);
    EXPECT_EQ(preset.vibrato, 90);
    EXPECT_EQ(preset.randomness, 90.0f);
    EXPECT_TRUE(preset.fadeOut);
}

}  // namespace
