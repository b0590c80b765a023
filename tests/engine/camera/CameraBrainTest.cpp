/*
 * Drives one real camera through a brain that chooses between two virtual cameras, and checks
 * which one is live and how the picture travels between them. A test changes activation, priority
 * or targets, then steps frames or updates the brain by hand; only then does the real camera take
 * on a new pose and field of view. The distance from the real camera to each virtual one tells how
 * far a blend has come. Further tests put following, damping, impulses and screen rays on top of
 * the same setup.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/Transposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace {

using engine::Vector3;

class CameraBrainTest : public ::testing::Test {
  protected:
    CameraBrainTest() {
        world.screen() = {1080, 1920};
        engine::Object* main = world.CreateObject("Main Camera");
        main->SetTag(engine::Camera::kMainCameraTag);
        camera = main->AddComponent<engine::Camera>();
        brain = main->AddComponent<engine::CameraBrain>();
        // One second, which is 60 frames; the frame counts in the blend tests are built on this
        // length.
        brain->defaultBlend = {engine::CameraBlendStyle::EaseInOut, 1.0f};
        a = MakeCamera("A", {0, 5, -10}, 40.0f);
        b = MakeCamera("B", {8, 2, 3}, 70.0f);
        // Switched off before the first frame, so that A is the only candidate and every test
        // starts with the picture resting on A.
        b->gameObject().SetActive(false);
        world.Frame();
    }
    engine::VirtualCamera* MakeCamera(const char* name, const Vector3& at, float fov) {
        engine::Object* o = world.CreateObject(name);
        o->transform().SetPosition(at);
        o->transform().SetRotation(engine::Euler(10, 20, 0));
        auto* v = o->AddComponent<engine::VirtualCamera>();
        v->lens.fieldOfView = fov;
        return v;
    }
    // Compares positions only; rotation and field of view need checks of their own.
    float DistanceTo(const engine::VirtualCamera* v) const {
        return engine::Distance(camera->transform().position(), v->transform().position());
    }
    // Leaves exactly one of the two active. No frame runs in here, so the picture stays where it
    // is until the next brain update.
    void SwitchTo(engine::VirtualCamera* to, engine::VirtualCamera* from) {
        from->gameObject().SetActive(false);
        to->gameObject().SetActive(true);
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
    engine::VirtualCamera* a = nullptr;
    engine::VirtualCamera* b = nullptr;
};

TEST_F(CameraBrainTest, TheMainCameraShowsTheLiveVirtualCamera) {
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FALSE(brain->IsBlending()) << "the first camera is cut to";
    EXPECT_NEAR(DistanceTo(a), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::Angle(camera->transform().rotation(), a->transform().rotation()), 0.0f,
                1e-3f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

TEST_F(CameraBrainTest, ABlendStartsWhereThePictureWasAndArrivesInItsTime) {
    SwitchTo(b, a);
    world.Frame();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_NEAR(DistanceTo(a), 0.0f, 1e-4f) << "the first frame of a blend shows its start";
    // The first frame showed the blend at time zero, so after 30 more it is 30/60 through, away
    // from both ends. Another 29 make 59/60, and one more completes the second: 61 frames in all.
    world.Frames(30);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(DistanceTo(a), 1.0f);
    EXPECT_GT(DistanceTo(b), 1.0f);
    EXPECT_GT(camera->fieldOfView, 40.0f);
    EXPECT_LT(camera->fieldOfView, 70.0f);
    world.Frames(29);
    EXPECT_TRUE(brain->IsBlending()) << "a frame short of its time";
    world.Frame();  // one second of 60 frames after the switch
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(DistanceTo(b), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);
}

TEST_F(CameraBrainTest, AResetBlendAndAnUpdateCutAtOnce) {
    SwitchTo(b, a);
    // Dropping the blend turns the coming switch into a cut, although the default blend lasts a
    // second. The update then applies it without a frame, and the frame further down shows that no
    // blend starts late.
    brain->ResetBlend();
    brain->ManualUpdate();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(DistanceTo(b), 0.0f, 1e-5f) << "before any frame";
    world.Frame();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(DistanceTo(b), 0.0f, 1e-5f);
}

TEST_F(CameraBrainTest, AChangeDuringABlendBlendsOnFromThePictureAsItStands) {
    SwitchTo(b, a);
    // One frame for the start of the blend and 30 for half of its second.
    world.Frames(31);
    const Vector3 midway = camera->transform().position();
    SwitchTo(a, b);
    // The new blend also shows its start first, and that start is the midway pose rather than B's.
    world.Frame();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(engine::Distance(camera->transform().position(), midway), 0.0f, 1e-4f)
        << "no jump back to either end";
    // The second blend gets its full second, however far the first had come.
    world.Frames(60);
    EXPECT_NEAR(DistanceTo(a), 0.0f, 1e-5f);
}

TEST_F(CameraBrainTest, HighestPriorityIsLiveAndTiesGoToTheLastActivated) {
    // A stays active here, so both cameras compete and the order of activation decides.
    b->gameObject().SetActive(true);
    brain->ResetBlend();
    world.Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "equal priority: activated last wins";
    // Raises A above B, and B's later activation no longer counts.
    a->priority = 20;
    brain->ResetBlend();
    world.Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(CameraBrainTest, CustomBlendsMatchByNameWithEmptyForAny) {
    // From A to B the first entry is passed over because its source is "X", and the second fits
    // through its empty source, giving a cut instead of five seconds. From B to A neither target
    // fits, which leaves the default of one second.
    brain->customBlends = {{"X", "B", {engine::CameraBlendStyle::Linear, 5.0f}},
                           {"", "B", {engine::CameraBlendStyle::Cut, 0.0f}}};
    EXPECT_TRUE(brain->LookupBlend(a, *b).IsCut());
    EXPECT_FLOAT_EQ(brain->LookupBlend(b, *a).time, 1.0f) << "the default";
    SwitchTo(b, a);
    world.Frame();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(DistanceTo(b), 0.0f, 1e-5f);
}

TEST_F(CameraBrainTest, ATransposerFollowsItsTargetAtTheOffsetAndLooksAtIt) {
    engine::Object* target = world.CreateObject("Target");
    target->transform().SetPosition({1, 1, 1});
    auto* body = b->gameObject().AddComponent<engine::Transposer>();
    body->followOffset = {0, 3, -6};
    b->follow = &target->transform();
    b->lookAt = &target->transform();
    SwitchTo(b, a);
    brain->ResetBlend();
    world.Frame();
    // Target (1, 1, 1) plus offset (0, 3, -6) gives (1, 4, -5). Looking back from there to the
    // target is the direction (0, -3, 6).
    EXPECT_NEAR(engine::Distance(camera->transform().position(), Vector3(1, 4, -5)), 0.0f, 1e-5f);
    const Vector3 towards = engine::Normalize(Vector3(0, -3, 6));
    EXPECT_NEAR(engine::Distance(camera->transform().forward(), towards), 0.0f, 1e-4f);

    target->transform().SetPosition({2, 1, 1});
    body->followOffset = {0, 3, -3};
    world.Frame();
    // Both the target and the offset changed: (2, 1, 1) plus (0, 3, -3) gives (2, 4, -2), reached
    // in a single frame.
    EXPECT_NEAR(engine::Distance(camera->transform().position(), Vector3(2, 4, -2)), 0.0f, 1e-5f);
}

TEST_F(CameraBrainTest, ADampedFollowLagsButAnInvalidatedCameraJumps) {
    engine::Object* target = world.CreateObject("Target");
    auto* body = a->gameObject().AddComponent<engine::Transposer>();
    body->followOffset = {0, 0, -5};
    body->damping = {1, 1, 1};
    a->follow = &target->transform();
    // Without this the damping would ease A over from its old place at (0, 5, -10), and the exact
    // checks after one frame would not hold.
    a->InvalidatePreviousState();
    world.Frame();
    EXPECT_NEAR(DistanceTo(a), 0.0f, 1e-5f);
    EXPECT_NEAR(a->transform().position().z, -5.0f, 1e-5f);

    target->transform().SetPosition({10, 0, 0});
    world.Frame();
    const float x = a->transform().position().x;
    EXPECT_GT(x, 0.0f);
    // An undamped follow would already be at 10, and one that ignored the target still at 0.
    EXPECT_LT(x, 2.0f) << "one frame of a one-second damping moves a little";
    a->InvalidatePreviousState();
    world.Frame();
    EXPECT_NEAR(a->transform().position().x, 10.0f, 1e-5f);
}

TEST_F(CameraBrainTest, AnImpulseShakesTheListeningCameraAlongItsVelocityAndSettles) {
    a->gameObject().AddComponent<engine::ImpulseListener>();
    engine::Object* shakes = world.CreateObject("StyroBop");
    auto* source = shakes->AddComponent<engine::ImpulseSource>();
    source->definition.amplitude = 0.5f;
    // Sent from the camera's own position with a velocity of length 1 straight down, so the shake
    // shows in y alone and stays within the amplitude of 0.5.
    source->GenerateImpulseAt(camera->transform().position(), {0, -1, 0});
    const Vector3 rest = a->transform().position();
    float largest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        world.Frame();
        const Vector3 off = camera->transform().position() - rest;
        EXPECT_NEAR(off.x, 0.0f, 1e-5f);
        EXPECT_NEAR(off.z, 0.0f, 1e-5f);
        // The absolute value counts a swing to either side of the resting height.
        largest = std::max(largest, std::abs(off.y));
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(largest, 0.5f + 1e-5f);
    EXPECT_NEAR(engine::Distance(a->transform().position(), rest), 0.0f, 1e-6f)
        << "the shake never moves the virtual camera itself";
    // With the 20 frames above that makes 50, by which time the impulse has run out and the system
    // has let go of it.
    world.Frames(30);
    EXPECT_NEAR(DistanceTo(a), 0.0f, 1e-6f);
    EXPECT_EQ(world.GetSystem<engine::ImpulseSystem>().ActiveCount(), 0);
}

TEST_F(CameraBrainTest, ATapRayThroughTheDrivenCameraPassesThroughItsPoint) {
    SwitchTo(b, a);
    world.Frames(20);  // mid-blend: the camera's pose is the brain's, not any camera's
    const Vector3 target{0.5f, 1.0f, 6.0f};
    const Vector3 screen = camera->WorldToScreenPoint(target);
    // The depth must be positive: a point behind the camera does not lie on the ray through its
    // screen position.
    ASSERT_GT(screen.z, 0.0f);
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    // The dot product with the ray's unit direction is the distance along the ray to the point
    // nearest the target. If the ray passes through the target, the two coincide.
    const Vector3 along = ray.GetPoint(engine::Dot(target - ray.Origin(), ray.Direction()));
    EXPECT_NEAR(engine::Distance(along, target), 0.0f, 1e-3f);
}

}  // namespace
