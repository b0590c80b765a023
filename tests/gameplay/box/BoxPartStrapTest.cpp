// Straps: the band refuses, the buckle cuts, the cut strap shrinks once.

#include "gameplay/box/BoxPartStrap.h"

#include <gtest/gtest.h>

#include "FastenerFixtures.h"
#include "base/util/Layers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

using box_test::BoxScene;
using box_test::FourFlapBox;
using box_test::PartNamed;
using box_test::TapPart;

// Checks the strap on a spawned four-flap box: which taps it refuses, what cuts it, and how the
// cut strap falls and shrinks. The tests build a box from a JSON description, find the strap by
// name, tap it through the scene's solver and then read the strap's own state. The shrink test
// also needs a floor, because its clock starts at the first landing.
constexpr const char* kStrap =
    R"([{"id": "Band", "kind": "strap", "axis": "x", "buckle": "front"}])";

// A floor below the box for the cut strap to land on, and the box's layers
// out of the way as the scene sets them.
void AddFloor(BoxScene& scene) {
    // The cut strap moves to the BoxSideOff layer. With these three pairs ignored it falls past
    // the box's own colliders, so what stops it is the floor.
    for (const int layer :
         {Tavrel::Base::Layers::BoxSide.index, Tavrel::Base::Layers::BoxPartTouch.index,
          Tavrel::Base::Layers::Styrofoam.index})
        engine::Physics::IgnoreLayerCollision(Tavrel::Base::Layers::BoxSideOff, layer);
    engine::Object* floor = scene.world.CreateObject("Floor");
    floor->transform().SetPosition({0.0f, -3.0f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
}

// The first touch collider stands for the band, and the buckle is reached through `opening`
// instead. Hitting the band still counts as a move, but it must leave the strap uncut.
TEST(BoxPartStrap, ATapOnTheBandTiltsTheBoxAndCountsAFailedTap) {
    BoxScene scene;
    Box* box = scene.Spawn(FourFlapBox(kStrap));
    auto* strap = PartNamed<BoxPartStrap>(*box, "Band");
    const auto band = scene.solver.VisiblePointOf(strap->touchColliders->Colliders().front().Get());
    ASSERT_TRUE(band.has_value());
    // Read before the tap, so that the check below measures this tap alone and not sounds played
    // earlier in the scene.
    const int fails = scene.Plays("StyroFail");
    const box_test::TapResult tap = scene.solver.Tap(*band);
    scene.Settle();
    EXPECT_TRUE(tap.moved);
    EXPECT_FALSE(tap.folded);
    EXPECT_EQ(scene.Plays("StyroFail"), fails + 1) << "the box tilts";
    EXPECT_FALSE(strap->IsFolded());
}

// The order of taps is the point here. The strap is refused while the wing lies on it, the wing
// folds first, and only then does the same tap on the strap cut it.
TEST(BoxPartStrap, TheBuckleCutsItUnlessAFlapLiesOnTheBand) {
    BoxScene scene;
    // The strap around the side walls runs under the wings of the front wall.
    Box* box = scene.Spawn(box_test::Describe(
        R"("walls": {"front": {"top": {"length": 0.5}, "flaps": [{"id": "Wing", "edge": "left", "length": 0.3}]},
                     "back": {"top": {"length": 0.5}}, "left": {"top": {"length": 0.4}}, "right": {"top": {"length": 0.4}}},
           "topOrder": ["front", "back", "left", "right"],
           "fasteners": [{"id": "Band", "kind": "strap", "axis": "z", "offset": -0.35, "buckle": "top"}])"));
    auto* strap = PartNamed<BoxPartStrap>(*box, "Band");
    EXPECT_FALSE(TapPart(scene, *strap).folded) << "the wing lies on it";
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Wing")).folded);
    // Asked while the strap is still whole. The same question after the cut must give the opposite
    // answer, which shows that cutting releases the flaps it crossed.
    EXPECT_FALSE(PartNamed(*box, "Left_Top")->CanFold()) << "the strap glues what it crosses";
    EXPECT_TRUE(TapPart(scene, *strap).folded);
    EXPECT_TRUE(strap->IsFolded());
    EXPECT_EQ(strap->gameObject().layer(), Tavrel::Base::Layers::BoxSideOff);
    EXPECT_EQ(strap->animator->TriggerCount("Cut"), 1);
    EXPECT_FALSE(strap->body->isKinematic());
    // This is a speed and not a direction: the cut must throw the strap off at more than 7 units
    // per second, where a mere drop would begin at rest.
    EXPECT_GT(engine::Magnitude(strap->body->velocity()), 7.0f);
    EXPECT_TRUE(PartNamed(*box, "Left_Top")->CanFold());
}

class StrapShrinkTest : public ::testing::TestWithParam<float> {};

TEST_P(StrapShrinkTest, ShrinksOnceTwoPointSixSecondsAfterItsFirstHit) {
    const float startScale = GetParam();
    BoxScene scene;
    AddFloor(scene);
    // The scale is set on the template, before the box is spawned, so the strap already has it
    // when it starts and can take it as its starting size.
    Box* boxTemplate = scene.BuildTemplate(FourFlapBox(kStrap));
    PartNamed<BoxPartStrap>(*boxTemplate, "Band")
        ->transform()
        .SetLocalScale({startScale, startScale, startScale});
    Box* box = scene.Spawn(*boxTemplate);
    auto* strap = PartNamed<BoxPartStrap>(*box, "Band");
    const auto buckle = scene.solver.VisiblePointOf(strap->opening.Get());
    ASSERT_TRUE(buckle.has_value());
    EXPECT_TRUE(scene.solver.Tap(*buckle).folded);
    // The wait ends on the first frame that reports the landing, so `hit` is exact to about a
    // frame. The count of 600 is only an upper limit.
    ASSERT_TRUE(scene.world.RunUntil([&] { return strap->hasCollidedWithFloor; }, 600));
    const float hit = engine::Time::time();
    // The shrink counts as begun once the scale is a thousandth below its start, for example below
    // 1.4985 for a start of 1.5. Tiny rounding differences therefore do not end the wait early.
    ASSERT_TRUE(scene.world.RunUntil(
        [&] { return strap->transform().localScale().x < startScale * 0.999f; }, 400));
    EXPECT_NEAR(engine::Time::time() - hit, 2.3f, 0.05f);
    // The condition is never true, so this simply runs 40 more frames and lets the shrink reach
    // its end.
    scene.world.RunUntil([] { return false; }, 40);
    EXPECT_NEAR(strap->transform().localScale().x, 0.01f * startScale, 1e-5f);
}

// The second scale separates a relative shrink from a fixed one. A start of 1.5 must end at 0.015,
// and a strap shrunk to a plain 0.01 would miss that by far more than the tolerance.
INSTANTIATE_TEST_SUITE_P(Straps, StrapShrinkTest, ::testing::Values(1.0f, 1.5f),
                         [](const ::testing::TestParamInfo<float>& p) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the float itself, with its point, cannot be used.
                             return p.param > 1.0f ? std::string("ScaledAboveOne")
                                                   : std::string("AtScaleOne");
                         });

}  // namespace
