/*
 * Drives the input system with scripted fingers and checks what it reports per frame, then how
 * those fingers select objects and pass filters. Injection only queues steps; each world frame
 * plays the next one, so tests script first, run frames and then read Input::Fingers(). The static
 * Input calls work on the world the test has created, which must therefore exist first. SelectTest
 * adds a camera and a part with a collider, so a tap can be aimed by projecting the part onto the
 * screen.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/FingerFilter.h"
#include "engine/input/FingerSelectable.h"
#include "engine/input/SelectByFinger.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::Finger;
using engine::Input;
using engine::Vector2;

// What one finger looked like in each frame.
struct Seen {
    bool down, up, set, tap;
    Vector2 screen, delta;
};

// Follows only the first listed finger, so it suits scripts with a single one. A frame without
// fingers is recorded with all flags false and the position (-1, -1), which keeps the index in the
// result equal to the frame number.
std::vector<Seen> Record(engine::World& world, int frames) {
    std::vector<Seen> out;
    for (int i = 0; i < frames; ++i) {
        world.Frame();
        const auto& fingers = Input::Fingers();
        if (fingers.empty()) {
            out.push_back({false, false, false, false, {-1, -1}, {0, 0}});
        } else {
            const Finger& f = fingers.front();
            out.push_back({f.Down(), f.Up(), f.set, f.tap, f.screenPosition, f.ScreenDelta()});
        }
    }
    return out;
}

// Frame 0 is the press and frame 1 the release. The tap flag can come only with the release, since
// only then are the duration and the distance known.
TEST(Input, AnInjectedTapIsDownForOneFrameThenUpAsATapThenGone) {
    engine::World world;
    Input::InjectTap({100, 200});
    const std::vector<Seen> seen = Record(world, 3);
    EXPECT_TRUE(seen[0].down);
    EXPECT_TRUE(seen[0].set);
    EXPECT_FALSE(seen[0].tap);
    EXPECT_EQ(seen[0].screen, Vector2(100, 200));
    EXPECT_TRUE(seen[1].up) << "the release frame still lists the finger";
    EXPECT_TRUE(seen[1].tap);
    EXPECT_FALSE(seen[2].set || seen[2].up) << "gone the frame after";
    EXPECT_TRUE(Input::Fingers().empty());
    EXPECT_EQ(Input::FirstTap(), nullptr);
}

// Each queued step takes a frame of its own, so the deltas are the differences between
// neighbouring points: 130 - 100 = 30, then (190 - 130, 120 - 100) = (60, 20). The release stays
// at the last point and has a delta of zero.
TEST(Input, AScriptedDragPlaysOneStepPerFrameWithItsDeltas) {
    engine::World world;
    const int id = Input::InjectDragStart({100, 100});
    Input::InjectDragMove(id, {130, 100});
    Input::InjectDragMove(id, {190, 120});
    Input::InjectDragEnd(id);
    // The steps are pending until frames consume them, although the script is already complete
    // with its end.
    EXPECT_TRUE(Input::HasPendingInjections());
    const std::vector<Seen> seen = Record(world, 4);
    EXPECT_TRUE(seen[0].down);
    EXPECT_EQ(seen[0].delta, Vector2(0, 0));
    EXPECT_EQ(seen[1].delta, Vector2(30, 0));
    EXPECT_EQ(seen[2].delta, Vector2(60, 20));
    EXPECT_TRUE(seen[3].up);
    EXPECT_FALSE(seen[3].tap) << "a drag of 90 pixels is no tap";
    EXPECT_EQ(seen[3].delta, Vector2(0, 0));
    EXPECT_FALSE(Input::HasPendingInjections());
}

// Each row scripts a press, some held frames, one move and a release. The wobble of (30, 30) is
// about 42 pixels long and stays under 50, while 60 pixels does not. At 400 dpi the same 60 pixels
// count as 60 * 200 / 400 = 30 and are a tap again.
TEST(Input, TapsAreShortAndBarelyMoving) {
    struct Case {
        const char* name;
        int holdFrames;
        Vector2 releaseAt;
        float screenDpi;
        bool tap;
    };
    // Thresholds: 0.2 s, 50 scaled pixels at 200 dpi.
    const Case cases[] = {
        {"quick and still", 0, {0, 0}, 0.0f, true},
        {"small wobble", 5, {30, 30}, 0.0f, true},
        {"held too long", 20, {0, 0}, 0.0f, false},
        {"moved too far", 2, {60, 0}, 0.0f, false},
        {"far in pixels, near in scaled pixels", 2, {60, 0}, 400.0f, true},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps fingers, settings and elapsed time from reaching the next
        // one.
        engine::World world;
        Input::System()->settings.screenDpi = c.screenDpi;
        const int id = Input::InjectDragStart({500, 500});
        Input::InjectHold(id, c.holdFrames);
        Input::InjectDragMove(id, Vector2(500, 500) + c.releaseAt);
        Input::InjectDragEnd(id);
        bool tapped = false;
        // The press, the holds, the move and the release take holdFrames + 3 frames; the fourth
        // extra one is spare. The flag is gathered over all of them because it is set only in the
        // release frame.
        for (int i = 0; i < c.holdFrames + 4; ++i) {
            world.Frame();
            for (const Finger& f : Input::Fingers())
                tapped = tapped || f.tap;
        }
        EXPECT_EQ(tapped, c.tap) << c.name;
    }
}

TEST(Input, ScaledDeltasFollowTheScreenDensity) {
    engine::World world;
    Input::System()->settings.screenDpi = 400.0f;  // twice the reference
    // The factor is the reference density divided by the screen's: 200 / 400 = 0.5. A move of (40,
    // -20) pixels is then (20, -10) scaled.
    EXPECT_FLOAT_EQ(Input::ScalingFactor(), 0.5f);
    const int id = Input::InjectDragStart({0, 0});
    Input::InjectDragMove(id, {40, -20});
    world.Frames(2);
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].ScaledDelta(), Vector2(20, -10));
    // With a single move the swipe since the press equals the last step, so both deltas agree.
    EXPECT_EQ(Input::Fingers()[0].SwipeScaledDelta(), Vector2(20, -10));
}

// The id 42 was never handed out, and the second id has its end already queued. That move is
// refused although no frame has run yet, so the check follows the script as queued and not the
// fingers currently down.
TEST(Input, MovesForAFingerThatIsNotDownAreRefusedWithAWarning) {
    engine::World world;
    // The capture has to exist before the refused calls, or their warnings would not be counted.
    engine::LogCapture log;
    Input::InjectDragMove(42, {1, 1});
    const int id = Input::InjectDragStart({0, 0});
    Input::InjectDragEnd(id);
    Input::InjectDragMove(id, {5, 5});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a scripted finger"), 2);
    world.Frames(3);
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST(Input, AFingerThatGoesDownOnTheUiIsMarkedAndFilteredOut) {
    engine::World world;
    // The hit test decides at the press: the finger at y 1900 is over the interface, the one at
    // 500 is not.
    Input::System()->SetUiHitTest([](const Vector2& p) { return p.y > 1800; });
    Input::InjectDragStart({500, 1900});
    Input::InjectDragStart({500, 500});
    world.Frame();
    ASSERT_EQ(Input::Fingers().size(), 2u);
    EXPECT_TRUE(Input::Fingers()[0].startedOverGui);
    EXPECT_FALSE(Input::Fingers()[1].startedOverGui);
    // A filter with default settings already leaves out fingers that started on the interface.
    engine::FingerFilter filter;
    const auto accepted = filter.GetFingers();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0]->screenPosition, Vector2(500, 500));
}

// A main camera looking at a selectable box from 10 units away.
class SelectTest : public ::testing::Test {
  protected:
    // The screen size is fixed so that projected points and pixel offsets mean the same in every
    // run. The selectable sits on the part and the collider on a child, so selection has to climb
    // from the collider that was hit to its parent.
    SelectTest() {
        world.screen() = {1080, 1920};
        engine::Object* cam = world.CreateObject("Main Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        world.CreateObject("Level")->AddComponent<engine::SelectByFinger>();

        part = world.CreateObject("Part");
        part->transform().SetPosition({1.5f, -2.0f, 0.0f});
        part->transform().SetRotation(engine::Euler(0, 30, 0));
        selectable = part->AddComponent<engine::FingerSelectable>();
        engine::Object* touch = world.CreateObject("Part_touch", part);
        touch->transform().SetLocalPosition({0, 0, 0});
        touch->AddComponent<engine::BoxCollider>();
        selectable->onSelected.AddListener(engine::Handler<>([this] { ++selected; }));
        selectable->onDeselected.AddListener(engine::Handler<>([this] {
            ++deselected;
            // The handler reads the live finger list, so the tap flag must already be set when the
            // deselect is raised. Code that tells a tap from a drag in this handler depends on
            // that order.
            for (const Finger& f : Input::Fingers())
                tapSeenOnDeselect = tapSeenOnDeselect || f.tap;
        }));
    }
    Vector2 ScreenOfPart() const {
        const engine::Vector3 s = camera->WorldToScreenPoint(part->transform().position());
        return {s.x, s.y};
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::Object* part = nullptr;
    engine::FingerSelectable* selectable = nullptr;
    int selected = 0;
    int deselected = 0;
    bool tapSeenOnDeselect = false;
};

// Selection begins with the press, before it is known whether it will be a tap, and ends with the
// release one frame later.
TEST_F(SelectTest, ATapAtTheProjectionOfAColliderSelectsItsObject) {
    Input::InjectTap(ScreenOfPart());
    world.Frame();
    EXPECT_TRUE(selectable->IsSelected());
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(deselected, 0);
    world.Frame();
    EXPECT_FALSE(selectable->IsSelected());
    EXPECT_EQ(deselected, 1);
    EXPECT_TRUE(tapSeenOnDeselect) << "the release frame's tap is visible to the handler";
    ASSERT_NE(Input::FirstTap(), nullptr);
    EXPECT_EQ(Input::FirstTap()->screenPosition, ScreenOfPart());
}

TEST_F(SelectTest, ATapBesideTheColliderSelectsNothing) {
    Input::InjectTap(ScreenOfPart() + Vector2(200, 0));
    world.Frames(2);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(deselected, 0);
}

// The 300 pixel drag is far past the tap limit, so the deselect comes without a tap. Only the
// totals are checked, not the frame in which the selection ends.
TEST_F(SelectTest, ADragOffThePartDeselectsWithoutATap) {
    const Vector2 at = ScreenOfPart();
    Input::InjectDrag(at, at + Vector2(300, 0), 5);
    world.Frames(8);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(deselected, 1);
    EXPECT_FALSE(tapSeenOnDeselect);
}

TEST_F(SelectTest, ADisabledSelectableIsNotSelectedNorPassesTheTapToItsParent) {
    engine::Object* child = world.CreateObject("Child", part);
    // Local -z points to the camera's side, so the ray reaches the child's collider before the
    // part's.
    child->transform().SetLocalPosition({0, 0, -1});
    auto* childSelectable = child->AddComponent<engine::FingerSelectable>();
    engine::Object* childTouch = world.CreateObject("Child_touch", child);
    childTouch->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    // Only the component is disabled; the collider stays and still takes the hit. The search
    // upward must stop at the disabled selectable, or a tap on the child would select the part
    // behind it.
    childSelectable->SetEnabled(false);

    const engine::Vector3 s = camera->WorldToScreenPoint(child->transform().position());
    Input::InjectTap({s.x, s.y});
    world.Frames(2);
    EXPECT_FALSE(childSelectable->IsSelected());
    EXPECT_EQ(selected, 0) << "the parent's selectable must not take the child's tap";
}

// The release is played while the component is disabled, so the selection must be dropped by the
// disabling itself. After enabling again, neither the old selection nor a late deselect may
// appear.
TEST_F(SelectTest, DisablingASelectedPartDropsTheSelectionWithoutADeselect) {
    const int id = Input::InjectDragStart(ScreenOfPart());
    // The press has to be played first, or there would be no selection to drop.
    world.Frame();
    ASSERT_TRUE(selectable->IsSelected());
    selectable->SetEnabled(false);
    Input::InjectDragEnd(id);
    world.Frame();
    selectable->SetEnabled(true);
    world.Frames(2);
    EXPECT_FALSE(selectable->IsSelected());
    EXPECT_EQ(deselected, 0);
}

TEST_F(SelectTest, ATapOnAButtonOverThePartStaysWithTheInterface) {
    engine::test::UiTestScene ui(world, engine::test::CanvasKind::Screen);
    const Vector2 at = ScreenOfPart();
    // The tap point is converted to canvas units so that the 200 by 200 button lies over the part
    // on screen.
    ui.AddBox("Button", nullptr, {200, 200}, ui.canvas->ScreenToCanvasPoint(at))
        ->gameObject()
        .AddComponent<engine::Button>();
    Input::InjectTap(at);
    world.Frame();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    // The ray through this point would hit the part's collider, so the mark set at the press is
    // what keeps the tap from selecting it.
    EXPECT_TRUE(Input::Fingers()[0].startedOverGui);
    world.Frame();
    EXPECT_EQ(selected, 0);
}

// The first finger goes down in an empty corner and the second on the part. Both are down in the
// same frame, yet only the one that selected the required object gets through.
TEST_F(SelectTest, AFilterWithARequiredSelectableTakesOnlyItsFingers) {
    engine::FingerFilter filter;
    // Fills the requirement from the object's own selectable, so the caller passes the part and
    // not the component.
    filter.UpdateRequiredSelectable(*part);
    ASSERT_EQ(filter.requiredSelectable.Get(), selectable);
    Input::InjectDragStart({10, 10});
    Input::InjectDragStart(ScreenOfPart());
    // The frame plays both presses and the selection that follows from them; before it the filter
    // would have no finger to match.
    world.Frame();
    const auto fingers = filter.GetFingers();
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_EQ(fingers[0]->screenPosition, ScreenOfPart());
}

}  // namespace
