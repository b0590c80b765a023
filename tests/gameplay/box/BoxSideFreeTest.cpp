// Loose sides: flung off when free, otherwise the box tilts.

#include "gameplay/box/BoxSideFree.h"

#include <gtest/gtest.h>

#include "FastenerFixtures.h"
#include "base/util/Layers.h"
#include "engine/physics/Rigidbody.h"

namespace {

using box_test::BoxScene;
using box_test::PartNamed;
using box_test::TapPart;

// Checks lids that are thrown off the box in a single tap, and lids held down by something else,
// where the tap only tilts the box. Both tests use a box whose front and back flaps lie under one
// lid. Further fasteners are pasted into the JSON right after the lid, so `more` is either empty
// or begins with a comma.
nlohmann::json LidOn(const std::string& more) {
    return box_test::Describe(
        R"("walls": {"front": {"top": {"length": 0.5}}, "back": {"top": {"length": 0.5}},
                                           "left": {}, "right": {}},
                                 "topOrder": ["front", "back"],
                                 "fasteners": [{"id": "Lid", "kind": "lid"})" +
        more + "]");
}

TEST(BoxSideFree, AFreeLidFliesOffAsASuccessfulTapWithoutAFold) {
    BoxScene scene;
    Box* box = scene.Spawn(LidOn(""));
    auto* lid = PartNamed<BoxSideFree>(*box, "Lid");
    // The lid hangs directly below the box and not below a side, so a folding side cannot carry it
    // along.
    EXPECT_EQ(lid->transform().parent(), &box->transform())
        << "out of the tree a frame after it starts";
    EXPECT_FALSE(PartNamed(*box, "Front_Top")->CanFold()) << "the lid holds the flaps";
    // Counted before the tap, because the flight must raise the number of moves by one and leave
    // the number of folds as it was.
    const int folds = scene.foldEvents;
    const int moves = scene.moves;
    const box_test::TapResult tap = TapPart(scene, *lid);
    EXPECT_TRUE(tap.folded);
    EXPECT_EQ(scene.moves, moves + 1);
    EXPECT_EQ(scene.foldEvents, folds) << "a flight is no fold";
    EXPECT_EQ(scene.Plays("Free"), 1);
    EXPECT_EQ(lid->gameObject().layer(), Tavrel::Base::Layers::BoxSideOff);
    const auto* body = lid->GetComponent<engine::Rigidbody>();
    // Asserted first, since the checks after it read the body's velocity and drag.
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->velocity().y, 0.0f) << "it flies up and away";
    // Runs 30 frames of flight. The condition is never true, so the loop ends by its limit.
    scene.world.RunUntil([] { return false; }, 30);
    EXPECT_FLOAT_EQ(body->drag(), BoxSideFree::kFlightDrag) << "slowed down as it flies";
    // Calls the handler directly, as the lid has left its layer and may not be reachable by a
    // screen point any more.
    EXPECT_FALSE(lid->OnTap({}, nullptr)) << "a second tap reaching it fails";
    // The lid has let go of the flaps, so a flap it held before now folds.
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Back_Top")).folded);
}

TEST(BoxSideFree, ALidUnderAStrapTiltsTheBoxUntilTheStrapIsCut) {
    BoxScene scene;
    Box* box =
        scene.Spawn(LidOn(R"(, {"id": "Band", "kind": "strap", "axis": "x", "buckle": "front"})"));
    auto* lid = PartNamed<BoxSideFree>(*box, "Lid");
    // Kept to show that the refusal tilts the whole box for a moment and leaves the lid where it
    // was.
    const engine::Vector3 at = lid->transform().position();
    EXPECT_FALSE(TapPart(scene, *lid).folded);
    EXPECT_EQ(lid->transform().position(), at) << "the lid does not move";
    EXPECT_EQ(scene.Plays("StyroFail"), 1) << "the box tilts";
    // Cutting the strap is the only change between the two taps on the lid, so it alone decides
    // between refusal and flight.
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Band")).folded);
    EXPECT_TRUE(TapPart(scene, *lid).folded);
}

}  // namespace
