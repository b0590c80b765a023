// The box template builder: the tree it makes from a description, where it
// puts the colliders so that the contact rules decide as a player expects,
// and how it reports a description it cannot follow.

#include "content/BoxBuilder.h"

#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/FingerSelectable.h"
#include "engine/physics/MeshCollider.h"
#include "engine/storage/JsonRead.h"
#include "gameplay/box/BoxFixtures.h"
#include "gameplay/box/BoxGroupSticker.h"
#include "gameplay/box/BoxPartRope.h"
#include "gameplay/box/BoxPartStrap.h"
#include "gameplay/box/BoxRip.h"
#include "gameplay/box/BoxSideFree.h"
#include "gameplay/box/BoxSingleSticker.h"
#include "gameplay/box/BoxTape.h"
#include "gameplay/box/BoxTestSupport.h"
#include "gameplay/box/IgnorePartsBehaviour.h"
#include "gameplay/box/Peanut.h"

namespace {

using box_test::BoxScene;
using box_test::Layers;

// The collider stores its centre relative to its own transform, so it is turned into a world point
// here. Only then can the centres of colliders on different objects be subtracted from one
// another.
engine::Vector3 ColliderCenter(const engine::BoxCollider& box) {
    return box.transform().TransformPoint(box.center());
}

// Passing true takes in inactive objects as well, so a collider that is switched off cannot slip
// past a check on the whole box.
std::vector<engine::Collider*> CollidersOf(const engine::Object& root) {
    return root.GetComponentsInChildren<engine::Collider>(true);
}

// The problems reported while reading and building a description.
int Problems(BoxScene& scene, const nlohmann::json& description,
             content::BoxBuildContext context = {}) {
    // The scope has to open before the reading starts, because the count returned below covers
    // both the reading of the description and the building from it. Each call opens a scope of its
    // own.
    engine::JsonReadScope scope;
    const content::BoxDescription d = content::ReadBoxDescription(description);
    // A context without a library counts as not given and is replaced by the scene's. A caller
    // that passes its own context must therefore set the library, or the whole context is
    // overwritten.
    if (context.library == nullptr)
        context = scene.BuildContext();
    content::BuildBoxTemplate(scene.world, d, context);
    return scope.Problems();
}

// Works on the template itself and not on a spawned copy, so every search below passes true to
// reach inactive objects too.
TEST(BoxBuilder, AClassicBoxHasABottomFourWallsAndFourFlaps) {
    BoxScene scene;
    Box* box = scene.BuildTemplate(box_test::ClassicBox());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject().IsTemplate());
    EXPECT_EQ(box->Id().Id(), "Fixture");
    const engine::Object& root = box->gameObject();
    EXPECT_EQ(root.GetComponentsInChildren<BoxSideBottom>(true).size(), 1u);
    std::vector<std::string> names;
    for (const BoxSide* side : root.GetComponentsInChildren<BoxSide>(true))
        names.push_back(side->gameObject().name());
    // Comparing whole vectors fixes the order as well as the names: each wall comes directly
    // before its own flap. It also shows that the bottom is not found as a BoxSide, which is why
    // it is counted separately above.
    EXPECT_EQ(names, (std::vector<std::string>{"Front", "Front_Top", "Back", "Back_Top", "Left",
                                               "Left_Top", "Right", "Right_Top"}));
    for (const BoxSide* side : root.GetComponentsInChildren<BoxSide>(true)) {
        // The asserts in this loop end the test before an empty link is followed. Together the
        // checks pin down the chain side, rotateAxis, mesh: the mesh hangs below the axis, so
        // turning the axis carries the mesh and the collider on it along.
        ASSERT_TRUE(side->rotateAxis) << side->id;
        EXPECT_EQ(side->rotateAxis->parent(), &side->transform()) << "the hinge hangs on the side";
        ASSERT_TRUE(side->mesh) << side->id;
        EXPECT_TRUE(side->mesh->transform().IsChildOf(*side->rotateAxis));
        EXPECT_NE(side->mesh->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_TRUE(side->joint) << side->id;
        EXPECT_EQ(side->onFoldStarted, scene.foldStarted);
        EXPECT_EQ(side->onMove, scene.move);
    }
}

// Uses the spawned box, since the positions and directions of its colliders are compared in world
// space.
TEST(BoxBuilder, SideCollidersLieOnLayerBoxSideFacingIntoTheBox) {
    BoxScene scene;
    Box* box = scene.Spawn(box_test::WingsBox());
    // A point on the box's vertical middle line, raised above the floor so that the bottom too has
    // a direction towards it.
    const engine::Vector3 middle{0.0f, 0.25f, 0.0f};
    std::vector<const engine::Collider*> sideColliders;
    for (const BoxSideBase* side : box->gameObject().GetComponentsInChildren<BoxSideBase>()) {
        const engine::BoxCollider* collider = side->collider.Get();
        ASSERT_NE(collider, nullptr) << side->id;
        EXPECT_EQ(collider->gameObject().layer(), Layers::BoxSide) << side->id;
        EXPECT_EQ(collider->gameObject().GetComponent<engine::MeshRenderer>(), side->mesh.Get());
        // Points from the collider to the middle of the box. For a collider centred at (0, 0.25,
        // 0.5) it is (0, 0, -0.5): a SideForward of (0, 0, -1) gives a dot product of 0.5 and
        // passes, while (0, 0, 1) gives -0.5 and fails. A side exactly at right angles gives 0 and
        // fails too.
        const engine::Vector3 inward = middle - ColliderCenter(*collider);
        EXPECT_GT(engine::Dot(side->SideForward(), inward), 0.0f) << side->id << " faces out";
        sideColliders.push_back(collider);
    }
    // Nothing else lies on BoxSide: no joint, no foam, no touch collider.
    for (const engine::Collider* collider : CollidersOf(box->gameObject())) {
        const bool onBoxSide = collider->gameObject().layer() == Layers::BoxSide;
        const bool isSide =
            std::find(sideColliders.begin(), sideColliders.end(), collider) != sideColliders.end();
        // Comparing the two flags checks both directions at once: a side's collider on another
        // layer fails, and so does any other collider that lies on BoxSide.
        EXPECT_EQ(onBoxSide, isSide) << collider->gameObject().name();
    }
    EXPECT_EQ(box->styro->gameObject().layer(), Layers::Styrofoam);
    EXPECT_NE(box->styro->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(box->styro->GetComponent<engine::FingerSelectable>(), nullptr);
}

// The false given to Spawn leaves the box not yet in play, and the first loop relies on that to
// find no touch colliders. The box must then be made the current puzzle and the scene settled, in
// this order, before the second loop can find them.
TEST(BoxBuilder, TouchCollidersComeWhenTheBoxBecomesInteractable) {
    BoxScene scene;
    Box* box = scene.Spawn(box_test::ClassicBox(), false);
    for (const BoxSide* side : box->gameObject().GetComponentsInChildren<BoxSide>())
        EXPECT_FALSE(side->touchCollider) << side->id;
    scene.level->SetBoxAsCurrentPuzzle(box, false);
    scene.Settle();  // the box arrives, then takes taps
    for (const BoxSide* side : box->gameObject().GetComponentsInChildren<BoxSide>()) {
        const engine::MeshCollider* touch = side->touchCollider.Get();
        ASSERT_NE(touch, nullptr) << side->id;
        EXPECT_EQ(touch->gameObject().name(), side->gameObject().name() + "_touch");
        EXPECT_EQ(touch->gameObject().layer(), Layers::BoxPartTouch);
        // As a child of the mesh, the touch collider follows the side when it folds. It uses the
        // very mesh that is drawn, but lies on a layer of its own, apart from the BoxSide
        // collider.
        EXPECT_EQ(touch->transform().parent(), &side->mesh->transform());
        EXPECT_TRUE(touch->convex());
        EXPECT_EQ(touch->sharedMesh(), side->meshFilter->sharedMesh());
        // The link is tested first, so a missing selectable fails the check instead of being
        // dereferenced.
        EXPECT_TRUE(side->selectable && side->selectable->enabled());
    }
    const BoxSideBottom* bottom = box->bottoms.front().Get();
    EXPECT_FALSE(bottom->selectable) << "a bottom is never tapped";
}

TEST(BoxBuilder, AFlapLyingOnAnotherHoldsItAndNotTheOtherWayRound) {
    BoxScene scene;
    Box* box = scene.Spawn(box_test::ClassicBox());
    BoxSide* front = scene.Side(*box, "Front_Top");
    BoxSide* back = scene.Side(*box, "Back_Top");
    BoxSide* left = scene.Side(*box, "Left_Top");
    // Both heights are world heights taken while the flaps are closed, so their difference is the
    // distance between two layers of the stack. One layer is one thickness of cardboard.
    const float lift = ColliderCenter(*front->collider).y - ColliderCenter(*left->collider).y;
    EXPECT_NEAR(lift, content::BoxDescription::kDefaultThickness, 1e-5f) << "one layer up";
    EXPECT_EQ(left->GetNrOfHoldingSides(), 2) << "the front and back flaps lie on it";
    EXPECT_EQ(front->GetNrOfHoldingSides(), 0);
    EXPECT_EQ(back->GetNrOfHoldingSides(), 0) << "flaps side by side do not hold each other";
    for (const char* wall : {"Front", "Back", "Left", "Right"})
        EXPECT_EQ(scene.Side(*box, wall)->GetNrOfHoldingSides(), 0) << wall;
}

TEST(BoxBuilder, WingsHoldTheWallsTheyLieOutside) {
    BoxScene scene;
    Box* box = scene.Spawn(box_test::WingsBox());
    std::vector<BoxPart*> holders;
    // GetHoldingParts fills the vector passed to it. The names are sorted before the comparison,
    // so the test does not depend on the order in which holders are found.
    scene.Side(*box, "Left")->GetHoldingParts(holders);
    std::vector<std::string> names;
    for (const BoxPart* p : holders)
        names.push_back(p->gameObject().name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Wing_BR", "Wing_FL"}))
        << "the back wall's right edge is the box's left";
    EXPECT_EQ(scene.Side(*box, "Front")->GetNrOfHoldingSides(), 0);
}

// Fixed walls carry no BoxSide of their own. A flap on such a wall, here Back_Top, therefore has
// the bottom as its Parent, just as a movable wall like A does.
TEST(BoxBuilder, FixedWallsBelongToTheBottom) {
    BoxScene scene;
    Box* box = scene.Spawn(box_test::SegmentsBox(true));
    const BoxSideBottom* bottom = box->bottoms.front().Get();
    EXPECT_EQ(scene.Side(*box, "A")->Parent(), bottom);
    EXPECT_EQ(scene.Side(*box, "Back_Top")->Parent(), bottom);
    EXPECT_EQ(box->gameObject().GetComponentsInChildren<BoxSide>().size(), 4u)
        << "A, C, D and the back flap; the walls are no flaps";
    // The path shows where a fixed wall ends up in the tree: below the bottom, with its mesh as a
    // child. Find gives null if any step of the path is renamed, so the names here must change
    // together with the builder's.
    engine::Transform* wall = box->transform().Find("Bottom/Front_Wall/Front_Mesh");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->gameObject().layer(), Layers::BoxPartTouch) << "it blocks taps, nothing else";
}

// A link that still led to the template would turn or ignore parts of the template instead of the
// spawned box. Each link is therefore checked to lie below the root of the copy.
TEST(BoxBuilder, ACopyOfTheTemplateKeepsItsLinksInsideTheCopy) {
    BoxScene scene;
    Box* box = scene.Spawn(box_test::PinnedTabBox(true));
    const BoxSide* tab = scene.Side(*box, "Tab");
    EXPECT_TRUE(tab->rotateAxis->IsChildOf(box->transform()));
    EXPECT_TRUE(tab->mesh->transform().IsChildOf(box->transform()));
    const auto* ignore = tab->GetComponent<IgnorePartsBehaviour>();
    ASSERT_NE(ignore, nullptr);
    ASSERT_EQ(ignore->partsToIgnore.size(), 2u);
    for (const auto& part : ignore->partsToIgnore)
        EXPECT_TRUE(part->transform().IsChildOf(box->transform()));
    // The other half of the pair: the tab ignores Left_Top, and Left_Top must ignore the tab in
    // return, through a behaviour of its own.
    const auto* left = scene.Side(*box, "Left_Top")->GetComponent<IgnorePartsBehaviour>();
    ASSERT_NE(left, nullptr) << "made symmetric in the copy";
    EXPECT_TRUE(left->IgnoresPart(tab));
}

// One description the builder must complain about. The text in what serves as failure message and
// as test name, so two rows must still differ once spaces and punctuation are gone. The text in
// members is JSON without the outer braces, which Describe completes.
struct BadCase {
    const char* what;
    const char* members;
};

class BoxBuilderReports : public ::testing::TestWithParam<BadCase> {};

TEST_P(BoxBuilderReports, WhatItCannotFollowAndStillBuildsABox) {
    BoxScene scene;
    const BadCase& c = GetParam();
    // Asks for at least one problem and not for an exact number, so a mistake that is reported at
    // more than one place passes as well.
    EXPECT_GT(Problems(scene, box_test::Describe(c.members)), 0) << c.what;
}

// Each row runs as a separate test with a fresh scene, so one failure does not hide the others.
// The raw strings spare the JSON its escaped quotes, but a closing parenthesis directly followed
// by a quote would end the text early.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, BoxBuilderReports,
    ::testing::Values(
        BadCase{"an unknown face", R"("walls": {"top": {}})"},
        BadCase{"an unknown wall kind", R"("walls": {"front": {"wall": "glass"}})"},
        BadCase{"a share above 1", R"("walls": {"front": {"top": {"length": 1.5}}})"},
        BadCase{"an unknown edge", R"("walls": {"front": {"flaps": [{"edge": "bottom"}]}})"},
        BadCase{"a flap over its parent's edge",
                R"("walls": {"front": {"top": {"width": 0.8, "offset": 0.3}}})"},
        BadCase{"too thin for the contact reach", R"("thickness": 0.01, "walls": {})"},
        BadCase{"ordering a face without a top flap", R"("walls": {}, "topOrder": ["front"])"},
        BadCase{"ordering a face twice",
                R"("walls": {"front": {"top": {}}}, "topOrder": ["front", "front"])"},
        BadCase{"flaps on no wall", R"("walls": {"front": {"wall": "none", "top": {}}})"},
        BadCase{"ignoring a flap the box lacks",
                R"("walls": {"front": {"top": {"ignores": ["Nobody"]}}})"},
        BadCase{"two flaps of one name",
                R"("walls": {"front": {"top": {"id": "Same"}}, "back": {"top": {"id": "Same"}}})"},
        BadCase{"wings on a side wall", R"("walls": {"left": {"flaps": [{"edge": "left"}]}})"},
        BadCase{"a loose wall carrying flaps",
                R"("walls": {"front": {"wall": "loose", "top": {}}})"},
        BadCase{"a fastener of no known kind", R"("walls": {}, "fasteners": [{"kind": "glue"}])"},
        BadCase{"a tape over a side that is not there",
                R"("walls": {}, "fasteners": [{"kind": "tape", "on": ["Front_Top"]}])"},
        BadCase{
            "a tape across sides facing different ways",
            R"("walls": {"front": {"top": {}}}, "fasteners": [{"kind": "tape", "on": ["Front_Top", "Front"]}])"},
        BadCase{"a strap around the up axis",
                R"("walls": {}, "fasteners": [{"kind": "strap", "axis": "y"}])"},
        BadCase{"top flaps stacked beyond the contact reach",
                R"("walls": {"front": {"top": {"length": 1}}, "back": {"top": {"length": 1}},
                             "left": {"top": {"length": 1}}, "right": {"top": {"length": 1}}},
                   "topOrder": ["front", "back", "left", "right"])"}),
    [](const ::testing::TestParamInfo<BadCase>& param) {
        // "an unknown face" reads AnUnknownFace.
        std::string name;
        // Starts true so that the first letter becomes a capital, though no separator stands
        // before it.
        bool upper = true;
        for (const char* c = param.param.what; *c != '\0'; ++c) {
            // The cast is needed because isalnum and toupper are undefined for negative values,
            // which a plain char can hold.
            if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
                // The separator itself is dropped and only marks the next character. "a share
                // above 1" becomes AShareAbove1; toupper leaves the digit as it is.
                upper = true;
                continue;
            }
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        }
        return name;
    });

// The counterpart to the cases above: a builder that complained about everything would pass all of
// those, but not this.
TEST(BoxBuilder, AWellFormedDescriptionReportsNothing) {
    BoxScene scene;
    EXPECT_EQ(Problems(scene, box_test::WingsBox()), 0);
    EXPECT_EQ(Problems(scene, box_test::LidBox()), 0);
    EXPECT_EQ(Problems(scene, box_test::SegmentsBox(true)), 0);
}

TEST(BoxBuilder, EveryKindOfFastenerBuildsItsPart) {
    BoxScene scene;
    // Kept clear of the reported mistakes: topOrder names only faces with a top flap, the loose
    // wall carries no flaps, the tape joins two flaps that face the same way, and the strap runs
    // around x, not y.
    const nlohmann::json description = box_test::Describe(
        R"("walls": {"front": {"top": {}}, "back": {"top": {}}, "left": {"wall": "loose"}},
           "topOrder": ["front", "back"],
           "fasteners": [{"kind": "tape", "on": ["Front_Top", "Back_Top"]},
                         {"kind": "sticker", "sticker": "group", "on": ["Front"]},
                         {"kind": "sticker", "on": ["Back"]},
                         {"kind": "rip", "on": ["Front_Top", "Back_Top"], "pieces": 4},
                         {"kind": "strap", "axis": "x", "buckle": "front"},
                         {"kind": "rope", "axis": "z"},
                         {"kind": "lid"},
                         {"kind": "peanuts", "rows": 2, "columns": 3}])");
    EXPECT_EQ(Problems(scene, description), 0);
    // Problems has already built this description once but returns only the count, so it is built
    // again for inspection. The searches start at this box's root and do not see the earlier one.
    Box* box = scene.BuildTemplate(description);
    ASSERT_NE(box, nullptr);
    const engine::Object& root = box->gameObject();
    EXPECT_EQ(root.GetComponentsInChildren<BoxTape>(true).size(), 3u);
    EXPECT_EQ(root.GetComponentsInChildren<BoxGroupSticker>(true).size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<BoxSingleSticker>(true).size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<BoxRip>(true).size(), 4u) << "one per piece";
    EXPECT_EQ(root.GetComponentsInChildren<BoxPartStrap>(true).size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<BoxPartRope>(true).size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<BoxSideFree>(true).size(), 2u)
        << "the loose wall and the lid";
    // Two rows of three columns make six peanuts.
    EXPECT_EQ(root.GetComponentsInChildren<Peanut>(true).size(), 6u);
    // The count of one strap above keeps this loop from passing without having checked anything.
    for (const BoxPartStrap* strap : root.GetComponentsInChildren<BoxPartStrap>(true)) {
        ASSERT_NE(strap->opening.Get(), nullptr);
        EXPECT_EQ(strap->opening->gameObject().layer(), Layers::BoxPartTouch);
    }
}

}  // namespace
