// Ropes: glue whatever they cross, untie at once, retract and go.

#include "gameplay/box/BoxPartRope.h"

#include <gtest/gtest.h>

#include "FastenerFixtures.h"
#include "engine/core/Time.h"

namespace {

using box_test::BoxScene;
using box_test::FourFlapBox;
using box_test::PartNamed;
using box_test::TapPart;

// Checks a rope's life from blocking a flap, through the tap that unties it, to the rope object's
// removal. Untying has two stages: the tap folds the part and hides the knot at once, while the
// rope object stays until it has retracted over later frames. The part outlives its rope, so the
// tests watch the rope reference turn null.
constexpr const char* kRope = R"([{"id": "Cord", "kind": "rope", "axis": "x"}])";

TEST(BoxPartRope, AcrossAFlapItBlocksItUntilUntiedThenTheFlapFoldsAtOnce) {
    BoxScene scene;
    Box* box = scene.Spawn(FourFlapBox(kRope));
    auto* rope = PartNamed<BoxPartRope>(*box, "Cord");
    BoxPart* front = PartNamed(*box, "Front_Top");
    EXPECT_FALSE(TapPart(scene, *front).folded);
    // The tap point must be found while the knot is still there; it is empty when the player can
    // see no spot to tap.
    const auto knot = scene.solver.TapPoint(*rope);
    ASSERT_TRUE(knot.has_value());
    EXPECT_TRUE(scene.solver.Tap(*knot).folded);
    EXPECT_FALSE(rope->knot->gameObject().activeSelf());
    EXPECT_TRUE(rope->rope.Get() != nullptr) << "still retracting";
    // Must come before the frames below: the flap has to be free while the rope is still
    // retracting.
    EXPECT_TRUE(TapPart(scene, *front).folded);
    scene.world.RunUntil([&] { return rope->rope.Get() == nullptr; }, 600);
    EXPECT_EQ(rope->rope.Get(), nullptr) << "gone once short";
    EXPECT_TRUE(rope->IsFolded());
}

TEST(BoxPartRope, UntiesUnderFlapsAndASecondTapDoesNothing) {
    BoxScene scene;
    Box* box = scene.Spawn(FourFlapBox(kRope));
    auto* rope = PartNamed<BoxPartRope>(*box, "Cord");
    // A rope is never refused, whatever lies on it.
    EXPECT_TRUE(rope->CanFold());
    EXPECT_TRUE(TapPart(scene, *rope).folded);
    // Read after the first tap, so any later rise could come only from the second one.
    const int folds = scene.foldEvents;
    // Its knot is gone, so only a stray ray still reaches it.
    EXPECT_FALSE(rope->OnTap({}, nullptr)) << "an untied rope takes no second tap";
    // The condition is never true, so this runs to its limit and gives a late fold event time to
    // arrive.
    scene.world.RunUntil([] { return false; }, 5);
    EXPECT_EQ(scene.foldEvents, folds);
}

TEST(BoxPartRope, AShortRopeGoesOnTheFirstFrameAfterItsSpring) {
    BoxScene scene;
    Box* boxTemplate = scene.BuildTemplate(
        box_test::Describe(R"("walls": {"front": {}, "back": {}, "left": {}, "right": {}},
                              "fasteners": [{"id": "Cord", "kind": "rope", "axis": "x"}])"));
    Box* box = scene.Spawn(*boxTemplate);
    auto* rope = PartNamed<BoxPartRope>(*box, "Cord");
    // Cut down to a length that is short once stretched to 0.9.
    rope->rope->SetRestLength(2.1f);
    const auto knot = scene.solver.TapPoint(*rope);
    ASSERT_TRUE(knot.has_value());
    EXPECT_TRUE(scene.solver.Tap(*knot).folded);
    const float untied = engine::Time::time();
    // Asserted, because the time below means something only if the rope really went and the wait
    // did not just run out.
    ASSERT_TRUE(scene.world.RunUntil([&] { return rope->rope.Get() == nullptr; }, 120));
    // Even a rope that is already short waits for its spring: it goes between 0.75 and 0.85
    // seconds after the tap.
    EXPECT_NEAR(engine::Time::time() - untied, 0.8f, 0.05f);
}

}  // namespace
