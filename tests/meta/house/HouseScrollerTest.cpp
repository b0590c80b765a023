// The house scroller driven by fingers injected at screen points under the
// house camera: the finger drags the house with an elastic end, the release
// glides and settles on the room nearest the centre.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "meta/house/HouseScroller.h"
#include "meta/house/HouseTestSupport.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using State = HouseScroller::ScrollState;

// A pull past the end and the part of it that the rubber band lets through. The expected value has
// the sign of the pull and stays below viewSize in size.
struct RubberCase {
    // Becomes part of the test name, so it may hold just letters, digits and underscores and must
    // differ from the other cases.
    std::string name;
    float overStretching;
    float viewSize;
    float expected;
};

class RubberDeltaTest : public ::testing::TestWithParam<RubberCase> {};

TEST_P(RubberDeltaTest, GrowsWithThePullAndNeverReachesTheViewSize) {
    const RubberCase& c = GetParam();
    EXPECT_NEAR(HouseScroller::RubberDelta(c.overStretching, c.viewSize), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, RubberDeltaTest,
    ::testing::Values(RubberCase{"Zero", 0.0f, 0.1f, 0.0f},
                      // 1 - 1 / (0.1 * 0.55 / 0.1 + 1) = 0.354839 of the view
                      RubberCase{"OneViewUp", 0.1f, 0.1f, 0.0354839f},
                      RubberCase{"OneViewDown", -0.1f, 0.1f, -0.0354839f},
                      RubberCase{"FarPastTheEndWhileDragging", 100.0f, 0.1f, 0.0998185f},
                      RubberCase{"FarPastTheEndWhileGliding", -100.0f, 0.7f, -0.6912f},
                      RubberCase{"OneUnitWhileGliding", 1.0f, 0.7f, 0.3080f}),
    [](const ::testing::TestParamInfo<RubberCase>& c) { return c.param.name; });

class HouseScrollerTest : public house_test::HouseWorld {
  protected:
    // The order matters at the end: SetOn stops scrolling, so AllowScroll must follow it or the
    // finger would move nothing.
    void SetUp() override {
        engine::Object* cam = world.CreateObject("Main Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        cam->transform().SetPosition({0.0f, 5.0f, -11.0f});
        cam->transform().LookAt({0.0f, 1.5f, 0.0f});
        camera = cam->AddComponent<engine::Camera>();
        Start();
        house->SetOn();
        house->AllowScroll(true);
        world.Frame();
    }

    HouseScroller& Scroller() { return *house->scroller; }
    float X() const { return house->transform().position().x; }
    // The screen point over the house's plane at world x.
    Vector2 ScreenAt(float x) const {
        // The camera looks straight down the middle, so points with this height and depth are
        // equally far along its view and equal steps in x are equal steps on the screen. The depth
        // of the projected point is dropped.
        const Vector3 p = camera->WorldToScreenPoint({x, 1.0f, 0.0f});
        return {p.x, p.y};
    }
    // A finger down and held still long enough for any speed to die out.
    int PressStill() {
        // The hold lasts 90 frames, or 1.5 s, and the 92 frames stepped cover it. The finger is
        // still down on return, so the caller has to end the drag with the id it gets.
        const int finger = Input::InjectDragStart(ScreenAt(0.0f));
        Input::InjectHold(finger, 90);
        world.Frames(92);
        return finger;
    }
    // Moves the finger by `dx` world units over `frames` frames.
    void Move(int finger, float from, float dx, int frames) {
        // Counting from 1 makes the last step land exactly on from + dx: a move of -3 in 6 frames
        // goes to -0.5, -1.0 and so on to -3.0. `from` must be where the finger is, or the first
        // step jumps.
        for (int i = 1; i <= frames; ++i) {
            Input::InjectDragMove(
                finger, ScreenAt(from + dx * static_cast<float>(i) / static_cast<float>(frames)));
            world.Frame();
        }
    }
    // The default limit is ten seconds of frames. False means that the house was still moving or
    // held by then, so callers assert the result.
    bool RunUntilIdle(int frames = 600) {
        return world.RunUntil([&] { return Scroller().State() == State::None; }, frames);
    }

    engine::Camera* camera = nullptr;
};

// Later rooms are reached by moving the house to the left, so the last room gives the minimum and
// the first room, centred at x = 0, gives the maximum.
TEST_F(HouseScrollerTest, TheRangeRunsFromTheLastRoomToTheFirst) {
    EXPECT_FLOAT_EQ(Scroller().Range().max, 0.0f);
    EXPECT_FLOAT_EQ(Scroller().Range().min, house->GetXToCenterRoom(*house->Rooms().back()));
}

TEST_F(HouseScrollerTest, ADragFarPastTheEndIsHeldBackThenGlidesHomeAndSnaps) {
    const int finger = Input::InjectDragStart(ScreenAt(0.0f));
    world.Frames(2);
    // The first room is the end: pushing right pulls the house past it.
    float target = 0.0f;
    // Each step moves the finger one unit. Without the band the house would follow by that unit,
    // so it has to end short of the target, but by no more than the 0.1 view used while dragging.
    // The extra 0.001 absorbs rounding in the screen conversion.
    for (int i = 1; i <= 10; ++i) {
        const float before = X();
        Input::InjectDragMove(finger, ScreenAt(static_cast<float>(i)));
        world.Frame();
        target = before + 1.0f;
        EXPECT_GE(X(), target - 0.1f - 1e-3f) << "move " << i;
        EXPECT_LT(X(), target) << "move " << i;
    }
    EXPECT_EQ(Scroller().State(), State::Finger);
    Input::InjectDragEnd(finger);
    world.Frames(2);
    EXPECT_EQ(Scroller().State(), State::Inertia);
    // Gliding on, the band pulls the house back by less than 0.7 a frame.
    while (Scroller().State() == State::Inertia) {
        // Where the glide would take the house with no band, worked out before the frame is
        // stepped. The comparison is skipped for the frame that leaves the glide, since snapping
        // moves the house by another rule.
        const float expected = X() + engine::Time::deltaTime() * Scroller().Velocity();
        world.Frame();
        if (Scroller().State() == State::Inertia) {
            EXPECT_LE(std::abs(X() - expected), 0.7f);
        }
    }
    ASSERT_TRUE(RunUntilIdle());
    // An exact comparison: the snap must finish by landing on the position of the room, not merely
    // near it.
    EXPECT_EQ(X(), 0.0f) << "settled exactly on the first room";
    EXPECT_TRUE(Overlay().RoomActionsShown());
    EXPECT_EQ(Overlay().roomUpgrade->CurrentRoom(), RoomAt(0).Id());
}

TEST_F(HouseScrollerTest, ASwipeLeftSettlesOnALaterRoom) {
    Input::InjectDrag(ScreenAt(2.0f), ScreenAt(-2.0f), 6);
    world.Frames(8);
    ASSERT_TRUE(RunUntilIdle());
    // The finger covers 4 units, but the middle between the first two rooms is at -6. Passing it
    // proves that the glide carried the house on after the release.
    EXPECT_LT(X(), -6.0f);
    EXPECT_FLOAT_EQ(X(), house->GetXToCenterRoom(*house->FindRoomClosestToCenter()));
}

TEST_F(HouseScrollerTest, TheBadgesFollowTheirRoomsAsTheHouseScrolls) {
    RoomUi* badge = nullptr;
    ASSERT_TRUE(Overlay().TryGetRoomUi(RoomAt(1).Id(), badge));
    const Vector3 before = badge->transform().position();
    const int finger = Input::InjectDragStart(ScreenAt(0.0f));
    world.Frame();
    Move(finger, 0.0f, -3.0f, 6);
    const Vector3 after = badge->transform().position();
    EXPECT_NE(after, before);
    // Worked out from where the room is after the drag, so a badge that was placed once and then
    // left alone would fail. Just x and y are compared, as depth does not matter on the interface.
    const Vector3 expected = Overlay().WorldMainCamToWolrdUICam(RoomAt(1).UICenter());
    EXPECT_NEAR(after.x, expected.x, 1e-3f);
    EXPECT_NEAR(after.y, expected.y, 1e-3f);
    Input::InjectDragEnd(finger);
}

TEST_F(HouseScrollerTest, AReleaseWithoutSpeedStartsSnappingInThatFrame) {
    const int finger = Input::InjectDragStart(ScreenAt(0.0f));
    world.Frame();
    Move(finger, 0.0f, -4.0f, 60);  // slow, but faster than the threshold
    Input::InjectHold(finger, 90);  // held still: the speed dies out
    world.Frames(90);
    // Sets up the case: with more speed than this the release would start a glide, and the test
    // would say nothing about snapping at once.
    ASSERT_LT(std::abs(Scroller().Velocity()), Scroller().snapVelocityThreshold);
    Input::InjectDragEnd(finger);
    world.Frame();  // the lift is seen
    world.Frame();
    EXPECT_NE(Scroller().State(), State::Inertia) << "no frame of gliding";
    // The house stands near -4, which is 4 units from the first room and 8 from the second at -12.
    EXPECT_EQ(Scroller().snapToRoom.Get(), &RoomAt(0));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(HouseScrollerTest, AReleaseWithinATenthOfARoomEndsCentredInThatFrame) {
    const int finger = Input::InjectDragStart(ScreenAt(0.0f));
    world.Frame();
    Move(finger, 0.0f, -0.05f, 30);
    Input::InjectHold(finger, 90);
    world.Frames(90);
    // Shows that the house did leave the centre. Otherwise the final position of zero would also
    // hold for a drag that had no effect.
    ASSERT_NE(X(), 0.0f);
    Input::InjectDragEnd(finger);
    world.Frames(2);
    // The offset is so small that the snap is over in the frame in which it starts, and no Snap
    // state is left to be seen.
    EXPECT_EQ(Scroller().State(), State::None);
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(HouseScrollerTest, OnATieTheEarlierRoomWins) {
    // The house starts half way between the first two rooms.
    house->transform().SetPosition({-6.0f, 0.0f, 0.0f});
    // Holding without moving leaves the house at -6, 6 units from the room at 0 and 6 from the one
    // at -12, and lets no speed decide between them.
    const int finger = PressStill();
    Input::InjectDragEnd(finger);
    world.Frames(2);
    EXPECT_EQ(Scroller().snapToRoom.Get(), &RoomAt(0));
}

TEST_F(HouseScrollerTest, NotAllowedMovesNothingAndKeepsTheSpeed) {
    const int finger = Input::InjectDragStart(ScreenAt(0.0f));
    world.Frame();
    Move(finger, 0.0f, -3.0f, 6);
    const float speed = Scroller().Velocity();
    ASSERT_NE(speed, 0.0f);
    house->AllowScroll(false);
    const float at = X();
    // The finger goes on moving and then lifts while scrolling is off. Neither may reach the
    // house, and the speed must stay as it was instead of dying out.
    Move(finger, -3.0f, -3.0f, 6);
    Input::InjectDragEnd(finger);
    world.Frames(30);
    EXPECT_EQ(X(), at);
    EXPECT_EQ(Scroller().Velocity(), speed);
    EXPECT_EQ(Scroller().State(), State::NotAllowed);
}

// The parameter is the state in which the moving house is caught by a new finger.
class FingerDownWhileMovingTest : public HouseScrollerTest,
                                  public ::testing::WithParamInterface<State> {};

TEST_P(FingerDownWhileMovingTest, AFingerDownTakesOverWithNoSpeed) {
    // Six units in four frames is fast enough to glide first and snap later, so the same swipe
    // leads to both states under test.
    Input::InjectDrag(ScreenAt(3.0f), ScreenAt(-3.0f), 4);
    world.Frames(6);
    // Stops at the first frame in the wanted state, which leaves the house still moving when the
    // next finger comes down.
    ASSERT_TRUE(world.RunUntil([&] { return Scroller().State() == GetParam(); }, 600));
    const int finger = Input::InjectDragStart(ScreenAt(0.0f));
    world.Frame();
    EXPECT_EQ(Scroller().State(), State::Finger);
    // Speed left from the glide would otherwise carry into the new drag and throw the house on
    // when the finger lifts.
    EXPECT_EQ(Scroller().Velocity(), 0.0f);
    EXPECT_FALSE(Overlay().RoomActionsShown());
    Input::InjectDragEnd(finger);
}

INSTANTIATE_TEST_SUITE_P(States, FingerDownWhileMovingTest,
                         ::testing::Values(State::Inertia, State::Snap),
                         [](const ::testing::TestParamInfo<State>& c) {
                             // Any state other than Inertia is named Snap here. A third state in
                             // the list needs its own branch, since test names must be unique.
                             return c.param == State::Inertia ? "Inertia" : "Snap";
                         });

TEST_F(HouseScrollerTest, AFrameWithoutGameTimeMovesTheHouseButKeepsTheSpeed) {
    const int finger = Input::InjectDragStart(ScreenAt(0.0f));
    world.Frame();
    Move(finger, 0.0f, -2.0f, 6);
    const float speed = Scroller().Velocity();
    // With the time scale at zero a frame has no game time, and a speed worked out as distance
    // over time would divide by zero. The house must follow the finger while the old speed is
    // kept.
    world.time().timeScale = 0.0f;
    const float at = X();
    Move(finger, -2.0f, -1.0f, 1);
    EXPECT_NEAR(X(), at - 1.0f, 1e-3f);
    EXPECT_EQ(Scroller().Velocity(), speed);
    EXPECT_TRUE(std::isfinite(Scroller().Velocity()));
    world.time().timeScale = 1.0f;
    Input::InjectDragEnd(finger);
}

TEST_F(HouseScrollerTest, ATapOnTheUpgradeButtonLeavesTheHouseAndItsActionsAlone) {
    // The first upgrade costs one gem, so this is just enough for the click to buy it.
    save->AddGems(1);
    house->ShowWallAndFloorShop();
    ASSERT_TRUE(Overlay().RoomActionsShown());
    const engine::Rect rect =
        Overlay().roomUpgrade->GetComponent<engine::RectTransform>()->ScreenRect();
    const Vector2 at = rect.Center();
    // Makes sure that the button is really under the finger. A tap beside it would reach the house
    // and hide the actions.
    ASSERT_TRUE(engine::ui::IsPointerOverUi(at));
    Input::InjectTap(at);
    world.Frame();
    EXPECT_TRUE(Overlay().RoomActionsShown()) << "the finger went down on the interface";
    // The tap is sent twice by separate ways: first as a finger that the scroller could see, then
    // as a click on the interface, which is the one that buys the upgrade.
    EXPECT_TRUE(engine::ui::TapAt(at));
    world.Frames(3);
    EXPECT_EQ(save->GetRoomUpgrade(RoomAt(0).Id()), 1);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(Scroller().State(), State::None);
}

}  // namespace
