// Flaps: the outcomes of a tap (fold, hold, fold fail, fold onto a bottom,
// the rule switched off, already open), the search for the flap to fold, the
// automatic folds of parents, covering, and the gating of refusal motions.
// Every tap is a screen point through the level's finger selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BoxFixtures.h"
#include "BoxTestSupport.h"
#include "engine/log/Log.h"

namespace {

using box_test::BoxScene;

// Drives flaps and walls by taps and checks which side folds, what is refused and what moves
// instead. Each test builds a box, taps a side and reads the result at once, while tweens still
// run, or after Settle(), when the sides are at rest. The scene records sounds, haptics, moves and
// the names of folded sides in order, so a test can tell a direct fold from the automatic folds
// that follow it. Hinge angles are compared within this tolerance in degrees.
constexpr float kAngleTolerance = 0.01f;

// Counts exact matches, so "Front" does not also count "Front_Top".
int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Looks at the object of the rotate axis and not at the side's own object, since that axis is what
// gets switched off when a flap is covered.
bool Hidden(const BoxSide& side) {
    return !side.rotateAxis->gameObject().activeSelf();
}

class BoxSideFoldTest : public ::testing::Test {
  protected:
    // Needs a built box, because `box` is null until Build() has run and is dereferenced here
    // without a check.
    BoxSide* S(const std::string& name) { return scene.Side(*box, name); }

    // Only replaces the pointer. A test that builds a second box has to clean up the first one
    // itself, and the sides it looked up before then belong to the old box.
    void Build(const nlohmann::json& description) { box = scene.Spawn(description); }

    BoxScene scene;
    Box* box = nullptr;
};

// ---------------------------------------------------------------- the outcomes of one tap

struct OutcomeCase {
    const char* what;
    // A function and not a finished description, so that the JSON is made when the case runs and
    // the table stays cheap to set up.
    nlohmann::json (*box)();
    const char* tapped;
    // Goes into the scene's gameplay variables. When it is off, a pinned parent no longer stops a
    // flap.
    bool onlyValidFolds;
    bool opened;         // the tap's result
    const char* sound;   // played once
    // An empty string means that nothing may fold, and it selects the other branch of checks in
    // the test.
    const char* folded;  // the flap that started to fold, or empty
};

nlohmann::json Classic() {
    return box_test::ClassicBox();
}
nlohmann::json Wings() {
    return box_test::WingsBox();
}
nlohmann::json Tray() {
    return box_test::TrayBox();
}
// The small wrappers give all the boxes one signature without arguments, which the function
// pointer in the table needs. This one fixes the argument that the builder takes.
nlohmann::json Pinned() {
    return box_test::PinnedTabBox(false);
}

// Uses WithParamInterface because the fixture already derives from testing::Test. TestWithParam
// would bring in that base a second time and make it ambiguous.
class TapOutcome : public BoxSideFoldTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(TapOutcome, DecidesFoldRefusalOrFoldFail) {
    const OutcomeCase& c = GetParam();
    // Set before the box is built, so the rule is in force from the start of the box's life.
    scene.variables->gameplay.onlyValidFolds = c.onlyValidFolds;
    Build(c.box());
    BoxSide* tapped = S(c.tapped);
    // Read after Build() and right before the tap, so that the difference below is the cost of
    // this one tap.
    const int movesBefore = scene.movesLeft->Value();

    const box_test::TapResult tap = scene.TapSide(*tapped);
    EXPECT_TRUE(tap.moved) << c.what;
    EXPECT_EQ(tap.folded, c.opened) << c.what;
    // One play exactly: a missing sound and a doubled one both fail.
    EXPECT_EQ(scene.Plays(c.sound), 1) << c.what << ": " << c.sound;
    EXPECT_EQ(scene.movesLeft->Value(), movesBefore - 1) << "every tap is a move";
    if (*c.folded != '\0') {
        ASSERT_FALSE(scene.foldedNames.empty()) << c.what;
        // Only the first name is compared, as parents may fold along later and add their own
        // names. In the table the first to start is always the side that was tapped.
        EXPECT_EQ(scene.foldedNames.front(), c.folded) << c.what;
        EXPECT_TRUE(S(c.folded)->IsFolded());
    } else {
        EXPECT_TRUE(scene.foldedNames.empty()) << c.what;
        // A refusal must leave no trace in either place, neither in the list of folds nor in the
        // flap's state.
        EXPECT_FALSE(tapped->IsFolded()) << c.what;
    }
    // The checks above look at the moment after the tap. This lets the motion run to its end
    // before the scene goes away.
    scene.Settle();
}

// The two Pinned rows differ only in the rule. With it on, the tab fails with the flip sound, and
// with it off the same tap folds the tab, so the rule alone decides. The Classic row shows the
// other kind of refusal, where flaps lie on the tapped one.
INSTANTIATE_TEST_SUITE_P(
    Table, TapOutcome,
    ::testing::Values(
        OutcomeCase{"a free flap folds", Wings, "Wing_FL", true, true, "Fold", "Wing_FL"},
        OutcomeCase{"a held flap is refused", Classic, "Left_Top", true, false, "FoldFailHold", ""},
        OutcomeCase{"a flap on a pinned parent fails", Pinned, "Tab", true, false, "FoldFailFlip",
                    ""},
        OutcomeCase{"a wall folds onto its bottom", Tray, "Front", true, true, "FoldToBottom",
                    "Front"},
        OutcomeCase{"without the rule the pinned parent does not matter", Pinned, "Tab", false,
                    true, "Fold", "Tab"}));

// A wing and a wall rest at different angles. The wing swings from 90 degrees to the folded angle,
// while a wall that folds onto its bottom ends at 0.
TEST_F(BoxSideFoldTest, AFoldEndsInItsRestingPose) {
    Build(box_test::WingsBox());
    BoxSide* wing = S("Wing_FL");
    BoxSide* front = S("Front");
    EXPECT_NEAR(wing->HingeAngle(), 90.0f, kAngleTolerance);
    scene.TapSide(*wing);
    scene.Settle();
    EXPECT_NEAR(wing->HingeAngle(), BoxSide::kFoldedAngle, kAngleTolerance);
    EXPECT_FALSE(front->IsFolded()) << "its wall still has flaps in place";
    EXPECT_FALSE(wing->IsTouchable());

    // The first box goes and a frame passes before the next is built. The pointers `wing` and
    // `front` belong to the old box and must not be used from here on.
    scene.level->CleanUp();
    scene.world.Frame();
    Build(box_test::TrayBox());
    BoxSide* wall = S("Front");
    scene.TapSide(*wall);
    scene.Settle();
    EXPECT_NEAR(wall->HingeAngle(), 0.0f, kAngleTolerance);
    // The scene keeps its sound counts across both boxes, so this also shows that the wing's fold
    // did not play the sound of a wall.
    EXPECT_EQ(scene.Plays("FoldToBottom"), 1);
}

TEST_F(BoxSideFoldTest, TappingAnOpenFlapCostsAMoveAndMovesNothing) {
    Build(box_test::WingsBox());
    BoxSide* wing = S("Wing_FL");
    scene.TapSide(*wing);
    scene.Settle();
    ASSERT_TRUE(wing->IsFolded());
    // Its touch collider is off; a selection that also sees the flap's own
    // collider can still reach it.
    scene.SetSelectMask(box_test::SelectMask() | box_test::Layers::BoxSide.Mask());
    // Aims at the flap's own collider and not at its touch collider, which no longer takes taps
    // once the flap is open.
    const auto point = scene.solver.VisiblePoint(*wing->collider, wing->collider->transform(),
                                                 wing->collider->center(), wing->collider->size());
    ASSERT_TRUE(point.has_value());
    const int folds = scene.foldEvents;
    const int moves = scene.moves;
    const float angle = wing->HingeAngle();
    const box_test::TapResult tap = scene.solver.Tap(*point);
    scene.Settle();
    EXPECT_TRUE(tap.moved);
    EXPECT_FALSE(tap.folded);
    EXPECT_EQ(scene.moves, moves + 1);
    // The tap is paid for as a move, but no fold is announced a second time and the hinge keeps
    // its angle.
    EXPECT_EQ(scene.foldEvents, folds);
    EXPECT_FLOAT_EQ(wing->HingeAngle(), angle);
    // An open flap is not a held flap, so the refusal sound stays out as well.
    EXPECT_EQ(scene.Plays("FoldFailHold"), 0);
}

// The tapped flap and the flaps lying on it move together, which shows the player what is in the
// way. The tweens are checked right after the tap, as they are over once the scene has settled.
TEST_F(BoxSideFoldTest, AHeldFlapLiftsWithItsHolders) {
    Build(box_test::ClassicBox());
    BoxSide* left = S("Left_Top");
    scene.TapSide(*left);
    EXPECT_TRUE(left->currentFailTween.IsActive()) << "the tapped flap wobbles";
    EXPECT_TRUE(S("Front_Top")->currentFailTween.IsActive()) << "its holders lift";
    EXPECT_TRUE(S("Back_Top")->currentFailTween.IsActive());
    EXPECT_FALSE(S("Right_Top")->currentFailTween.IsActive()) << "a flap not holding it stays";
    scene.Settle();
    EXPECT_NEAR(left->HingeAngle(), 90.0f, kAngleTolerance) << "back where it was";
    EXPECT_NEAR(S("Front_Top")->HingeAngle(), 90.0f, kAngleTolerance);
    // Three flaps move but there is one haptic pulse, so it belongs to the tap and not to each
    // moving flap.
    EXPECT_EQ(scene.Haptics(engine::HapticType::LightImpact), 1) << "the failure preset";
}

TEST_F(BoxSideFoldTest, TwoQuickTapsOnAHeldFlapStartOneWobble) {
    Build(box_test::ClassicBox());
    BoxSide* left = S("Left_Top");
    scene.TapSide(*left);
    // Keeps the handle of the running tween. Comparing it after the second tap shows whether the
    // motion went on or was replaced by a new one.
    const engine::Tween first = left->currentFailTween;
    ASSERT_TRUE(first.IsActive());
    scene.TapSide(*left);
    EXPECT_EQ(left->currentFailTween, first) << "no second motion while the first runs";
    // Only the motion is gated while it runs. The sound follows every tap, unlike the fold fail
    // swing, which also keeps its sound and haptics to one.
    EXPECT_EQ(scene.Plays("FoldFailHold"), 2) << "but the sound plays again";
    scene.Settle();
}

// The wobble and the fold turn the same hinge. If the wobble ran on, the two would fight over the
// angle and the flap could end away from its folded pose.
TEST_F(BoxSideFoldTest, AFoldStopsTheWobbleStillRunningOnItsHinge) {
    Build(box_test::ClassicBox());
    BoxSide* front = S("Front_Top");
    // The tap on the held flap is only a way to start a wobble on Front_Top, which is one of its
    // holders.
    scene.TapSide(*S("Left_Top"));
    ASSERT_TRUE(front->currentFailTween.IsActive()) << "the holder lifts";
    EXPECT_TRUE(scene.TapSide(*front).folded);
    EXPECT_FALSE(front->currentFailTween.IsActive()) << "only the fold turns the hinge";
    scene.Settle();
    EXPECT_TRUE(front->IsFolded());
}

// Here the gate covers everything: while the swing runs, a further tap adds no motion, no sound
// and no haptic pulse.
TEST_F(BoxSideFoldTest, ASecondTapDuringAFoldFailSwingPlaysNothing) {
    Build(box_test::PinnedTabBox(false));
    BoxSide* tab = S("Tab");
    scene.TapSide(*tab);
    ASSERT_TRUE(tab->currentFailTween.IsActive());
    scene.TapSide(*tab);
    EXPECT_EQ(scene.Plays("FoldFailFlip"), 1);
    EXPECT_EQ(scene.Haptics(engine::HapticType::LightImpact), 1);
    scene.Settle();
    // The tab starts at 0 degrees and the swing has to return there, so a failed fold leaves no
    // offset that could add up over several tries.
    EXPECT_NEAR(tab->HingeAngle(), 0.0f, kAngleTolerance) << "the swing brings it back";
    EXPECT_FALSE(tab->IsFolded());
}

// The same box as in the fold fail test but with the flag set. Now the tab folds although its
// parent is still pinned and stays in place.
TEST_F(BoxSideFoldTest, IgnoringTheHoldersOfItsParentLetsAPinnedFlapFold) {
    Build(box_test::PinnedTabBox(true));
    const box_test::TapResult tap = scene.TapSide(*S("Tab"));
    EXPECT_TRUE(tap.folded);
    EXPECT_TRUE(S("Tab")->IsFolded());
    EXPECT_FALSE(S("A")->IsFolded());
    scene.Settle();
}

// ---------------------------------------------------------------- the search

TEST_F(BoxSideFoldTest, TappingAFlapFoldsItsFirstFoldableFlapInItsPlane) {
    // The flaps A, C and D follow each other in one plane. A and C cannot fold while something
    // hangs on them, so the search goes on down to D.
    Build(box_test::SegmentsBox(false));
    const box_test::TapResult tap = scene.TapSide(*S("A"));
    EXPECT_TRUE(tap.folded);
    EXPECT_EQ(scene.foldedNames, std::vector<std::string>{"D"}) << "two levels down";
    scene.Settle();
    // With the argument false the fold ends at D. The chain test further down passes true, and
    // there the parents follow.
    EXPECT_FALSE(S("C")->IsFolded()) << "D's fold folds nothing else";
    EXPECT_FALSE(S("A")->IsFolded());
}

// A child outside the lid's plane ends the search at the lid itself. The lid is then refused, even
// though the extension could have folded.
TEST_F(BoxSideFoldTest, AFlapWithAChildOffItsPlaneTriesOnlyItself) {
    Build(box_test::LidBox());
    BoxSide* lid = S("Lid");
    const box_test::TapResult tap = scene.TapSide(*lid);
    EXPECT_FALSE(tap.folded);
    EXPECT_FALSE(S("Ext")->IsFolded()) << "the foldable flap in its plane is not tried";
    EXPECT_EQ(scene.Plays("FoldFailHold"), 1);
    scene.Settle();
    // Tapping the extension directly works, which proves that the refusal came from the search and
    // not from the extension being held.
    EXPECT_TRUE(scene.TapSide(*S("Ext")).folded);
    scene.Settle();
}

TEST_F(BoxSideFoldTest, AGluedFlapBelowTiltsTheBoxInsteadOfAWobble) {
    Build(box_test::LidBox());
    // Laid on as glue, so that the extension below the lid cannot be folded by any tap.
    box_test::LayOn(*S("Ext"), true, "Tape");
    const engine::Quaternion before = box->transform().rotation();
    const box_test::TapResult tap = scene.TapSide(*S("Lid"));
    EXPECT_FALSE(tap.folded);
    // The tilt takes the place of the wobble, so the sound of a held flap must be absent and the
    // tilt's sound must play once.
    EXPECT_EQ(scene.Plays("FoldFailHold"), 0);
    EXPECT_EQ(scene.Plays("StyroFail"), 1) << "the tilt's sound";
    EXPECT_FALSE(S("Lid")->currentFailTween.IsActive()) << "no wobble";
    // Three frames are enough for the tilt to show, and the box has not yet come to rest.
    scene.world.Frames(3);
    EXPECT_GT(engine::Angle(before, box->transform().rotation()), 0.1f) << "the box tilts";
    scene.Settle();
    EXPECT_LT(engine::Angle(before, box->transform().rotation()), 0.01f) << "and stands again";
}

// ---------------------------------------------------------------- automatic folds

TEST_F(BoxSideFoldTest, AFoldedTopFlapFoldsItsWallAlong) {
    Build(box_test::ClassicBox());
    EXPECT_TRUE(scene.TapSide(*S("Front_Top")).folded);
    scene.Settle();
    // The order matters: the tapped child comes first, and the wall follows because its last flap
    // has folded.
    EXPECT_EQ(scene.foldedNames, (std::vector<std::string>{"Front_Top", "Front"}));
    EXPECT_NEAR(S("Front")->HingeAngle(), 0.0f, kAngleTolerance);
    EXPECT_TRUE(Hidden(*S("Front_Top"))) << "the folded child is hidden when its wall folds";
    // The flap and the wall play different sounds, one each, so neither fold borrows the sound of
    // the other.
    EXPECT_EQ(scene.Plays("Fold"), 1);
    EXPECT_EQ(scene.Plays("FoldToBottom"), 1);
}

// One tap on A sets off the whole chain: the search reaches D, and then each parent folds after
// its child, C and then A.
TEST_F(BoxSideFoldTest, OneTapFoldsAChainDownToTheBottom) {
    Build(box_test::SegmentsBox(true));
    EXPECT_TRUE(scene.TapSide(*S("A")).folded);
    scene.Settle();
    EXPECT_EQ(scene.foldedNames, (std::vector<std::string>{"D", "C", "A"}));
    EXPECT_NEAR(S("A")->HingeAngle(), 0.0f, kAngleTolerance) << "A stands up on its fixed wall";
    EXPECT_TRUE(Hidden(*S("C")));
}

// The wall can fold for two reasons here, by the tap and by the end of its child's fold. The
// second must notice that the fold has already begun, or the wall would be announced and heard
// twice.
TEST_F(BoxSideFoldTest, AParentFoldsOnceWhenTappedWhileItsChildStillFolds) {
    Build(box_test::ClassicBox());
    ASSERT_TRUE(scene.TapSide(*S("Front_Top")).folded);
    // The child's fold still runs; its wall may already fold by a tap.
    ASSERT_TRUE(scene.TapSide(*S("Front")).folded);
    scene.Settle();
    EXPECT_EQ(Count(scene.foldedNames, "Front"), 1);
    EXPECT_EQ(scene.Plays("FoldToBottom"), 1);
    EXPECT_NEAR(S("Front")->HingeAngle(), 0.0f, kAngleTolerance);
}

TEST_F(BoxSideFoldTest, AParentThatCannotFoldAlongWobblesInstead) {
    // The front flap folds first (nothing lies on it) while its wall keeps its wings.
    Build(box_test::Describe(R"("walls": {
        "front": {"top": {"length": 0.5}, "flaps": [{"id": "Wing_FL", "edge": "left", "length": 0.3}]},
        "back": {}, "left": {}, "right": {}}, "topOrder": ["front"])"));
    EXPECT_TRUE(scene.TapSide(*S("Front_Top")).folded);
    scene.Settle();
    EXPECT_FALSE(S("Front")->IsFolded());
    // The list holds the flap alone. The wall keeps its wing and so may not follow, although its
    // top flap is gone.
    EXPECT_EQ(scene.foldedNames, std::vector<std::string>{"Front_Top"});
}

TEST_F(BoxSideFoldTest, AFlapLandingOnAFoldedFlapHidesIt) {
    Build(box_test::Describe(R"("walls": {
        "front": {"top": {"length": 0.5}, "flaps": [{"id": "Wing_FL", "edge": "left", "length": 0.3},
                                                     {"id": "Wing_FR", "edge": "right", "length": 0.3}]},
        "back": {}, "left": {}, "right": {}}, "topOrder": ["front"])"));
    scene.TapSide(*S("Wing_FL"));
    scene.Settle();
    // The wing must still be visible before the front flap comes down. Otherwise the check after
    // the fold would prove nothing about covering.
    ASSERT_FALSE(Hidden(*S("Wing_FL")));
    scene.TapSide(*S("Front_Top"));
    scene.Settle();
    EXPECT_FALSE(S("Front")->IsFolded()) << "the other wing keeps the wall up";
    EXPECT_TRUE(Hidden(*S("Wing_FL"))) << "covered by the front flap";
    // Only flaps that are already folded get hidden. A standing wing has to stay visible, because
    // it still has to be tapped.
    EXPECT_FALSE(Hidden(*S("Wing_FR"))) << "still standing, not covered";
}

}  // namespace
