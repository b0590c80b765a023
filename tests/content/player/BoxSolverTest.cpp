// The built-in player's box solver beyond what solving every authored box
// shows: what it reads of a tap without the shared values, when a box counts
// as at rest while other things keep moving, what a solve reports, and the
// foam taps that open a solved box (and when it refuses or gives up).

#include "content/player/BoxSolver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/ImpulseSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "gameplay/box/BoxFixtures.h"
#include "gameplay/box/BoxTestSupport.h"

namespace {

using box_test::BoxScene;

// The box starts as null and each test spawns the one it needs. S() dereferences it, so it may
// only be called after the spawn.
class BoxSolverTest : public ::testing::Test {
  protected:
    BoxSide* S(const std::string& name) { return scene.Side(*box, name); }

    BoxScene scene;
    Box* box = nullptr;
};

// A tap can be a move without being a fold: a held flap takes the tap and refuses it, while the
// foam of a closed box gives neither.
struct TapCase {
    const char* what;
    // A function instead of the JSON itself, so the box is described when its test runs and not
    // when the table is set up.
    nlohmann::json (*box)();
    const char* tapped;  // a flap, or empty for the foam
    bool moved;
    bool folded;
};

nlohmann::json Wings() {
    return box_test::WingsBox();
}
nlohmann::json Classic() {
    return box_test::ClassicBox();
}
nlohmann::json Tray() {
    return box_test::TrayBox();
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BareTap : public BoxSolverTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BareTap, ReadsWhatTheSharedValuesWouldTell) {
    const TapCase& c = GetParam();
    // The shared fold and move values are left out of the constructor call, so the solver has to
    // work out the outcome of a tap by itself.
    box = scene.Spawn(c.box());
    // A solver that hears nothing: it reads the flaps and the level's moves.
    content::BoxSolver bare(scene.world, box_test::SelectMask(), box_test::kRayLength);
    const auto point =
        *c.tapped != '\0' ? bare.VisiblePoint(*S(c.tapped)) : bare.VisiblePoint(*box->styro);
    ASSERT_TRUE(point.has_value()) << c.what;
    // The scene listens to the shared values on its own. The growth of its counters across the tap
    // is the truth the solver's reading is held against.
    const int folds = scene.foldEvents;
    const int moves = scene.moves;
    const content::TapResult tap = bare.Tap(*point);
    EXPECT_EQ(tap.moved, c.moved) << c.what;
    EXPECT_EQ(tap.folded, c.folded) << c.what;
    EXPECT_EQ(scene.moves > moves, c.moved) << c.what << ": what the move value told";
    EXPECT_EQ(scene.foldEvents > folds, c.folded) << c.what << ": what the fold value told";
    // Zero proves that the solver reached its answer without hearing a move.
    EXPECT_EQ(bare.MovesHeard(), 0);
    scene.Settle();
}

INSTANTIATE_TEST_SUITE_P(
    Table, BareTap,
    ::testing::Values(TapCase{"a flap that folds", Wings, "Wing_FL", true, true},
                      TapCase{"a held flap", Classic, "Left_Top", true, false},
                      TapCase{"the foam of a closed box", Tray, "", false, false}));

TEST_F(BoxSolverTest, ABoxRestsWhileEndlessAndUnrelatedTweensRun) {
    box = scene.Spawn(box_test::WingsBox());
    // The bob is a child of the box but loops forever (-1), and the panel's 30 second tween lies
    // outside the box. Waiting for either would keep the solver from ever resting or hold it up
    // for no reason.
    engine::Object* bob = scene.world.CreateObject("Bob", &box->gameObject());
    engine::TweenLocalMove(bob->transform(), {0.0f, 0.2f, 0.0f}, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::Object* panel = scene.world.CreateObject("Panel");
    engine::TweenScale(panel->transform(), 2.0f, 30.0f);
    scene.world.Frame();
    EXPECT_TRUE(scene.solver.IsAtRest()) << "a looping bob and a panel elsewhere never end";
    // A limit of one frame is enough when the box already rests.
    EXPECT_TRUE(scene.solver.Settle(1));

    BoxSide* wing = S("Wing_FL");
    ASSERT_TRUE(scene.TapSide(*wing).folded);
    EXPECT_FALSE(scene.solver.IsAtRest()) << "the flap still folds";
    EXPECT_TRUE(scene.solver.Settle());
    EXPECT_NEAR(wing->HingeAngle(), BoxSide::kFoldedAngle, 0.01f) << "rests once the fold ends";

    // An injected tap waits for a frame to play it, so the solver may not report rest while it is
    // pending.
    engine::Input::InjectTap({10.0f, 10.0f});
    EXPECT_FALSE(scene.solver.IsAtRest()) << "a tap still to play";
    EXPECT_TRUE(scene.solver.Settle(5));

    // This tween does end and runs on a flap of the box, so it counts. Its 2 seconds outlast the
    // 30 frames allowed, which gives false and a warning; the next call, with the default limit,
    // sees it through.
    engine::TweenScale(S("Front")->transform(), 1.1f, 2.0f);
    engine::LogCapture log;
    EXPECT_FALSE(scene.solver.Settle(30));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "did not come to rest in 30 frames"));
    EXPECT_TRUE(scene.solver.Settle());
}

TEST_F(BoxSolverTest, ABlendOfTheMainCameraIsNoRest) {
    box = scene.Spawn(box_test::TrayBox());
    const engine::Transform& eye = scene.camera->transform();
    // The virtual cameras copy the pose of the real camera, so blending between them does not
    // change its position or rotation. Rest therefore has to depend on the blend itself and not on
    // movement seen.
    const auto addCamera = [&](const char* name, int priority) {
        engine::Object* object = scene.world.CreateObject(name);
        object->transform().SetPositionAndRotation(eye.position(), eye.rotation());
        object->AddComponent<engine::VirtualCamera>()->priority = priority;
    };
    // With a single virtual camera and two frames to take it up, the brain has nothing to blend,
    // which gives a resting start.
    addCamera("StandardCam", 10);
    scene.camera->gameObject().AddComponent<engine::CameraBrain>();
    scene.world.Frames(2);
    ASSERT_TRUE(scene.solver.IsAtRest());

    // Priority 20 beats the 10 of the first camera, so the brain starts to blend over to this one.
    addCamera("PuzzleCam", 20);
    scene.world.Frame();
    EXPECT_FALSE(scene.solver.IsAtRest()) << "the picture still moves";
    EXPECT_TRUE(scene.solver.Settle());
    EXPECT_FALSE(scene.camera->GetComponent<engine::CameraBrain>()->IsBlending());
}

// A failed tap shakes the camera; a tap aimed while it shakes would miss the
// point the player saw.
TEST_F(BoxSolverTest, AShakingCameraIsNoRest) {
    box = scene.Spawn(box_test::TrayBox());
    scene.world.Frames(2);
    ASSERT_TRUE(scene.solver.IsAtRest());
    auto& impulses = scene.world.GetSystem<engine::ImpulseSystem>();
    // The impulse starts at the camera's own position, so distance does not weaken it.
    impulses.Emit(engine::ImpulseDefinition{}, scene.camera->transform().position(),
                  {0.0f, 0.1f, 0.0f});
    scene.world.Frame();
    EXPECT_FALSE(scene.solver.IsAtRest()) << "the shake still runs";
    EXPECT_TRUE(scene.solver.Settle());
    EXPECT_EQ(impulses.ActiveCount(), 0);
}

TEST_F(BoxSolverTest, ASolveCountsEveryTapAndItsOutcome) {
    box = scene.Spawn(box_test::ClassicBox());
    // The solver's own tap count is compared with the moves the scene heard, counted from here.
    const int moves = scene.moves;
    const content::SolveResult result = scene.solver.Solve(*box, true);
    ASSERT_TRUE(result.solved);
    EXPECT_TRUE(box->IsSolved());
    EXPECT_TRUE(result.settled);
    EXPECT_EQ(result.missed, 0);
    EXPECT_EQ(result.taps, scene.moves - moves) << "every tap on a flap is a move";
    // Taps that did not succeed must match the refusal sounds played: with 8 taps and 6 successes,
    // the three sounds together would have to be heard twice.
    EXPECT_GT(result.successes, 0);
    // Every tap that opened nothing was refused one way or another.
    EXPECT_EQ(result.taps - result.successes,
              scene.Plays("FoldFailHold") + scene.Plays("FoldFailFlip") + scene.Plays("StyroFail"));
    EXPECT_EQ(scene.solver.Solve(*box).taps, 0) << "a solved box takes no more taps";
}

TEST_F(BoxSolverTest, TheFoamOpensInThreeTapsOnceTheBoxIsSolved) {
    box = scene.Spawn(box_test::TrayBox());
    {
        // The capture lives only in this block, around the call that is refused.
        engine::LogCapture log;
        EXPECT_EQ(scene.solver.OpenFoam(*box), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "waits for the box to be solved"));
    }
    // A real tap on the foam of an unsolved box would have played this sound, so OpenFoam refused
    // before tapping.
    EXPECT_EQ(scene.Plays("StyroFail"), 0) << "no failed tap made";

    ASSERT_TRUE(scene.solver.Solve(*box).solved);
    // The solver's result and the box's own counter have to agree on three taps, and the foam
    // bursts once.
    EXPECT_EQ(scene.solver.OpenFoam(*box), 3);
    EXPECT_EQ(box->styroTapCount, 3);
    EXPECT_EQ(scene.Plays("StyroExplode"), 1);
    EXPECT_TRUE(scene.boxCompleted->Value());
    EXPECT_EQ(scene.solver.OpenFoam(*box), 0) << "an open box takes no more taps";
    // The box is completed as soon as the foam opens, but the state PartFree follows later, so it
    // gets up to 240 frames.
    EXPECT_TRUE(
        scene.world.RunUntil([&] { return scene.gameState->Value() == GameState::PartFree; }, 240));
}

TEST_F(BoxSolverTest, AFoamOutOfSightFromEverySideIsGivenUp) {
    box = scene.Spawn(box_test::TrayBox());
    // The box is solved first, because otherwise OpenFoam would refuse for that reason and never
    // look for the foam.
    ASSERT_TRUE(scene.solver.Solve(*box).solved);
    // The camera looks away: no turn of the box brings the foam into view.
    engine::Transform& eye = scene.camera->transform();
    // The target lies as far behind the camera as the box lies in front. With the camera at z = -5
    // and the box at 0, it looks at -10.
    eye.LookAt(eye.position() + (eye.position() - box->transform().position()));
    engine::LogCapture log;
    // Zero is also the answer for an unsolved or an already open box, so the warning is what tells
    // this case apart.
    EXPECT_EQ(scene.solver.OpenFoam(*box), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot be seen from any side"));
    EXPECT_EQ(box->styroTapCount, 0);
}

}  // namespace
