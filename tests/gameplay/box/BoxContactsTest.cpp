// The contact rules of a side, one group per rule: who holds it, who glues
// it, the parent that does neither, and the symmetric ignore lists. The side
// faces +z; its contact box lies 0.05 behind it (z from -0.074 to -0.026), so
// every test part's collider sits there while its pivot sets the depth.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BoxTestParts.h"
#include "BoxTestSupport.h"
#include "gameplay/box/BoxContacts.h"
#include "gameplay/box/BoxSide.h"
#include "gameplay/box/IgnorePartsBehaviour.h"

namespace {

using box_test::MakePart;
using box_test::MakeSide;
using box_test::TestPart;

// Checks which neighbours a box side counts as holding or gluing it, and which it passes over.
// Each test places parts or further sides around the fixture's side, or in a group of their own,
// then asks the contact queries for counts, lists or yes/no answers. Contact is decided by where a
// collider lies, while the depth and facing rules read the part's own pose, so parts take a pivot
// and a collider position separately. Queries on placed parts answer at once; child registration
// and ignore-list symmetry need world.Frame() first.
const engine::Vector3 kInContactBox{0.0f, 0.0f, -0.05f};

// Turns about x, so the part's forward and the side's forward have a dot product of cos(degrees):
// 0 gives 1, 60 gives 0.5, 180 gives -1. The facing limits in the case tables are in terms of that
// cosine.
engine::Quaternion Facing(float degrees) {
    return engine::Euler(degrees, 0.0f, 0.0f);
}

// Members initialise in declaration order: scene must come first, since world is a reference into
// it and side is built in that world. The side sits unturned at the origin, so a part's world z is
// also its depth along the side's forward. Googletest builds a fresh fixture for each test, so
// parts never carry over.
class BoxContactsTest : public ::testing::Test {
  protected:
    box_test::BoxScene scene;
    engine::World& world = scene.world;
    BoxSideBottom* side = MakeSide(world, "Side", {0.0f, 0.0f, 0.0f});
};

// ---------------------------------------------------------------- holders

struct HolderCase {
    const char* what;
    float depth;   // of the part's pivot, along the side's forward
    float facing;  // degrees the part is turned from the side's facing
    // Makes the part a glue part, which the holder query leaves out even when its depth and facing
    // would qualify.
    bool glue;
    bool holds;
};

class HolderRule : public BoxContactsTest, public ::testing::WithParamInterface<HolderCase> {};

// The case's part is the only one added to the scene, so the count can be only 0 or 1, and the
// yes/no query has to agree with it.
TEST_P(HolderRule, HoldsOnlyFacingTheSameWayOnTheOuterSide) {
    const HolderCase& c = GetParam();
    MakePart(world, "Other", {0.0f, 0.0f, c.depth}, Facing(c.facing), kInContactBox, c.glue);
    EXPECT_EQ(side->GetNrOfHoldingSides(), c.holds ? 1 : 0) << c.what;
    EXPECT_EQ(side->HasHoldingSides(), c.holds) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, HolderRule,
    ::testing::Values(HolderCase{"lying on top", -0.04f, 0.0f, false, true},
                      HolderCase{"depth just below -0.01", -0.011f, 0.0f, false, true},
                      HolderCase{"depth just above -0.01", -0.009f, 0.0f, false, false},
                      HolderCase{"in the same plane", 0.0f, 0.0f, false, false},
                      HolderCase{"underneath", 0.04f, 0.0f, false, false},
                      // cos 11 degrees = 0.9816, cos 12 degrees = 0.9781
                      HolderCase{"facing just above 0.98", -0.04f, 11.0f, false, true},
                      HolderCase{"facing just below 0.98", -0.04f, 12.0f, false, false},
                      HolderCase{"facing the other way", -0.04f, 180.0f, false, false},
                      HolderCase{"a glue part never holds", -0.04f, 0.0f, true, false}));

TEST_F(BoxContactsTest, APartOutsideTheContactBoxDoesNotHold) {
    // Lying on top, but 0.1 further out than the query reaches.
    MakePart(world, "Far", {0.0f, 0.0f, -0.04f}, Facing(0.0f), {0.0f, 0.0f, -0.15f});
    // Depth -0.04 and equal facing would pass the holder rule, so the 0 comes from the collider's
    // place alone.
    EXPECT_EQ(side->GetNrOfHoldingSides(), 0);
}

TEST_F(BoxContactsTest, APartMetThroughTwoCollidersIsListedTwice) {
    TestPart* part = MakePart(world, "Twice", {0.0f, 0.0f, -0.04f}, Facing(0.0f), kInContactBox);
    // The slab's offset is local to the part: pivot z -0.04 plus -0.01 puts it at -0.05, the same
    // depth as the first collider, and 0.2 to the side of it.
    box_test::AddSlab(part->gameObject(), {0.2f, 0.0f, -0.01f});
    std::vector<BoxPart*> holders;
    side->GetHoldingParts(holders);
    // Holders are gathered per collider, not per part. A caller that needs distinct parts has to
    // drop the repeats itself.
    EXPECT_EQ(holders, (std::vector<BoxPart*>{part, part}));
}

// Twelve valid holders stand in a row from x = -0.44 to 0.44, all at holding depth and within
// reach. The test needs more colliders than the buffer has room for: raise kOverlapBufferSize
// above 12 and the count can no longer equal it, so the row must grow too.
TEST_F(BoxContactsTest, TheQueryConsidersOnlyAsManyCollidersAsItsBufferHolds) {
    for (int i = 0; i < 12; ++i) {
        const float x = -0.44f + 0.08f * static_cast<float>(i);
        MakePart(world, "Many", {x, 0.0f, -0.04f}, Facing(0.0f), {x, 0.0f, -0.05f});
    }
    EXPECT_EQ(side->GetNrOfHoldingSides(), static_cast<int>(BoxSideBase::kOverlapBufferSize));
}

TEST_F(BoxContactsTest, ThePartItselfIsNeverItsOwnHolder) {
    // A second collider of the side lies where a holder would.
    box_test::AddSlab(*world.CreateObject("SideExtra", &side->gameObject()), {0.0f, 0.0f, -0.05f});
    // The extra collider is in reach, but it belongs to the side, whose pivot is at depth 0 from
    // itself.
    EXPECT_EQ(side->GetNrOfHoldingSides(), 0);
}

// ---------------------------------------------------------------- glue

struct GlueCase {
    const char* what;
    float depth;
    float facing;
    bool allDirections;
    // Points the part's onlyGlues at the queried side. That side then does not count the part as
    // glue, unless allDirections is set as well.
    bool tapeOfThisSideOnly;
    bool glues;
};

class GlueRule : public BoxContactsTest, public ::testing::WithParamInterface<GlueCase> {};

// Glue has looser limits than holding: a depth under 0.01 and a facing cosine over -0.7, so a part
// in the side's plane or tilted past a right angle still glues. With allDirections neither limit
// applies, but the collider must still touch the contact box.
TEST_P(GlueRule, GluesWhenTouchingFromOutsideOrInAllDirections) {
    const GlueCase& c = GetParam();
    TestPart* part =
        MakePart(world, "Glue", {0.0f, 0.0f, c.depth}, Facing(c.facing), kInContactBox, true);
    part->allDirections = c.allDirections;
    if (c.tapeOfThisSideOnly)
        part->onlyGlues = side;
    EXPECT_EQ(side->GetNrOfGlueParts(), c.glues ? 1 : 0) << c.what;
    EXPECT_EQ(side->HasGlueParts(), c.glues) << c.what;
    // The side has no child flaps here, so this shows that HasGluedChild also covers glue on the
    // side itself.
    EXPECT_EQ(side->HasGluedChild(), c.glues) << c.what;
}

// The depth 0.5 case still has its collider in the contact box; only the pivot is far off, which
// shows that allDirections skips the depth test and not the contact query.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, GlueRule,
    ::testing::Values(GlueCase{"lying on it", -0.04f, 0.0f, false, false, true},
                      GlueCase{"depth just below 0.01", 0.009f, 0.0f, false, false, true},
                      GlueCase{"depth just above 0.01", 0.011f, 0.0f, false, false, false},
                      // cos 133.5 degrees = -0.688, cos 135.5 degrees = -0.713
                      GlueCase{"facing just above -0.7", -0.04f, 133.5f, false, false, true},
                      GlueCase{"facing just below -0.7", -0.04f, 135.5f, false, false, false},
                      GlueCase{"all directions: any depth", 0.5f, 0.0f, true, false, true},
                      GlueCase{"all directions: any facing", -0.04f, 180.0f, true, false, true},
                      GlueCase{"a tape of this side alone", -0.04f, 0.0f, false, true, false},
                      GlueCase{"all directions beats a tape of one side", -0.04f, 0.0f, true, true,
                               true}));

TEST_F(BoxContactsTest, AGluedFlapBelowMakesTheSideGluedThroughItsChildren) {
    BoxSide* child = MakeSide<BoxSide>(world, "Child", {3.0f, 0.0f, 0.0f},
                                       engine::kQuaternionIdentity, &side->gameObject());
    world.Frame();  // the flap registers with its parent
    ASSERT_EQ(side->GetChildren().size(), 1u);
    EXPECT_FALSE(side->HasGluedChild());
    // Tape at x = 3 lies over the child and out of the side's own reach, so the side can learn of
    // it only by asking its children.
    MakePart(world, "Tape", {3.0f, 0.0f, -0.04f}, Facing(0.0f), {3.0f, 0.0f, -0.05f}, true);
    EXPECT_FALSE(side->HasGlueParts());
    EXPECT_TRUE(child->HasGlueParts());
    EXPECT_TRUE(side->HasGluedChild());
}

// ---------------------------------------------------------------- the parent

TEST_F(BoxContactsTest, ASidesParentNeitherHoldsNorGluesIt) {
    // The parent lies right where a holder would; an unrelated twin beside it holds.
    BoxSideBottom* parent = MakeSide(world, "Parent", {5.0f, 0.0f, -0.05f});
    // At z -0.05 the parent is 0.05 on the outer side of the child and faces the same way, which
    // would make any other part a holder.
    BoxSide* child = MakeSide<BoxSide>(world, "Child", {5.0f, 0.0f, 0.0f},
                                       engine::kQuaternionIdentity, &parent->gameObject());
    ASSERT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->GetNrOfHoldingSides(), 0);

    // Glue is switched on just for this check and then off again, so that the twin's check below
    // meets a plain parent.
    parent->glue = true;
    EXPECT_EQ(child->GetNrOfGlueParts(), 0);
    parent->glue = false;

    MakeSide(world, "Twin", {5.0f, 0.0f, -0.05f});
    // The twin has the parent's exact pose and is counted, so the earlier zeros come from
    // parenthood and not from the placement. The count of 1 also shows the parent is still left
    // out.
    EXPECT_EQ(child->GetNrOfHoldingSides(), 1);
}

// ---------------------------------------------------------------- ignore lists

TEST_F(BoxContactsTest, IgnoreListsBecomeSymmetricBeforeTheFirstFrame) {
    // At the start A lists B, an empty entry and C; C already lists A; B has no list at all. That
    // covers the three outcomes: a list to create, an entry to drop and an entry that must not be
    // doubled.
    TestPart* a = MakePart(world, "A", {10.0f, 0.0f, 0.0f}, Facing(0.0f), {10.0f, 0.0f, 0.0f});
    TestPart* b = MakePart(world, "B", {12.0f, 0.0f, 0.0f}, Facing(0.0f), {12.0f, 0.0f, 0.0f});
    TestPart* c = MakePart(world, "C", {14.0f, 0.0f, 0.0f}, Facing(0.0f), {14.0f, 0.0f, 0.0f});
    auto* list = a->gameObject().AddComponent<IgnorePartsBehaviour>();
    list->partsToIgnore = {engine::Ref<BoxPart>(b), engine::Ref<BoxPart>(),
                           engine::Ref<BoxPart>(c)};
    auto* cList = c->gameObject().AddComponent<IgnorePartsBehaviour>();
    cList->partsToIgnore = {engine::Ref<BoxPart>(a)};
    ASSERT_EQ(b->GetComponent<IgnorePartsBehaviour>(), nullptr);

    world.Frame();
    world.Frame();  // a list added during the first frame starts in the next

    EXPECT_EQ(list->partsToIgnore.size(), 2u) << "the empty entry is dropped";
    // Goes through all nine ordered pairs; a part without a list counts as ignoring nobody.
    for (TestPart* p : {a, b, c}) {
        for (TestPart* q : {a, b, c}) {
            const auto* pList = p->GetComponent<IgnorePartsBehaviour>();
            const auto* qList = q->GetComponent<IgnorePartsBehaviour>();
            const bool pIgnoresQ = pList != nullptr && pList->IgnoresPart(q);
            const bool qIgnoresP = qList != nullptr && qList->IgnoresPart(p);
            EXPECT_EQ(pIgnoresQ, qIgnoresP) << p->name() << " / " << q->name();
        }
    }
    // Symmetry alone would also hold if every list had been emptied, so these checks pin the
    // result: B has gained a list, and A is in it.
    ASSERT_NE(b->GetComponent<IgnorePartsBehaviour>(), nullptr);
    EXPECT_TRUE(b->GetComponent<IgnorePartsBehaviour>()->IgnoresPart(a));
    EXPECT_EQ(cList->partsToIgnore.size(), 1u) << "present once, not added again";
}

// The ignoring part stands at x = 20, far from the side, so only its list matters. The count goes
// from 2 to 1 to 0 as each holder is added to it, while the side's plain holder count stays at 2.
TEST_F(BoxContactsTest, HoldersNamedInTheIgnoringPartsListAreNotCounted) {
    TestPart* holder = MakePart(world, "Holder", {0.0f, 0.0f, -0.04f}, Facing(0.0f), kInContactBox);
    TestPart* another =
        MakePart(world, "Another", {0.3f, 0.0f, -0.04f}, Facing(0.0f), {0.3f, 0.0f, -0.05f});
    TestPart* ignoring =
        MakePart(world, "Ignoring", {20.0f, 0.0f, 0.0f}, Facing(0.0f), {20.0f, 0.0f, 0.0f});
    EXPECT_EQ(side->GetNrOfNotIgnoredHoldingSides(ignoring), 2) << "no list: every holder counts";
    ignoring->gameObject().AddComponent<IgnorePartsBehaviour>()->Add(holder);
    EXPECT_EQ(side->GetNrOfNotIgnoredHoldingSides(ignoring), 1);
    EXPECT_TRUE(side->HasNotIgnoredHoldingSides(ignoring));
    ignoring->GetComponent<IgnorePartsBehaviour>()->Add(another);
    EXPECT_FALSE(side->HasNotIgnoredHoldingSides(ignoring));
    EXPECT_EQ(side->GetNrOfHoldingSides(), 2) << "the side itself still has its holders";
}

// ---------------------------------------------------------------- directions and surfaces

TEST_F(BoxContactsTest, AChildHangsLeftOrRightOnlyAlongTheParentsSideAxis) {
    struct Case {
        float zTurn;
        Tavrel::Base::Direction expected;
    };
    // Only quarter turns give Left or Right. At 70 degrees, 20 short of Left, the answer is still
    // Up, and a half turn is Up too.
    for (const Case c :
         {Case{0.0f, Tavrel::Base::Direction::Up}, Case{90.0f, Tavrel::Base::Direction::Left},
          Case{-90.0f, Tavrel::Base::Direction::Right}, Case{180.0f, Tavrel::Base::Direction::Up},
          Case{70.0f, Tavrel::Base::Direction::Up}}) {
        BoxSide* child = MakeSide<BoxSide>(world, "Dir", {0.0f, 3.0f, 0.0f},
                                           engine::kQuaternionIdentity, &side->gameObject());
        // The turn is set relative to the parent, whose axes the direction is measured against.
        child->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, c.zTurn));
        EXPECT_EQ(side->ChildDirection(*child), c.expected) << c.zTurn;
    }
}

TEST_F(BoxContactsTest, SidesOnTheSurfaceAreTheConnectedOnesInThePlane) {
    BoxSide* inPlane = MakeSide<BoxSide>(world, "InPlane", {0.0f, 2.0f, 0.0f},
                                         engine::kQuaternionIdentity, &side->gameObject());
    BoxSide* across = MakeSide<BoxSide>(world, "Across", {0.0f, 4.0f, 0.0f},
                                        engine::kQuaternionIdentity, &inPlane->gameObject());
    BoxSide* turned = MakeSide<BoxSide>(world, "Turned", {2.0f, 0.0f, 0.0f},
                                        engine::Euler(0.0f, 90.0f, 0.0f), &side->gameObject());
    // Lets the flaps register with their parents, so that the chain can be followed downwards as
    // well as up.
    world.Frame();
    // The search starts at the far end of the chain, so it has to climb through InPlane to reach
    // the side. The result includes the starting side itself.
    const std::vector<BoxSideBase*> surface = across->GetSidesOnSurface();
    EXPECT_EQ(surface.size(), 3u);
    for (BoxSideBase* s : {static_cast<BoxSideBase*>(side), static_cast<BoxSideBase*>(inPlane),
                           static_cast<BoxSideBase*>(across)}) {
        EXPECT_NE(std::find(surface.begin(), surface.end(), s), surface.end());
    }
    EXPECT_EQ(std::find(surface.begin(), surface.end(), turned), surface.end());
}

}  // namespace
