// Rigid bodies meeting static colliders and each other, stepped by frames.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/SeededRandom.h"

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;

// Counts the physics steps the World has run.
class StepCounter : public engine::Component {
  public:
    // Frames and physics steps need not run one to one, so tests that depend on steps wait on this
    // counter instead of counting frames.
    int steps = 0;

  protected:
    void FixedUpdate() override { ++steps; }
};

// Writes "receiver<-other" into a shared list for every collision start.
class StartLog : public engine::Component {
  public:
    // Not owned. It must be set before the first contact, since the callback uses it without a
    // null check. Several logs may share one list, which then also records the order between
    // receivers.
    std::vector<std::string>* into = nullptr;

  protected:
    void OnCollisionEnter(const engine::Collision& collision) override {
        into->push_back(name() + "<-" + collision.gameObject->name());
    }
};

// Moves its object along x at a steady speed on every physics step.
class Pusher : public engine::Component {
  public:
    // In units per second; the step length is multiplied in on each physics step.
    float speed = 1.0f;

  protected:
    void FixedUpdate() override {
        transform().Translate({speed * engine::Time::fixedDeltaTime(), 0, 0}, true);
    }
};

// Adds a step counter to the shared physics scene, so that tests can advance by an exact number of
// physics steps as well as by frames.
class BodyContactTest : public engine::test::PhysicsScene {
  protected:
    BodyContactTest() { counter = world.CreateObject("clock")->AddComponent<StepCounter>(); }

    // Creates a sphere and then looks it up by name to add the body. The name should be unique in
    // the scene, or the lookup may return another object.
    Rigidbody* Ball(const std::string& name, const Vector3& position, float radius = 0.5f) {
        AddSphere(name, position, radius);
        return world.Find(name)->AddComponent<Rigidbody>();
    }

    // Frames until `count` more physics steps have run.
    void Steps(int count) {
        // The goal is relative to the current count, so calls can follow one another. The frame
        // limit ends the wait if steps stop coming: 100 steps may take up to 202 frames. The
        // ASSERT returns from this helper alone; the calling test goes on after a failure.
        const int target = counter->steps + count;
        ASSERT_TRUE(world.RunUntil([&] { return counter->steps >= target; }, count * 2 + 2));
    }

    // Owned by the world, as a component of the clock object.
    StepCounter* counter = nullptr;
};

TEST_F(BodyContactTest, ASphereDroppedOnABoxComesToRestOnItsTopAndSleeps) {
    // The table is 1 high and centred on 0, so its top is at 0.5 and a ball of radius 0.25 rests
    // with its centre at 0.75.
    AddBox("table", {0, 0, 0}, {4, 1, 4});
    Rigidbody* ball = Ball("ball", {0.3f, 3, -0.2f}, 0.25f);
    ASSERT_TRUE(world.RunUntil([&] { return ball->IsSleeping(); }, 600));
    EXPECT_NEAR(ball->transform().position().y, 0.5f + 0.25f, 1e-3f);
    EXPECT_NEAR(ball->transform().position().x, 0.3f, 1e-3f);
    // Compared exactly: falling asleep has to clear the velocity, not just leave it small.
    EXPECT_EQ(ball->velocity(), engine::kVector3Zero);
}

// One row of the bounce test. Speed after the hit scales with the bounciness and height with the
// square of the speed, so 0.8 should return about 0.64 of the drop, inside the range 0.5 to 0.7.
struct BounceCase {
    const char* name;
    float bounciness;
    float minShare;  // of the drop height, reached again after the first touch
    float maxShare;
};

class BounceTest : public BodyContactTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, TheBallRisesAgainByItsBounciness) {
    const BounceCase& c = GetParam();
    AddBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* ball = Ball("ball", {0, 2.5f, 0});
    ball->GetComponent<engine::Collider>()->SetMaterial({0.6f, c.bounciness});
    // The centre starts at 2.5 and the radius is 0.5, so the lowest point is 2 above the floor at
    // 0.
    const float drop = 2.0f;  // from its lowest point to the floor
    // A centre below 0.51 means the ball is within 0.01 of the floor. Measuring starts here, so
    // that the drop itself is not taken for the rebound.
    ASSERT_TRUE(world.RunUntil([&] { return ball->transform().position().y < 0.51f; }, 300))
        << "it never reached the floor";
    float top = 0.0f;
    // Keeps the greatest height of the lowest point over 120 frames. Starting from 0 makes a ball
    // that sinks slightly into the floor count as no rebound.
    for (int i = 0; i < 120; ++i) {
        world.Frame();
        top = std::max(top, ball->transform().position().y - 0.5f);
    }
    EXPECT_GE(top, c.minShare * drop);
    EXPECT_LE(top, c.maxShare * drop);
}

// The row's name becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores; hence PointEight instead of 0.8.
INSTANTIATE_TEST_SUITE_P(Bounciness, BounceTest,
                         ::testing::Values(BounceCase{"None", 0.0f, 0.0f, 0.02f},
                                           BounceCase{"PointEight", 0.8f, 0.5f, 0.7f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BodyContactTest, AKinematicBodyPushesADynamicOneOutOfItsWay) {
    AddBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    // The ram's front face starts at -1.5 and the crate's near face at -0.5, so the ram crosses a
    // gap of 1 before it pushes.
    engine::BoxCollider* ram = AddBox("ram", {-2, 0.5f, 0}, {1, 1, 1});
    ram->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    ram->gameObject().AddComponent<Pusher>()->speed = 2.0f;
    engine::BoxCollider* crate = AddBox("crate", {0, 0.5f, 0}, {1, 1, 1});
    crate->gameObject().AddComponent<Rigidbody>();
    // 100 steps of 0.02 s at 2 units a second take the ram from -2 to 2.
    Steps(100);  // the ram travels 4 units
    const float ramX = ram->transform().position().x;
    EXPECT_NEAR(ramX, 2.0f, 1e-3f) << "nothing moves a kinematic body but its owner";
    // Touching unit boxes have their centres 1 apart; 0.95 leaves room for 0.05 of overlap in the
    // contact.
    EXPECT_GT(crate->transform().position().x, ramX + 0.95f) << "the crate stays ahead of the ram";
    // The crate must slide along the floor, neither lifted nor pressed into it by the push.
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

TEST_F(BodyContactTest, ContactStartsAreReportedOncePerPairInSceneOrder) {
    std::vector<std::string> starts;
    // Two balls touching side by side fall together onto the floor.
    for (const char* name : {"left", "right"}) {
        // The centres are 1 apart and the radii 0.5, so the balls touch at x = 0 from the start
        // while still 1.5 above the floor.
        Rigidbody* ball = Ball(name, {name[0] == 'l' ? -0.5f : 0.5f, 2, 0});
        ball->gameObject().AddComponent<StartLog>()->into = &starts;
    }
    // The floor is created last and so comes last in the scene, which is why the expected list
    // names a ball first in each pair with the floor.
    AddBox("floor", {0, -0.5f, 0}, {10, 1, 10})->gameObject().AddComponent<StartLog>()->into =
        &starts;
    // One step is enough for the balls to report each other but far too short for them to reach
    // the floor.
    Steps(1);
    EXPECT_EQ(starts, (std::vector<std::string>{"left<-right", "right<-left"}));
    Steps(150);
    // The balls keep touching while they fall and land, yet their pair adds no second entry. Both
    // sides of a pair are logged together, and the left ball's pair comes before the right one's.
    EXPECT_EQ(starts, (std::vector<std::string>{"left<-right", "right<-left", "left<-floor",
                                                "floor<-left", "right<-floor", "floor<-right"}));
}

TEST_F(BodyContactTest, ANonFiniteForceStopsItsBodyWithOneLogAndSparesTheOthers) {
    AddBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* bad = Ball("bad", {0, 3, 0});
    Rigidbody* good = Ball("good", {3, 3, 0});
    // Lets both balls pick up speed first, so the checks below show that a moving body is stopped.
    Steps(5);
    const Vector3 where = bad->transform().position();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    bad->AddForce({nan, 0, 0}, ForceMode::Force);
    Steps(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not a finite number"), 1);
    // Compared exactly: the step with the bad force must leave the position where it was before,
    // with no part of the move applied.
    EXPECT_EQ(bad->transform().position(), where);
    EXPECT_EQ(bad->velocity(), engine::kVector3Zero);
    EXPECT_TRUE(bad->IsSleeping());

    // A second bad push, in another force mode and on a body already asleep, must not add another
    // log entry.
    bad->AddForce({0, nan, 0}, ForceMode::VelocityChange);
    ASSERT_TRUE(world.RunUntil([&] { return good->IsSleeping(); }, 600));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not a finite number"), 1) << "logged once";
    // The other ball has to land normally, which it could not do if the NaN had spread through the
    // shared solver.
    EXPECT_NEAR(good->transform().position().y, 0.5f, 5e-3f) << "the world is not poisoned";

    // A finite push later moves it again.
    bad->AddForce({0, 1, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_GT(bad->transform().position().y, where.y);
}

TEST_F(BodyContactTest, ABodyFallingFarBelowTheSceneIsPutToSleepOnce) {
    // The depth counts from the bottom of the lowest static collider. The ledge reaches down to
    // -1, so the limit lies at -6.
    world.GetSystem<engine::PhysicsWorld>().SetFallDepth(5.0f);
    AddBox("ledge", {0, -0.5f, 0}, {1, 1, 1});
    // At x = 4 the ball is well clear of the ledge, which ends at 0.5.
    Rigidbody* lost = Ball("lost", {4, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return lost->IsSleeping(); }, 240));
    EXPECT_LT(lost->transform().position().y, -6.0f);
    // A falling body moves a whole step at a time and so stops somewhat past the limit; 0.6 bounds
    // that overshoot.
    EXPECT_GT(lost->transform().position().y, -6.6f);
    // More steps must neither wake the body nor repeat the warning.
    Steps(20);
    EXPECT_TRUE(lost->IsSleeping());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "below the lowest static collider"), 1);
}

// 50 capsules dropped into an open box (a floor and four walls).
class CapsuleBoxTest : public ::testing::Test {
  protected:
    // Compared byte by byte with memcmp, so the members must leave no padding; stray padding bytes
    // could make equal poses differ.
    struct Pose {
        Vector3 position;
        engine::Quaternion rotation;
    };
    static constexpr float kInside = 2.0f;  // half the inner width
    static constexpr float kRadius = 0.15f;
    static constexpr float kHeight = 0.6f;

    // The capsules after 300 steps; `segments` gets their world segments.
    static std::vector<Pose> Run(std::vector<std::array<Vector3, 2>>* segments = nullptr) {
        // The world is local, so each run starts from nothing and its objects die on return. Poses
        // and segments are therefore copied out as values.
        engine::World world;
        auto* counter = world.CreateObject("clock")->AddComponent<StepCounter>();
        auto wall = [&](const char* name, const Vector3& at, const Vector3& size) {
            engine::Object* o = world.CreateObject(name);
            o->transform().SetPosition(at);
            o->AddComponent<engine::BoxCollider>()->SetSize(size);
        };
        // The floor's top is at 0, which the height check relies on.
        wall("floor", {0, -0.25f, 0}, {5, 0.5f, 5});
        // Half the wall's thickness is added to its centre, so the inner face lies exactly at
        // kInside: 2.25 - 0.25 = 2.
        wall("west", {-kInside - 0.25f, 1.5f, 0}, {0.5f, 3, 5});
        wall("east", {kInside + 0.25f, 1.5f, 0}, {0.5f, 3, 5});
        wall("south", {0, 1.5f, -kInside - 0.25f}, {5, 3, 0.5f});
        wall("north", {0, 1.5f, kInside + 0.25f}, {5, 3, 0.5f});
        // The fixed seed gives both runs of the repeat test the same starting rotations.
        engine::SeededRandom random(7);
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 50; ++i) {
            engine::Object* o = world.CreateObject("capsule " + std::to_string(i));
            // Places two layers of 5 by 5, spaced 0.6 apart. Capsule 33, for example, gets x = 0.6
            // from 33 % 5 = 3, z = -0.6 from 6 % 5 = 1, and y = 1.2 from layer 1.
            const float x = -1.2f + 0.6f * static_cast<float>(i % 5);
            const float z = -1.2f + 0.6f * static_cast<float>((i / 5) % 5);
            o->transform().SetPosition({x, 0.5f + 0.7f * static_cast<float>(i / 25), z});
            o->transform().SetRotation(
                engine::Euler(static_cast<float>(random.NextDouble() * 360.0),
                              static_cast<float>(random.NextDouble() * 360.0), 0.0f));
            auto* capsule = o->AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(kRadius);
            capsule->SetHeight(kHeight);
            bodies.push_back(o->AddComponent<Rigidbody>());
        }
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns one.
        EXPECT_TRUE(world.RunUntil([&] { return counter->steps >= 300; }, 400));
        std::vector<Pose> poses;
        for (Rigidbody* body : bodies) {
            poses.push_back({body->transform().position(), body->transform().rotation()});
            if (segments != nullptr) {
                Vector3 a;
                Vector3 b;
                float r = 0.0f;
                // The segment is the capsule's core line, with the round ends centred on a and b;
                // the radius returned in r is not needed, since the tests use kRadius.
                body->GetComponent<engine::CapsuleCollider>()->GetWorldSegment(a, b, r);
                segments->push_back({a, b});
            }
        }
        return poses;
    }

    // Shortest distance between two segments (sampled finely enough for 1 mm).
    static float SegmentDistance(const std::array<Vector3, 2>& p, const std::array<Vector3, 2>& q) {
        float best = std::numeric_limits<float>::max();
        constexpr int kSamples = 60;
        for (int i = 0; i <= kSamples; ++i) {
            // Walks 61 evenly spaced points along p, both ends included. The sampled minimum can
            // only be equal to or larger than the true distance.
            const Vector3 a = p[0] + (p[1] - p[0]) * (static_cast<float>(i) / kSamples);
            // Nearest point of q to a.
            const Vector3 d = q[1] - q[0];
            // Projects a onto the line through q and clamps to its ends. The segment q must have
            // some length, or this divides 0 by 0.
            const float t = std::clamp(engine::Dot(a - q[0], d) / engine::Dot(d, d), 0.0f, 1.0f);
            best = std::min(best, engine::Distance(a, q[0] + d * t));
        }
        return best;
    }
};

TEST_F(CapsuleBoxTest, AllEndInsideTheBoxWithoutPassingAWallOrOverlapping) {
    std::vector<std::array<Vector3, 2>> segments;
    const std::vector<Pose> poses = Run(&segments);
    ASSERT_EQ(poses.size(), 50u);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE("capsule " + std::to_string(i));
        // The box is convex, so if both ends of a core line keep a radius away from the walls and
        // floor, the whole capsule does: the limit is 2 - 0.15 = 1.85 sideways and 0.15 above the
        // floor.
        for (const Vector3& end : segments[i]) {
            EXPECT_LE(std::fabs(end.x), kInside - kRadius + 1e-3f);
            EXPECT_LE(std::fabs(end.z), kInside - kRadius + 1e-3f);
            EXPECT_GE(end.y, kRadius - 1e-3f);
        }
        // Starting at i + 1 visits each pair once and never compares a capsule with itself. Two
        // capsules just touch when their core lines are 0.3 apart.
        for (std::size_t j = i + 1; j < segments.size(); ++j)
            EXPECT_GE(SegmentDistance(segments[i], segments[j]), 2 * kRadius - 1e-3f) << j;
    }
}

TEST_F(CapsuleBoxTest, TheSameSceneTwiceEndsInBitIdenticalPoses) {
    const std::vector<Pose> first = Run();
    const std::vector<Pose> second = Run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The bytes must agree, with no tolerance: even 0.0 against -0.0 would fail. Anything in
        // the simulation that depends on addresses or on leftover state could show up here.
        EXPECT_EQ(std::memcmp(&first[i], &second[i], sizeof(Pose)), 0) << "capsule " << i;
    }
}

}  // namespace
