/*
 * Checks the zoom tweens that IngameCam runs on a Transposer's follow offset. The fixture authors
 * an offset, the component records it as the standard one, and the tests step frames while zooming
 * in to 97.5 percent of it and back out.
 */
#include "gameplay/camera/IngameCam.h"

#include <gtest/gtest.h>

#include "engine/camera/Transposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"

namespace {

class IngameCamTest : public ::testing::Test {
  protected:
    IngameCamTest() {
        engine::Object* o = world.CreateObject("PuzzleCam");
        o->AddComponent<engine::VirtualCamera>();
        body = o->AddComponent<engine::Transposer>();
        // Set before IngameCam is added, because the component copies the offset when it is
        // created.
        body->followOffset = {0.0f, 4.0f, -8.0f};
        cam = o->AddComponent<IngameCam>();
    }
    engine::Vector3 Offset() const { return body->followOffset; }

    engine::World world;
    engine::Transposer* body = nullptr;
    IngameCam* cam = nullptr;
};

TEST_F(IngameCamTest, TakesItsCamerasAndTheAuthoredOffsetWhenCreated) {
    EXPECT_EQ(cam->transposer.Get(), body);
    EXPECT_NE(cam->virtualCamera.Get(), nullptr);
    EXPECT_EQ(cam->followerOffsetStd, engine::Vector3(0.0f, 4.0f, -8.0f));
}

TEST_F(IngameCamTest, ZoomInClosesInBy2Point5PercentInAFixedTwentiethOfASecond) {
    // The argument does not set the length: the tween is over after three frames, not three
    // seconds. The targets are 4 * 0.975 = 3.9 and -8 * 0.975 = -7.8.
    cam->DoRipZoomIn(3.0f);
    world.Frame();
    EXPECT_LT(Offset().y, 4.0f);
    EXPECT_GT(Offset().y, 3.9f);
    world.Frames(2);  // 0.05 s at 60 frames a second
    EXPECT_NEAR(Offset().y, 3.9f, 1e-4f);
    EXPECT_NEAR(Offset().z, -7.8f, 1e-4f);
    EXPECT_FALSE(cam->zoomTween.IsActive());
}

TEST_F(IngameCamTest, ZoomOutDuringZoomInEasesBackFromWhereTheOffsetStands) {
    cam->DoRipZoomIn(0.0f);
    world.Frame();
    const float reached = Offset().y;
    ASSERT_LT(reached, 4.0f);
    cam->DoRipZoomOut(0.5f);
    float last = reached;
    // Half a second is 30 frames, so 29 must rise strictly without arriving. A zoom-in still
    // running would pull the offset down towards 3.9.
    for (int i = 0; i < 29; ++i) {
        world.Frame();
        EXPECT_GT(Offset().y, last) << "frame " << i << ": no dip towards the zoom-in";
        EXPECT_LT(Offset().y, 4.0f);
        last = Offset().y;
    }
    world.Frame();  // half a second
    EXPECT_NEAR(Offset().y, 4.0f, 1e-5f);
    EXPECT_NEAR(Offset().z, -8.0f, 1e-5f);
    world.Frames(10);
    EXPECT_NEAR(Offset().y, 4.0f, 1e-5f) << "the killed zoom-in never comes back";
}

TEST_F(IngameCamTest, ZoomOutIsLinear) {
    cam->DoRipZoomIn(0.0f);
    // Five frames outlast the three-frame zoom-in, so the way back starts at exactly 3.9 and its
    // middle is 3.95.
    world.Frames(5);
    cam->DoRipZoomOut(1.0f);
    world.Frames(30);
    EXPECT_NEAR(Offset().y, 3.95f, 1e-4f) << "halfway in time is halfway in value";
}

}  // namespace
