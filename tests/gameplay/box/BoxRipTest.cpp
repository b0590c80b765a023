// Rip strips, tapped at screen points.

#include "gameplay/box/BoxRip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FastenerFixtures.h"
#include "engine/core/Time.h"
#include "engine/input/FingerSelectable.h"
#include "engine/math/Vector.h"

namespace {

using box_test::BoxScene;
using box_test::FourFlapBox;
using box_test::PartNamed;
using box_test::TapPart;

// Checks rip strips from the first refusal to the finished tear. One table lists what can lie on a
// strip and must be opened first. The other tests look at how the pieces are set up, at the times
// and zoom values of a tear, and at the direction written to the rip target. Values the strip
// publishes are shared objects put on the template before spawning, so the test can read what the
// spawned strip writes.
struct HolderCase {
    std::string name;
    std::string fasteners;
    std::vector<std::string> holders;  // what must open before the strip
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of HolderCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const HolderCase& c, std::ostream* os) {
    *os << c.name;
}

class RipHolderTest : public ::testing::TestWithParam<HolderCase> {};

// The strip is tapped before the first holder and again after the last one. A case therefore has
// to list everything that lies on the strip, or the final tap is still refused.
TEST_P(RipHolderTest, AnythingLyingOnAPieceBlocksTheStrip) {
    const HolderCase& c = GetParam();
    BoxScene scene;
    // The second argument puts the side flaps on top for every case, yet they hold the strip only
    // where it is wide enough to reach under them.
    Box* box = scene.Spawn(FourFlapBox(c.fasteners, true));
    BoxRip* strip = PartNamed<BoxRip>(*box, "Strip");
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(TapPart(scene, *strip).folded);
    for (const std::string& holder : c.holders)
        EXPECT_TRUE(TapPart(scene, *PartNamed(*box, holder)).folded) << holder;
    EXPECT_TRUE(TapPart(scene, *strip).folded);
}

// Only the first case sets a width of 0.3 and lists the side flaps as holders. The other two keep
// the default width, so the rope or the patch must be the only thing in the way.
INSTANTIATE_TEST_SUITE_P(
    Strips, RipHolderTest,
    ::testing::Values(
        HolderCase{
            "AFlap",
            R"([{"id": "Strip", "kind": "rip", "on": ["Front_Top", "Back_Top"], "width": 0.3}])",
            {"Left_Top", "Right_Top"}},
        HolderCase{"ARope",
                   R"([{"id": "Strip", "kind": "rip", "on": ["Front_Top", "Back_Top"]},
                       {"id": "Cord", "kind": "rope", "axis": "x"}])",
                   {"Cord"}},
        HolderCase{"ATapeOnAPiece",
                   R"([{"id": "Strip", "kind": "rip", "on": ["Front_Top", "Back_Top"], "pieces": 4},
                       {"id": "Patch", "kind": "tape", "on": ["Strip"], "length": 0.1}])",
                   {"Patch"}}),
    [](const ::testing::TestParamInfo<HolderCase>& p) { return p.param.name; });

TEST(BoxRip, OnlyTheRootKeepsASelectable) {
    BoxScene scene;
    Box* box = scene.Spawn(
        FourFlapBox(R"([{"id": "Strip", "kind": "rip", "on": ["Front_Top", "Back_Top"]}])"));
    const BoxRip* strip = PartNamed<BoxRip>(*box, "Strip");
    // No piece count is given in the description, so this also fixes the default of three. The
    // root is one of its own children in this list.
    ASSERT_EQ(strip->ripChildren.size(), 3u) << "the strip's three pieces, itself the first";
    EXPECT_NE(strip->selectable.Get(), nullptr);
    int selectables = 0;
    // The search returns the root as well, so it is skipped in the checks for missing selectables
    // but still counted in the total.
    for (const BoxRip* rip : box->gameObject().GetComponentsInChildren<BoxRip>()) {
        if (rip != strip) {
            // Both the stored reference and the component are checked, since a piece could have
            // dropped one and kept the other.
            EXPECT_EQ(rip->selectable.Get(), nullptr);
            EXPECT_EQ(rip->GetComponent<engine::FingerSelectable>(), nullptr);
        }
        selectables += rip->GetComponent<engine::FingerSelectable>() != nullptr ? 1 : 0;
    }
    // Exactly one is needed: with none the strip could not be tapped, and with more a single piece
    // could be selected apart from the strip.
    EXPECT_EQ(selectables, 1);
}

TEST(BoxRip, FivePiecesTearForOnePointOneSecondsAndZoomOutAsLong) {
    BoxScene scene;
    Box* boxTemplate = scene.BuildTemplate(FourFlapBox(
        R"([{"id": "Strip", "kind": "rip", "on": ["Front_Top", "Back_Top"], "pieces": 5}])"));
    // These shared values are how the test listens to the strip. The spawned copy must hold the
    // same pointers as the template, otherwise HasBeenSet() would stay false here.
    auto zoomIn = std::make_shared<Tavrel::Base::FloatValue>();
    auto zoomOut = std::make_shared<Tavrel::Base::FloatValue>();
    auto target = std::make_shared<Tavrel::Base::PositionAndRotationValue>();
    // Every piece gets the same three values, so it does not matter which piece does the writing.
    for (BoxRip* rip : boxTemplate->gameObject().GetComponentsInChildren<BoxRip>()) {
        rip->ripZoomIn = zoomIn;
        rip->ripZoomOut = zoomOut;
        rip->ripTarget = target;
    }
    Box* box = scene.Spawn(*boxTemplate);
    BoxRip* strip = PartNamed<BoxRip>(*box, "Strip");
    // Point and tap are taken separately, with no Settle() after them, because settling would use
    // up the time that the waits below measure.
    const auto point = scene.solver.TapPoint(*strip);
    ASSERT_TRUE(point.has_value());
    EXPECT_TRUE(scene.solver.Tap(*point).folded);
    EXPECT_EQ(scene.Plays("RipStart"), 1);
    ASSERT_TRUE(scene.world.RunUntil([&] { return zoomIn->HasBeenSet(); }, 10));
    EXPECT_FLOAT_EQ(zoomIn->Value(), 0.1f);
    const float lifted = engine::Time::time();
    ASSERT_TRUE(scene.world.RunUntil([&] { return zoomOut->HasBeenSet(); }, 60));
    EXPECT_FLOAT_EQ(zoomOut->Value(), 1.1f);
    // The allowance of 0.035 is about two frames at 60 frames a second, as both moments are
    // noticed only at the end of a frame.
    EXPECT_NEAR(engine::Time::time() - lifted, 0.11f, 0.035f);
    // On the top it looks along its length, turned a little.
    const engine::Vector3 look = engine::Rotate(target->Value().rotation, engine::kVector3Forward);
    const engine::Vector3 expected =
        engine::Rotate(engine::AngleAxis(25.0f, engine::kVector3Up), strip->transform().up());
    // The dot product of two unit directions is the cosine of the angle between them, so this
    // accepts an error of up to about 2.5 degrees.
    EXPECT_NEAR(engine::Dot(look, expected), 1.0f, 1e-3f);
    const float torn = engine::Time::time();
    ASSERT_TRUE(scene.world.RunUntil([&] { return !strip->gameObject().activeSelf(); }, 200));
    // The strip stays active for the 1.1 seconds of tearing and another 0.6 seconds after that,
    // 1.7 in all. The limit of 200 frames leaves plenty of room.
    EXPECT_NEAR(engine::Time::time() - torn, 1.1f + 0.6f, 0.05f);
    EXPECT_GT(scene.Plays("Rip"), 3);
    // The strip has been switched off by now, so the search is told to include inactive objects.
    // Otherwise the loop could find no pieces and check nothing.
    for (const BoxRip* piece : strip->gameObject().GetComponentsInChildren<BoxRip>(true)) {
        if (piece != strip) {
            EXPECT_FALSE(piece->IsFolded()) << "pieces stay Standard";
        }
    }
}

// On a side face the view follows the strip's forward axis, which points into the face, and not
// its length as on the top. The turn of 25 degrees about the vertical is the same.
TEST(BoxRip, OnASideFaceItLooksAtTheFace) {
    BoxScene scene;
    Box* boxTemplate = scene.BuildTemplate(
        FourFlapBox(R"([{"id": "Strip", "kind": "rip", "on": ["Front"], "length": 0.3}])"));
    auto target = std::make_shared<Tavrel::Base::PositionAndRotationValue>();
    for (BoxRip* rip : boxTemplate->gameObject().GetComponentsInChildren<BoxRip>())
        rip->ripTarget = target;
    Box* box = scene.Spawn(*boxTemplate);
    BoxRip* strip = PartNamed<BoxRip>(*box, "Strip");
    // Taken before the tap, because the tear moves the strip and its axes could no longer serve as
    // the reference.
    const engine::Vector3 inward = strip->transform().forward();
    EXPECT_TRUE(TapPart(scene, *strip).folded);
    const engine::Vector3 look = engine::Rotate(target->Value().rotation, engine::kVector3Forward);
    const engine::Vector3 expected =
        engine::Rotate(engine::AngleAxis(25.0f, engine::kVector3Up), inward);
    EXPECT_NEAR(engine::Dot(look, engine::Normalize(expected)), 1.0f, 1e-3f);
}

}  // namespace
