/*
 * Plays scripted fingers into the input system, steps a world frame by frame and checks what three
 * drag components make of the movement. Events are queued up front and the frames take them one by
 * one, a down or a move per frame, so a turn can be tied to one point of the script. The
 * quaternion drag takes its tuning from a Main object that must exist first; the other two are
 * given their sensitivity directly. Input is one shared system, so each test writes the settings
 * it relies on before it adds the drag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "gameplay/input/FingoDragMoveOrbitalCamera.h"
#include "gameplay/input/FingoDragQuaternion.h"
#include "gameplay/input/FingoDragRotate.h"
#include "gameplay/startup/Main.h"

namespace {

using engine::Input;
using engine::Vector2;

// Degrees of this frame's turn about the up axis; positive turns forward
// towards the right.
float TurnDegrees(const FingoDragQuaternion& drag) {
    // Turning the forward vector and measuring the signed angle keeps the direction of the turn,
    // which the bare angle of a quaternion would lose.
    const engine::Vector3 f = engine::Rotate(drag.Value(), engine::kVector3Forward);
    return engine::SignedAngle(engine::kVector3Forward, f, engine::kVector3Up);
}

// A Level object with the drag, its tuning read from a Main whose own start-up
// is kept out of the way (its object is switched off once the drag exists).
FingoDragQuaternion* MakeDrag(engine::World& world, bool inEditor = false) {
    // The switch and the numbers have to be in place before the drag is added: the tuning test
    // reads the sensitivity without running a frame in between.
    Input::System()->settings.runsInEditor = inEditor;
    engine::Object* mainObject = world.CreateObject("Main");
    Main* main = mainObject->AddComponent<Main>();
    main->variables = std::make_shared<Variables>();
    main->variables->gameplay.editorRotateSensitivity = 1.5f;
    main->variables->gameplay.deviceRotateSensitivity = 0.5f;
    main->variables->gameplay.deadZone = 10.0f;
    auto* drag = world.CreateObject("Level")->AddComponent<FingoDragQuaternion>();
    mainObject->SetActive(false);
    return drag;
}

// Plays a scripted finger through the points (down at the first, lifted after
// the last) and returns the turn of every frame it is down.
std::vector<float> Play(engine::World& world, const FingoDragQuaternion& drag,
                        const std::vector<Vector2>& points) {
    // The whole script is queued before the first frame, then one frame is run per point. The
    // first frame only puts the finger down, so a script's first turn is 0.
    const int id = Input::InjectDragStart(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        Input::InjectDragMove(id, points[i]);
    Input::InjectDragEnd(id);
    std::vector<float> turns;
    for (std::size_t i = 0; i < points.size(); ++i) {
        world.Frame();
        turns.push_back(TurnDegrees(drag));
    }
    return turns;
}

class FingoDragQuaternionTest : public ::testing::Test {
  protected:
    // The leading :: is needed, since inside the fixture the plain name means this method and
    // hides the function of the namespace.
    FingoDragQuaternion* MakeDrag(bool inEditor = false) { return ::MakeDrag(world, inEditor); }
    std::vector<float> Play(const FingoDragQuaternion& drag, const std::vector<Vector2>& points) {
        return ::Play(world, drag, points);
    }

    engine::World world;
};

TEST(FingoDragQuaternionTuning, TheEditorAndTheDeviceUseTheirOwnSensitivity) {
    for (const bool inEditor : {false, true}) {
        engine::World world;
        const FingoDragQuaternion* drag = MakeDrag(world, inEditor);
        EXPECT_FLOAT_EQ(drag->sensitivity, inEditor ? 1.5f : 0.5f) << inEditor;
        EXPECT_FLOAT_EQ(drag->deadZone, 10.0f);
        EXPECT_EQ(drag->Value(), engine::kQuaternionIdentity);
    }
}

TEST_F(FingoDragQuaternionTest, TheDeadZoneKeepsTapsFromTurningTheBox) {
    struct Case {
        const char* name;
        float screenDpi;
        std::vector<Vector2> points;
        std::vector<float> turns;  // degrees per frame, sensitivity 0.5
    };
    const Vector2 p{540, 900};
    // The wobbling tap stays 5, 6.4 and 9.2 pixels from its start, below the zone of 10; (6, 8) is
    // exactly 10 away and still counts as inside. Going from 8 to 14 pixels leaves the zone and
    // turns by that frame's 6 * 0.5 = 3 degrees, not by 14 * 0.5 = 7. At 800 dpi the pixels are
    // divided by 4, so 60 become 15 and turn 7.5 degrees.
    const std::vector<Case> cases = {
        {"a wobbling tap",
         0.0f,
         {p, p + Vector2(4, 3), p + Vector2(-5, 4), p + Vector2(6, -7)},
         {0, 0, 0, 0}},
        {"exactly at the dead zone", 0.0f, {p, p + Vector2(6, 8)}, {0, 0}},
        {"leaving the dead zone turns by that frame's movement",
         0.0f,
         {p, p + Vector2(8, 0), p + Vector2(14, 0), p + Vector2(20, 0)},
         {0, 0, -3, -3}},
        {"a dense screen: 30 pixels are 7.5 scaled pixels",
         800.0f,
         {p, p + Vector2(30, 0)},
         {0, 0}},
        {"a dense screen past the zone", 800.0f, {p, p + Vector2(60, 0)}, {0, -7.5f}},
        {"a drag to the left turns right", 0.0f, {p, p + Vector2(-30, 0)}, {0, 15}},
    };
    for (const Case& c : cases) {
        engine::World fresh;
        Input::System()->settings.screenDpi = c.screenDpi;
        const FingoDragQuaternion* drag = ::MakeDrag(fresh);
        const std::vector<float> turns = ::Play(fresh, *drag, c.points);
        ASSERT_EQ(turns.size(), c.turns.size()) << c.name;
        for (std::size_t i = 0; i < turns.size(); ++i) {
            EXPECT_NEAR(turns[i], c.turns[i], 1e-3f) << c.name << ", frame " << i;
        }
    }
}

TEST_F(FingoDragQuaternionTest, MovingBackTowardsTheStartStillTurns) {
    FingoDragQuaternion* drag = MakeDrag();
    const Vector2 p{300, 800};
    // The steps are +40, -10, -10 and -15 pixels, at 0.5 degrees each. The last point is only 5
    // pixels from the start, yet it turns: once left, the dead zone stays left until the finger
    // lifts.
    const std::vector<float> turns = Play(
        *drag, {p, p + Vector2(40, 0), p + Vector2(30, 0), p + Vector2(20, 0), p + Vector2(5, 0)});
    EXPECT_NEAR(turns[1], -20.0f, 1e-3f);
    EXPECT_NEAR(turns[2], 5.0f, 1e-3f) << "back within the dead zone's reach, still turning";
    EXPECT_NEAR(turns[3], 5.0f, 1e-3f);
    EXPECT_NEAR(turns[4], 7.5f, 1e-3f);
    EXPECT_TRUE(drag->outOfDeadZone);
}

TEST_F(FingoDragQuaternionTest, ALiftedFingerGivesNoTurnInTheNextFrame) {
    FingoDragQuaternion* drag = MakeDrag();
    const Vector2 p{300, 800};
    const int id = Input::InjectDragStart(p);
    Input::InjectDragMove(id, p + Vector2(50, 0));
    // One frame for the down and one for the move: 50 * 0.5 = 25 degrees, negative because the
    // finger went right.
    world.Frames(2);
    ASSERT_NEAR(TurnDegrees(*drag), -25.0f, 1e-3f);
    Input::InjectDragEnd(id);
    world.Frame();
    EXPECT_EQ(drag->Value(), engine::kQuaternionIdentity);
    world.Frame();
    EXPECT_EQ(drag->Value(), engine::kQuaternionIdentity);
    EXPECT_FALSE(drag->outOfDeadZone) << "the next drag starts inside the dead zone again";
}

TEST_F(FingoDragQuaternionTest, AFingerThatWentDownOnTheUiNeverTurns) {
    Input::System()->SetUiHitTest([](const Vector2& at) { return at.y < 100; });
    FingoDragQuaternion* drag = MakeDrag();
    // The third point lies outside the UI strip, which ends at y = 100, and still gives nothing:
    // where the finger went down decides for the whole drag.
    const std::vector<float> turns = Play(*drag, {{500, 50}, {600, 50}, {700, 300}});
    EXPECT_EQ(turns, (std::vector<float>{0, 0, 0}));
}

TEST_F(FingoDragQuaternionTest, SwitchingTheDragOffMidMoveLeavesNoTurnBehind) {
    FingoDragQuaternion* drag = MakeDrag();
    const int id = Input::InjectDragStart({100, 100});
    Input::InjectDragMove(id, {160, 100});
    world.Frames(2);
    ASSERT_NE(drag->Value(), engine::kQuaternionIdentity);
    drag->SetEnabled(false);
    // No frame runs between switching off and this check, so the reset has to happen in the
    // switching off itself.
    EXPECT_EQ(drag->Value(), engine::kQuaternionIdentity);
    Input::InjectDragMove(id, {220, 100});
    world.Frame();
    EXPECT_EQ(drag->Value(), engine::kQuaternionIdentity) << "a disabled drag does not update";
}

TEST(FingoDragMoveOrbitalCamera, ValueIsTheHorizontalScreenMovementTimesSensitivity) {
    engine::World world;
    Input::System()->settings.screenDpi = 400.0f;  // screen pixels, not scaled ones
    auto* orbit = world.CreateObject("PuzzleCam")->AddComponent<FingoDragMoveOrbitalCamera>();
    orbit->sensitivity = 2.0f;
    const int id = Input::InjectDragStart({100, 100});
    Input::InjectDragMove(id, {90, 130});
    world.Frames(2);
    // Ten pixels to the left times 2 is -20; the 30 pixels of vertical movement don't count. The
    // next frame has no movement and reads 0, so the value belongs to one frame and is not summed
    // up.
    EXPECT_FLOAT_EQ(orbit->Value(), -20.0f);
    world.Frame();
    EXPECT_FLOAT_EQ(orbit->Value(), 0.0f);
}

TEST(FingoDragRotate, TurnsItsObjectByTheHorizontalMovement) {
    engine::World world;
    engine::Object* o = world.CreateObject("Turntable");
    o->transform().SetRotation(engine::Euler(0, 10, 0));
    auto* rotate = o->AddComponent<FingoDragRotate>();
    rotate->SetSensitivity(0.5f);
    const int id = Input::InjectDragStart({100, 100});
    Input::InjectDragMove(id, {140, 300});
    Input::InjectDragEnd(id);
    world.Frames(4);
    // The 40 pixels across add 40 * 0.5 = 20 degrees to the starting 10. The 200 pixels of
    // vertical movement change neither the angle nor the position.
    EXPECT_NEAR(engine::ToEuler(o->transform().rotation()).y, 30.0f, 1e-3f);
    EXPECT_NEAR(engine::Distance(o->transform().localPosition(), engine::Vector3(0, 0, 0)), 0.0f,
                1e-6f);
}

}  // namespace
