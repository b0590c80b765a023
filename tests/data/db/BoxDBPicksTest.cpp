// How BoxDB picks a box for an archetype, draw by draw: the fixed order by
// solved boxes and offset, then one draw of the caller's seeded source that
// skips excluded boxes, and on every call exactly one draw of the engine's
// source. Also the fallbacks of the lookups that have nothing to give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/ListExtensions.h"
#include "data/DataTestSupport.h"
#include "data/db/BoxDB.h"
#include "engine/random/Random.h"

namespace {

using data_test::MakeBox;

// Seeded draws taken by `random` since it was made from `seed`: the first
// count whose replay lines up with what `random` draws next.
int SeededDrawsTaken(engine::SeededRandom random, int seed) {
    const double next = random.NextDouble();
    for (int draws = 0; draws < 8; ++draws) {
        engine::SeededRandom replay(seed);
        for (int i = 0; i < draws; ++i)
            replay.Next();
        if (replay.NextDouble() == next)
            return draws;
    }
    return -1;
}

// Draws taken from the engine's source since it stood at `start`.
int GlobalDrawsTaken(const engine::RandomState& start) {
    const engine::RandomState now = engine::Random::GetState();
    engine::Random::SetState(start);
    for (int draws = 0; draws < 8; ++draws) {
        if (engine::Random::GetState() == now)
            return draws;
        engine::Random::Value();
    }
    return -1;
}

// Archetype Cup: four boxes, the first and the third never drawn at random;
// archetype Lid: one box, excluded.
class BoxDBPicksTest : public data_test::SavedWorld {
  protected:
    BoxDBPicksTest() {
        for (const char* id : {"Cup_1", "Cup_2", "Cup_3", "Cup_4"})
            cups.push_back(MakeBox(world, id, "Cup", {"Cup_Part"}));
        lid = MakeBox(world, "Lid_1", "Lid", {"Lid_Part"});
        db.smallBoxes = {engine::Ref<Box>(cups[0]), engine::Ref<Box>(cups[1])};
        db.bigBoxes = {engine::Ref<Box>(lid), engine::Ref<Box>(cups[2])};
        db.flatBoxes = {engine::Ref<Box>(cups[3])};
        db.excludeFromRandom = {engine::Ref<Box>(cups[0]), engine::Ref<Box>(cups[2]),
                                engine::Ref<Box>(lid)};
        db.Init();
    }

    struct Pick {
        std::string box;
        int globalDraws = 0;
        int seededDraws = 0;
    };

    Pick PickFor(const char* archetype, int offset, int seed) {
        engine::Random::InitState(77);
        const engine::RandomState start = engine::Random::GetState();
        engine::SeededRandom random(seed);
        const Box* box = db.GetBoxFab(ArchetypeId(archetype), offset, random);
        Pick pick;
        pick.box = box != nullptr ? box->Id().Id() : "none";
        pick.globalDraws = GlobalDrawsTaken(start);
        pick.seededDraws = SeededDrawsTaken(random, seed);
        return pick;
    }

    BoxDB db;
    std::vector<Box*> cups;
    Box* lid = nullptr;
};

TEST_F(BoxDBPicksTest, SolvedBoxesAndOffsetWalkTheListThenOneSeededDrawSkipsTheExcluded) {
    const std::vector<std::string> drawable = {"Cup_2", "Cup_4"};
    struct Case {
        int solved;
        int offset;
        const char* expected;  // null: drawn from `drawable`
    };
    const Case cases[] = {
        {0, 0, "Cup_1"}, {0, 1, "Cup_2"},  {0, 2, "Cup_3"},  {0, 3, "Cup_4"},
        {0, 4, nullptr}, {0, -1, nullptr},  // before the list: drawn as well, never read outside it
        {1, 0, "Cup_2"}, {1, 1, "Cup_3"},   // excluded boxes come in order too
        {2, 1, "Cup_4"}, {2, 2, nullptr},  {2, -1, "Cup_2"}, {3, 0, "Cup_4"},
        {4, 0, nullptr}, {9, -6, "Cup_4"}, {9, 3, nullptr},
    };
    // The cases come in ascending solved counts, so the save only ever counts up.
    for (const Case& c : cases) {
        while (save->GetBoxedSolvedByArchetype(ArchetypeId("Cup")) < c.solved)
            save->PuzzleSolved(ArchetypeId("Cup"));
        ASSERT_EQ(save->GetBoxedSolvedByArchetype(ArchetypeId("Cup")), c.solved);
        for (int seed : {10001, 10002, 10003, 10004}) {
            SCOPED_TRACE(testing::Message()
                         << "solved " << c.solved << ", offset " << c.offset << ", seed " << seed);
            const Pick pick = PickFor("Cup", c.offset, seed);
            EXPECT_EQ(pick.globalDraws, 1) << "the fallback is drawn whatever comes out";
            if (c.expected != nullptr) {
                EXPECT_EQ(pick.box, c.expected);
                EXPECT_EQ(pick.seededDraws, 0);
            } else {
                engine::SeededRandom replay(seed);
                EXPECT_EQ(pick.box, Tavrel::Base::ListExtensions::GetRandom(drawable, replay));
                EXPECT_EQ(pick.seededDraws, 1);
            }
        }
    }
    EXPECT_EQ(save->GetBoxedSolvedByArchetype(ArchetypeId("Lid")), 0);
}

TEST_F(BoxDBPicksTest, WhenEveryBoxIsExcludedOneOfTheArchetypesOwnIsDrawnWithAWarning) {
    engine::LogCapture log;
    const Pick pick = PickFor("Lid", 1, 5);
    EXPECT_EQ(pick.box, "Lid_1") << "a box that can show the part";
    EXPECT_EQ(pick.globalDraws, 1);
    EXPECT_EQ(pick.seededDraws, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "every box of the archetype Lid is excluded from the random choice"));
}

TEST_F(BoxDBPicksTest, AnUnknownArchetypeTakesTheFallbackAndNoSeededDraw) {
    for (const char* archetype : {"Saucer", ""}) {
        SCOPED_TRACE(archetype);
        engine::Random::InitState(77);
        const std::vector<std::string> reuse = {"Cup_1", "Cup_2", "Lid_1", "Cup_3", "Cup_4"};
        const std::string expected = Tavrel::Base::ListExtensions::GetRandom(reuse);
        const Pick pick = PickFor(archetype, 0, 3);
        EXPECT_EQ(pick.box, expected);
        EXPECT_EQ(pick.globalDraws, 1);
        EXPECT_EQ(pick.seededDraws, 0);
    }
}

TEST(BoxDBWithoutBoxes, LookupsLogAndGiveNoneInsteadOfFailing) {
    engine::World world;
    BoxDB db;
    db.Init();
    engine::LogCapture log;
    engine::Random::InitState(4);
    const engine::RandomState start = engine::Random::GetState();
    engine::SeededRandom random(1);

    EXPECT_EQ(db.GetBoxFab(ArchetypeId("Cup"), 0, random), nullptr);
    EXPECT_EQ(GlobalDrawsTaken(start), 0) << "an empty list gives nothing to draw";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BoxDB has no reusable box"));
    log.Clear();
    EXPECT_EQ(db.GetBoxFab(BoxId("Cup_1")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No box found with id: Cup_1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BoxDB has no reusable box"));
    EXPECT_TRUE(db.GetArchetypeId("Cup_Part").IsEmpty());

    log.Clear();
    Box* box = nullptr;
    EXPECT_FALSE(db.TryGetSingleBox(5, box));
    EXPECT_EQ(box, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SingleBoxDB has no levels"));
}

TEST(SingleBoxDB, WithoutLevelsEveryLevelGetsNoneAndAWarning) {
    engine::World world;
    SingleBoxDB single;
    single.interval = 10;
    single.boxes.emplace_back(MakeBox(world, "Box_Level"));
    for (int level : {0, 1, 5, 10, 11}) {
        engine::LogCapture log;
        Box* box = nullptr;
        EXPECT_FALSE(single.TryGetBoxFab(level, box)) << level;
        EXPECT_EQ(box, nullptr);
        EXPECT_FALSE(single.UseSingleBox(level));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "level " + std::to_string(level) + " gets no level-bound box"));
    }
}

}  // namespace
