// The pet carrier a pet box brings, as the level shows it: built from the
// shipped description, standing in front of the main camera with the in-level
// panel up, opened by taps injected at screen points.

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "content/AssetLibrary.h"
#include "content/HouseContent.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routine/Routine.h"
#include "gameplay/fx/IngameTapTutorial.h"
#include "meta/house/PetCarrier.h"
#include "meta/screens/PuzzleSubPanel.h"
#include "meta/screens/ScreenTestSupport.h"

namespace {

// An empty component that gives the tests something to start the carrier's routine on.
class RoutineHost : public engine::Component {};

// SetUp leaves each test at the same moment: the panel is up, the carrier stands at the origin,
// OpenCo has run for one frame and is waiting for a tap.
class PetCarrierTest : public screens_test::ScreensTest {
  protected:
    void SetUp() override {
        ShowPanel();
        puzzle = panel->GetSubPanel<PuzzleSubPanel>();
        // Comes before OpenCo starts, since the tests expect the tap hint to be up after the
        // routine's first frame.
        puzzle->SetTutorialsActive(true);
        auto doge = std::make_shared<PetData>();
        doge->id = PetId("Pet_Doge");
        // The description names the pet by id, and the id matches the one PetData in the list
        // passed along with it.
        const nlohmann::json in = {{"pet", "Pet_Doge"}};
        fab = content::BuildPetCarrierTemplate(world, in, {doge}, library);
        // As the level puts it down: at the origin, turned towards the camera.
        engine::Object* copy = world.Instantiate(fab->gameObject(), nullptr, engine::kVector3Zero,
                                                 engine::Euler(0.0f, -35.0f, 0.0f));
        carrier = copy->GetComponent<PetCarrier>();
        host = world.CreateObject("Routines")->AddComponent<RoutineHost>();
        routine = host->StartRoutine(carrier->OpenCo());
        world.Frame();
    }

    // Drops the depth that the projection returns, because a tap needs screen x and y alone.
    engine::Vector2 ScreenOf(const engine::Vector3& point) const {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(point);
        return {p.x, p.y};
    }
    void Tap(const engine::Vector3& at) {
        engine::Input::InjectTap(ScreenOf(at));
        // Gives the injected tap a few frames to be read and acted on before the test looks at the
        // result.
        world.Frames(3);
    }
    // The animator's speed parameter serves as the sign that the pet is awake: the opening test
    // waits for it to reach 1.
    float PetSpeed() const {
        return carrier->pet->GetComponent<engine::Animator>()->GetFloat(
            PetCarrierPet::kSpeedParameter);
    }
    bool HintShown() const { return Shown(puzzle->tapTutorial.Get()); }

    content::AssetLibrary library;
    PuzzleSubPanel* puzzle = nullptr;
    engine::Ref<PetCarrier> fab;
    PetCarrier* carrier = nullptr;
    RoutineHost* host = nullptr;
    // Lets a test see whether OpenCo is still waiting or has ended.
    engine::RoutineHandle routine;
};

TEST_F(PetCarrierTest, TheHintPointsAtTheCarrierUntilATapHitsIt) {
    EXPECT_TRUE(HintShown());
    // Compares addresses, so the hint must follow the carrier's own marker and not another object
    // at the same spot.
    EXPECT_EQ(puzzle->tapTutorial->CurrentHint(), &*carrier->tapTutorialPosition);
    EXPECT_EQ(carrier->GetPetData()->id, PetId("Pet_Doge"));
}

TEST_F(PetCarrierTest, TapsThatMissTheCarrierLeaveItShut) {
    // Empty space, and something else on another layer right beside it.
    engine::Object* crate = world.CreateObject("Crate");
    // With a size of 1 the crate spans x 1.5 to 2.5. The first tap goes to its centre and so meets
    // a collider, just not the carrier's; the second goes to empty space.
    crate->transform().SetPosition({2.0f, 0.3f, 0.0f});
    crate->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    Tap({2.0f, 0.3f, 0.0f});
    Tap({-3.0f, 3.0f, 0.0f});
    EXPECT_FALSE(carrier->IsOpened());
    EXPECT_TRUE(HintShown());
    // A missed tap must not end the wait either, or the level would go on with the carrier still
    // shut.
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(carrier->animator->TriggerCount(PetCarrier::kOpenTrigger), 0);
}

TEST_F(PetCarrierTest, ATapOnTheCarrierOpensItThenThePetWakesAndTheRoutineEnds) {
    Tap({0.0f, 0.3f, 0.0f});
    ASSERT_TRUE(carrier->IsOpened());
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(carrier->animator->TriggerCount(PetCarrier::kOpenTrigger), 1);
    // Read after the three frames inside Tap, so the measured times can come out slightly shorter
    // than the constants. The tolerance of 0.05 s takes that up.
    const float opened = static_cast<float>(world.time().time);
    ASSERT_TRUE(world.RunUntil([&] { return PetSpeed() == 1.0f; }, 120));
    EXPECT_NEAR(static_cast<float>(world.time().time) - opened, PetCarrier::kOpenSeconds, 0.05f);
    // The wake time follows the opening time, so the routine's end is measured against the sum of
    // both from the same starting point.
    ASSERT_TRUE(world.RunUntil([&] { return !routine.IsRunning(); }, 120));
    EXPECT_NEAR(static_cast<float>(world.time().time) - opened,
                PetCarrier::kOpenSeconds + PetCarrier::kWakeSeconds, 0.05f);

    Tap({0.0f, 0.3f, 0.0f});  // a later tap changes nothing
    EXPECT_EQ(carrier->animator->TriggerCount(PetCarrier::kOpenTrigger), 1);
}

}  // namespace
