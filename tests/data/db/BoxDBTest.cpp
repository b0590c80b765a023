/*
 * Exercises the ways BoxDB finds a box: by archetype, by part, by box id and by level. For an
 * archetype, the solved count in the save plus the offset is an index into its boxes, and past the
 * end the caller's seeded source draws among those not excluded. Such a pick also advances the
 * engine's shared random source once, so tests that compare a fallback set that source to a known
 * seed first. The last test drives SingleBoxDB alone, without a save.
 */
#include "data/db/BoxDB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/ListExtensions.h"
#include "data/DataTestSupport.h"
#include "engine/random/Random.h"

namespace {

using data_test::MakeBox;

// Archetype A: three small boxes (the first never drawn at random) and one
// flat box; archetype B: one medium box; a box without an archetype; two
// level-bound boxes.
class BoxDBTest : public data_test::SavedWorld {
  protected:
    // The lists are complete before Init() runs, because Init() gives the boxes their ids and the
    // lookups work from what was listed. "Shared" sits in boxes of both archetypes on purpose, to
    // test which one claims it.
    BoxDBTest() {
        a1 = MakeBox(world, "Box_A1", "A", {"Cup", "Shared"});
        a2 = MakeBox(world, "Box_A2", "A", {"Cup"});
        a3 = MakeBox(world, "Box_A3", "A", {"Cup"});
        b1 = MakeBox(world, "Box_B1", "B", {"Shared", "Plate"});
        plain = MakeBox(world, "Box_Plain");
        a4 = MakeBox(world, "Box_A4", "A", {"Spoon"});
        db.smallBoxes = {engine::Ref<Box>(a1), engine::Ref<Box>(a2), engine::Ref<Box>(a3)};
        db.mediumBoxes = {engine::Ref<Box>(b1), engine::Ref<Box>(plain)};
        db.flatBoxes = {engine::Ref<Box>(a4)};
        // Exclusion only concerns the random draw: Box_A1 still comes first in the fixed order.
        db.excludeFromRandom = {engine::Ref<Box>(a1)};
        level5 = MakeBox(world, "Box_Level_05");
        level15 = MakeBox(world, "Box_Level_15");
        // Level 5 is listed and takes the first box; one interval later, level 15 takes the
        // second.
        db.singleBoxDB.levels = {5};
        db.singleBoxDB.interval = 10;
        db.singleBoxDB.boxes = {engine::Ref<Box>(level5), engine::Ref<Box>(level15)};
        db.Init();
    }

    // Each call makes a new source from the seed, so equal arguments repeat the same seeded draw.
    // A null box becomes "none", which lets a failed lookup show as a readable mismatch instead of
    // a crash.
    std::string Pick(const ArchetypeId& archetype, int offset, int seed = 1) {
        engine::SeededRandom random(seed);
        const Box* box = db.GetBoxFab(archetype, offset, random);
        return box != nullptr ? box->Id().Id() : "none";
    }

    BoxDB db;
    Box* a1 = nullptr;
    Box* a2 = nullptr;
    Box* a3 = nullptr;
    Box* a4 = nullptr;
    Box* b1 = nullptr;
    Box* plain = nullptr;
    Box* level5 = nullptr;
    Box* level15 = nullptr;
};

TEST_F(BoxDBTest, InitNamesEveryBoxAfterItsObject) {
    EXPECT_EQ(a1->Id(), BoxId("Box_A1"));
    EXPECT_EQ(plain->Id(), BoxId("Box_Plain"));
    EXPECT_EQ(level15->Id(), BoxId("Box_Level_15"));
}

TEST_F(BoxDBTest, AnArchetypesBoxesComeInListOrderThenFromTheSeededSource) {
    const ArchetypeId a("A");
    EXPECT_EQ(Pick(a, 0), "Box_A1");
    EXPECT_EQ(Pick(a, 1), "Box_A2");
    EXPECT_EQ(Pick(a, 2), "Box_A3");
    EXPECT_EQ(Pick(a, 3), "Box_A4") << "the flat box follows the small ones";

    // Past the list: one draw from the given source among the boxes not excluded.
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        // A second source with the same seed predicts the pick. This holds only if the database
        // takes one draw over the same number of candidates in the same order, so the names here
        // must keep list order.
        engine::SeededRandom expected(seed);
        const std::vector<std::string> candidates = {"Box_A2", "Box_A3", "Box_A4"};
        EXPECT_EQ(Pick(a, 4, seed), Tavrel::Base::ListExtensions::GetRandom(candidates, expected))
            << "seed " << seed;
        EXPECT_NE(Pick(a, 4, seed), "Box_A1") << "an excluded box is never drawn";
    }
}

// Two solved boxes plus offset 0 give index 2, the third box of A. B has no solved boxes and still
// starts at its first.
TEST_F(BoxDBTest, SolvedBoxesStepTheArchetypesOrder) {
    save->PuzzleSolved(ArchetypeId("A"));
    save->PuzzleSolved(ArchetypeId("A"));
    EXPECT_EQ(Pick(ArchetypeId("A"), 0), "Box_A3");
    EXPECT_EQ(Pick(ArchetypeId("B"), 0), "Box_B1") << "other archetypes keep their own count";
}

TEST_F(BoxDBTest, EveryPickByArchetypeDrawsOnceFromTheEngineSource) {
    struct Case {
        const char* archetype;
        int offset;
    };
    // The cases cover a pick from the fixed order, one past its end, an unknown archetype and an
    // empty one. The engine's source must stand at the same state after each, so later draws from
    // it do not depend on how the box was found.
    for (const Case& c : {Case{"A", 0}, Case{"A", 9}, Case{"Unknown", 0}, Case{"", 0}}) {
        engine::Random::InitState(21);
        engine::Random::Value();
        const engine::RandomState oneDraw = engine::Random::GetState();

        engine::Random::InitState(21);
        engine::SeededRandom random(4);
        db.GetBoxFab(ArchetypeId(c.archetype), c.offset, random);
        EXPECT_EQ(engine::Random::GetState(), oneDraw) << c.archetype << " " << c.offset;
    }
}

TEST_F(BoxDBTest, AnUnknownArchetypeGetsTheReusableFallback) {
    engine::Random::InitState(8);
    // The order is small, medium, flat, and the draw depends on it. Box_A1 is present although
    // excluded from archetype draws, and the level-bound boxes are absent.
    const std::vector<std::string> reuse = {"Box_A1", "Box_A2",    "Box_A3",
                                            "Box_B1", "Box_Plain", "Box_A4"};
    const std::string expected = Tavrel::Base::ListExtensions::GetRandom(reuse);
    engine::Random::InitState(8);
    EXPECT_EQ(Pick(ArchetypeId("Unknown"), 0), expected);
    engine::Random::InitState(8);
    EXPECT_EQ(Pick(ArchetypeId(), 0), expected);
}

TEST_F(BoxDBTest, WhenEveryBoxOfTheArchetypeIsExcludedOneOfItsOwnBoxesServes) {
    // Added after Init(), and the pick at offset 1 still honours it, so the exclusion list is read
    // when picking, not fixed at Init().
    db.excludeFromRandom.emplace_back(b1);
    EXPECT_EQ(Pick(ArchetypeId("B"), 0), "Box_B1") << "the fixed order ignores the exclusion";
    engine::LogCapture log;
    EXPECT_EQ(Pick(ArchetypeId("B"), 1), "Box_B1") << "rather than no box at all";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "every box of the archetype B"));
}

TEST_F(BoxDBTest, APartListedTwiceBelongsToTheArchetypeMetFirst) {
    // Box_A1 is listed before Box_B1, so A claims "Shared" and the later listing does not replace
    // it.
    EXPECT_EQ(db.GetArchetypeId("Shared"), ArchetypeId("A"));
    EXPECT_EQ(db.GetArchetypeId("Plate"), ArchetypeId("B"));
    EXPECT_EQ(db.GetArchetypeId("Spoon"), ArchetypeId("A"));
    EXPECT_TRUE(db.IsInArcheType("Plate"));
    EXPECT_FALSE(db.IsInArcheType("Teapot"));

    engine::Random::InitState(5);
    const std::vector<ArchetypeId> all = {ArchetypeId("A"), ArchetypeId("B")};
    const ArchetypeId expected = Tavrel::Base::ListExtensions::GetRandom(all);
    engine::Random::InitState(5);
    EXPECT_EQ(db.GetArchetypeId("Teapot"), expected) << "an unlisted part draws an archetype";

    // This plate belongs to no box. The overload for a part goes by its id: "Plate" leads to
    // archetype B, whose first box is b1.
    engine::Object* holder = world.CreateObject("Holder");
    const ItemPart* plate = data_test::AddPart(*holder, "Plate");
    engine::SeededRandom random(1);
    EXPECT_EQ(db.GetBoxFab(*plate, 0, random), b1);
}

TEST_F(BoxDBTest, ABoxIdFindsItsBoxOrWarnsAndFallsBack) {
    EXPECT_EQ(db.GetBoxFab(BoxId("Box_A2")), a2);
    EXPECT_EQ(db.GetBoxFab(BoxId("Box_Level_15")), level15) << "level-bound boxes are found too";

    engine::LogCapture log;
    engine::Random::InitState(2);
    // Which box comes out is left to the draw; the test only requires a box that is not
    // level-bound.
    const Box* fallback = db.GetBoxFab(BoxId("Box_Gone"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No box found with id: Box_Gone"));
    ASSERT_NE(fallback, nullptr);
    EXPECT_NE(fallback, level5) << "the fallback is a reusable box";
    EXPECT_NE(fallback, level15);
}

TEST(SingleBoxDB, LevelBoundBoxesFollowTheListThenTheInterval) {
    engine::World world;
    SingleBoxDB single;
    single.levels = {2, 5};
    single.interval = 10;
    for (int i = 0; i < 4; ++i) {
        single.boxes.emplace_back(MakeBox(world, "Box_" + std::to_string(i)));
    }
    struct Case {
        int level;
        int box;  // -1: none
    };
    // Levels 2 and 5 take boxes 0 and 1 by position. After the last listed level, every tenth one
    // takes the next box: 15 is 5 + 10, box 2, and 25 is box 3. Level 35 would need box 4, which
    // does not exist, and 20 is 15 past level 5, not a multiple of 10.
    const Case cases[] = {{2, 0},   {5, 1},  {15, 2}, {25, 3}, {35, -1},
                          {20, -1}, {1, -1}, {3, -1}, {6, -1}};
    for (const Case& c : cases) {
        Box* box = nullptr;
        const bool found = single.TryGetBoxFab(c.level, box);
        EXPECT_EQ(found, c.box >= 0) << "level " << c.level;
        EXPECT_EQ(single.UseSingleBox(c.level), c.box >= 0) << "level " << c.level;
        if (c.box >= 0) {
            EXPECT_EQ(box, single.boxes[static_cast<std::size_t>(c.box)].Get());
        }
    }

    // A zero interval must not be used as a divisor; listed levels keep their boxes regardless.
    single.interval = 0;
    Box* box = nullptr;
    EXPECT_FALSE(single.TryGetBoxFab(15, box)) << "no interval, no further boxes";
    EXPECT_TRUE(single.TryGetBoxFab(5, box));

    // With the list empty there is no last level to count intervals from.
    single.levels.clear();
    EXPECT_FALSE(single.TryGetBoxFab(5, box)) << "no listed level: none, and no fault";
}

}  // namespace
