/*
 * Runs rigid bodies through the world's frame loop and checks falling, forces, spin, drag, sleep,
 * copying and collision starts. A component that counts fixed updates serves as the clock, so
 * tests can advance by whole physics steps and compare with values worked out for a 0.02 second
 * step. Collision tests attach a recording component to one or both objects and read back what it
 * was told. Velocity is updated before position in each step, so expected distances are sums over
 * steps.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

#include "PhysicsScene.h"
#include "engine/math/MathTestUtil.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collision.h"

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;
using engine::test::Near;

// Breaks the build, before a test can run, if one of these components gains a member that cannot
// be copied.
static_assert(std::is_copy_constructible_v<Rigidbody>);
static_assert(std::is_copy_constructible_v<engine::BoxCollider>);
static_assert(std::is_copy_constructible_v<engine::SphereCollider>);
static_assert(std::is_copy_constructible_v<engine::CapsuleCollider>);
static_assert(std::is_copy_constructible_v<engine::MeshCollider>);

// Counts the physics steps the World has run.
class StepCounter : public engine::Component {
  public:
    int steps = 0;

  protected:
    void FixedUpdate() override { ++steps; }
};

// Keeps every collision start it is told about.
class CollisionLog : public engine::Component {
  public:
    std::vector<engine::Collision> entered;

  protected:
    void OnCollisionEnter(const engine::Collision& collision) override {
        // Stores a copy, so the entry stays readable after the callback's reference is gone.
        entered.push_back(collision);
    }
};

class RigidbodyTest : public engine::test::PhysicsScene {
  protected:
    // The counter has an object of its own, so tests can destroy their bodies without stopping the
    // clock.
    RigidbodyTest() { counter = world.CreateObject("clock")->AddComponent<StepCounter>(); }

    // The sphere has radius 0.5, so a body at rest has its centre half a unit above the surface it
    // lies on.
    Rigidbody* Body(const std::string& name, const Vector3& position) {
        engine::Object* o = Place(name, position);
        o->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        return o->AddComponent<Rigidbody>();
    }

    // Frames until `count` more physics steps have run.
    void Steps(int count) {
        const int target = counter->steps + count;
        // A frame may run no physics step at all: 60 frames give 50 steps in the falling test. The
        // frame limit leaves room for that and ends the wait if steps stop coming; 50 steps get up
        // to 102 frames.
        ASSERT_TRUE(world.RunUntil([&] { return counter->steps >= target; }, count * 2 + 2));
        ASSERT_EQ(counter->steps, target) << "a frame ran more steps than asked for";
    }

    StepCounter* counter = nullptr;
    // Step length in seconds that the expected values are worked out with. It does not set the
    // world's step, so the two have to agree.
    const float dt = 0.02f;
};

TEST_F(RigidbodyTest, ABodyFallsUnderGravityStepByStep) {
    Rigidbody* body = Body("ball", {0, 10, 0});
    Rigidbody* still = Body("held", {5, 10, 0});
    still->SetIsKinematic(true);
    world.Frames(60);  // one second of game time
    const int n = counter->steps;
    EXPECT_EQ(n, 50);
    // Velocity first, then position, each step.
    EXPECT_NEAR(body->velocity().y, -9.81f * dt * static_cast<float>(n), 1e-3f);
    // Step k moves the body by g * dt * dt * k, and the steps add up to n(n + 1) / 2 such parts.
    // For n = 50 that is 9.81 * 0.0004 * 1275, about 5.00, against 4.905 from the continuous
    // formula, hence the wide tolerance two lines down.
    const float fallen = 9.81f * dt * dt * static_cast<float>(n * (n + 1)) / 2.0f;
    EXPECT_NEAR(body->transform().position().y, 10.0f - fallen, 1e-3f);
    EXPECT_NEAR(fallen, 0.5f * 9.81f, 0.15f) << "close to half g t squared";
    EXPECT_FALSE(body->IsSleeping());

    EXPECT_EQ(still->transform().position(), Vector3(5, 10, 0)) << "a kinematic body stays";
    EXPECT_EQ(still->velocity(), engine::kVector3Zero);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndTimeAsNamed) {
    struct Case {
        ForceMode mode;
        float change;  // of velocity along x after one step, for 10 units on mass 2
    };
    // In numbers, the four modes give 0.1, 0.2, 5 and 10: Force and Impulse divide by the mass,
    // Force and Acceleration multiply by the step.
    const std::array<Case, 4> cases = {{
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = Body("body", {0, 0, 0});
        body->SetMass(2.0f);
        body->SetUseGravity(false);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.change, 1e-5f);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.change, 1e-5f) << "a force lasts one step only";
        // The next case places its body at the same spot, so this one has to be gone by then.
        world.DestroyImmediate(&body->gameObject());
    }
}

TEST_F(RigidbodyTest, AVelocityChangeAtAPointAlsoSpinsTheBody) {
    engine::Object* o = Place("crate", {0, 0, 0});
    o->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    auto* body = o->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    // A solid cube of side 2 and mass 1: 2/3 about every axis.
    EXPECT_TRUE(Near(body->inertiaTensor(), Vector3(2.0f / 3.0f), 1e-4f));
    EXPECT_TRUE(Near(body->worldCenterOfMass(), {0, 0, 0}, 1e-4f));

    // No step runs in this test: a VelocityChange must show in both velocities at once.
    body->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_TRUE(Near(body->velocity(), {0, 0, 1}, 1e-4f));
    // (1, 0, 0) x (0, 0, 1) = (0, -1, 0), over the inertia.
    EXPECT_TRUE(Near(body->angularVelocity(), {0, -1.5f, 0}, 1e-4f));
    // Linear velocity plus spin cross offset: (0, 0, 1) + (0, -1.5, 0) x (1, 0, 0) = (0, 0, 1 +
    // 1.5).
    EXPECT_TRUE(Near(body->GetPointVelocity({1, 0, 0}), {0, 0, 2.5f}, 1e-4f));

    // A push through the centre does not turn.
    body->AddForceAtPosition({0, 0, 1}, {0, 0, 0}, ForceMode::VelocityChange);
    EXPECT_TRUE(Near(body->angularVelocity(), {0, -1.5f, 0}, 1e-4f));
}

TEST_F(RigidbodyTest, AngularVelocityIsInRadiansPerSecondAboutTheCentreOfMass) {
    Rigidbody* body = Body("spinner", {0, 0, 0});
    body->SetUseGravity(false);
    // Damping would slow the spin and leave it short of the half turn checked below.
    body->SetAngularDrag(0.0f);
    body->SetCenterOfMass({1, 0, 0});  // turns about a point beside its pivot
    body->SetAngularVelocity({0, engine::kPi, 0});
    // 50 steps of 0.02 seconds make one second, in which pi radians per second is half a turn.
    Steps(50);
    // Half a turn about (1, 0, 0): the pivot ends at (2, 0, 0), turned round.
    EXPECT_TRUE(Near(body->transform().position(), {2, 0, 0}, 1e-3f));
    EXPECT_TRUE(Near(body->transform().forward(), {0, 0, -1}, 1e-3f));
}

TEST_F(RigidbodyTest, DragSlowsAndAQuietBodyFallsAsleepUntilWoken) {
    Rigidbody* body = Body("puck", {0, 0, 0});
    body->SetUseGravity(false);
    body->SetDrag(5.0f);
    body->SetVelocity({1, 0, 0});
    Steps(1);
    // Each step scales the velocity by 1 - drag * dt, here 0.9.
    EXPECT_NEAR(body->velocity().x, 1.0f - 5.0f * dt, 1e-5f);
    // After 61 steps drag alone would leave about 0.0016, so the exact zero below comes from
    // falling asleep.
    Steps(60);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(body->velocity(), engine::kVector3Zero);
    const Vector3 rest = body->transform().position();
    body->AddForce({0, 3, 0}, ForceMode::VelocityChange);
    // The push wakes the body at once, before another step has run.
    EXPECT_FALSE(body->IsSleeping());
    Steps(1);
    EXPECT_GT(body->transform().position().y, rest.y);
}

TEST_F(RigidbodyTest, ACopiedBodyMovesOnItsOwnAndTheTemplateNever) {
    engine::Object* prefab = world.CreateTemplate("Shard");
    prefab->AddComponent<engine::BoxCollider>();
    auto* original = prefab->AddComponent<Rigidbody>();
    original->SetUseGravity(false);
    // Set on the template, the velocity has to reach the copy, which then covers 2 * 10 * 0.02 =
    // 0.4 units while the template stays put.
    original->SetVelocity({0, 0, 2});
    engine::Object* copy =
        world.Instantiate(*prefab, nullptr, {0, 0, 0}, engine::kQuaternionIdentity);
    Steps(10);
    EXPECT_NEAR(copy->transform().position().z, 2.0f * 10 * dt, 1e-4f);
    EXPECT_EQ(prefab->transform().position(), engine::kVector3Zero);
    EXPECT_FALSE(copy->GetComponent<Rigidbody>()->useGravity());
}

TEST_F(RigidbodyTest, ACollisionStartsOnceOnBothSidesPerContact) {
    engine::BoxCollider* floorBox = AddBox("floor", {0, 0, 0}, {10, 1, 10});
    auto* floorLog = floorBox->gameObject().AddComponent<CollisionLog>();
    Rigidbody* ball = Body("ball", {0, 2, 0});
    auto* ballLog = ball->gameObject().AddComponent<CollisionLog>();
    // The slab spans 1.45 to 1.55 and the ball's lowest point starts at 1.5, so the ball overlaps
    // the trigger from the beginning and falls on through it.
    AddBox("sensor", {0, 1.5f, 0}, {10, 0.1f, 10})->SetIsTrigger(true);

    ASSERT_TRUE(world.RunUntil([&] { return !ballLog->entered.empty(); }, 120));
    ASSERT_EQ(ballLog->entered.size(), 1u) << "the trigger starts no collision";
    // A reference into the log's vector: a later entry may move the elements, so it is read only
    // before more frames run.
    const engine::Collision& hitFloor = ballLog->entered.front();
    EXPECT_EQ(hitFloor.collider.Get(), floorBox);
    EXPECT_EQ(hitFloor.gameObject.Get(), &floorBox->gameObject());
    EXPECT_EQ(hitFloor.rigidbody.Get(), nullptr);
    EXPECT_GT(hitFloor.relativeVelocity.y, 0.0f) << "seen from the falling ball, the floor rises";
    ASSERT_EQ(floorLog->entered.size(), 1u);
    // Each side is told about the other. The floor's entry names the ball's body, while the ball's
    // entry has none to name, as the floor is a bare collider.
    EXPECT_EQ(floorLog->entered.front().rigidbody.Get(), ball);
    EXPECT_EQ(floorLog->entered.front().collider.Get(), ball->GetComponent<engine::Collider>());

    // The floor holds the ball: resting on it is one contact, not a string of them.
    world.Frames(120);
    // Floor top at 0.5 plus the radius of 0.5.
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 1e-3f);
    EXPECT_EQ(ballLog->entered.size(), 1u);
    EXPECT_EQ(floorLog->entered.size(), 1u);

    // A new touch is a new start.
    ball->AddForce({0, 4, 0}, ForceMode::VelocityChange);
    // Thrown up at 4 units per second, the ball is back after about 0.8 seconds, well within 120
    // frames.
    ASSERT_TRUE(world.RunUntil([&] { return ballLog->entered.size() == 2; }, 120));
    EXPECT_EQ(floorLog->entered.size(), 2u);
}

TEST_F(RigidbodyTest, KinematicBodiesAndIgnoredLayersStartNoCollision) {
    auto* floorLog =
        AddBox("floor", {0, 0, 0}, {10, 1, 10})->gameObject().AddComponent<CollisionLog>();
    // Both bodies overlap the floor from the start, so only being kinematic or the ignored layer
    // pair keeps the log empty.
    Rigidbody* held = Body("held", {0, 0, 0});
    held->SetIsKinematic(true);
    Rigidbody* ghost = Body("ghost", {3, 0, 0});
    ghost->SetUseGravity(false);
    ghost->gameObject().SetLayer(9);
    engine::Physics::IgnoreLayerCollision(9, 0);
    // Asked with the layers swapped: the setting belongs to the pair, whichever comes first.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(0, 9));
    Steps(5);
    EXPECT_TRUE(floorLog->entered.empty());

    // Without gravity the ghost still overlaps the floor, so lifting the rule starts its collision
    // on the next step. The held body still adds none.
    engine::Physics::IgnoreLayerCollision(9, 0, false);
    Steps(1);
    EXPECT_EQ(floorLog->entered.size(), 1u);
    EXPECT_EQ(floorLog->entered.front().rigidbody.Get(), ghost);
}

TEST_F(RigidbodyTest, BadMassIsRefusedWithALog) {
    Rigidbody* body = Body("body", {0, 0, 0});
    body->SetMass(3.0f);
    body->SetMass(0.0f);
    body->SetMass(-1.0f);
    // Zero and negative masses leave the last good value in place, and each logs one error.
    EXPECT_EQ(body->mass(), 3.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "mass"), 2);
}

}  // namespace
