/*
 * Checks how the generator finds a box for every part of an order. The sources are tried in
 * layers: start boxes in the first levels, then the boxes of the part's archetype in turn, then a
 * random draw once those are used up, with a level-bound box replacing the choice at its level.
 * The tests set up boxes and solved counts in the save and compare the box ids that come back. The
 * generator takes its random source as an argument, so a test can also count the draws.
 */
#include "meta/orders/PuzzleGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "meta/orders/OrderTestSupport.h"

namespace {

// All three belong to the archetype "Small", which has exactly three boxes, so the number in a box
// id shows the place that was used.
const std::vector<std::string> kThreeChairParts = {"Chair_Seat", "Chair_Back", "Chair_Legs"};

class PuzzleGeneratorTest : public order_test::SmallCatalogue {
  protected:
    // Five start boxes without an archetype of their own.
    void UseStartBoxes(int count) {
        // The ids carry their position in the list, which makes the expected offsets readable in
        // the tables.
        std::vector<engine::Ref<Box>> start;
        for (int i = 0; i < count; ++i)
            start.emplace_back(data_test::MakeBox(world, "Start_" + std::to_string(i)));
        generator->SetStartBoxes(std::move(start));
    }

    // Makes a new source from the seed on every call, so one case cannot shift the draws of the
    // next.
    std::vector<std::string> BoxesFor(const std::vector<std::string>& parts, int seed = 1) {
        engine::SeededRandom random(seed);
        std::vector<std::string> ids;
        for (const PuzzleDefinition& puzzle : generator->GetPuzzleDefinitions(parts, random))
            ids.push_back(puzzle.box.Id());
        return ids;
    }
};

TEST_F(PuzzleGeneratorTest, StartBoxesServeTheFirstLevelsThenTheArchetypesTakeOver) {
    UseStartBoxes(5);
    InitDatabases();
    struct Case {
        int level;
        std::vector<std::string> boxes;
    };
    // The start box for a part is at level - 1 plus the part's place. At level 4 the places are 3,
    // 4 and 5; the list ends at 4, so the third part goes to its archetype and takes the third
    // small box.
    const Case cases[] = {
        {1, {"Start_0", "Start_1", "Start_2"}},
        {3, {"Start_2", "Start_3", "Start_4"}},
        // The parts in start boxes still count for the archetype's offset.
        {4, {"Start_3", "Start_4", "Box_S2"}},
        {6, {"Box_S0", "Box_S1", "Box_S2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        EXPECT_EQ(BoxesFor(kThreeChairParts), c.boxes);
    }
}

TEST_F(PuzzleGeneratorTest, PartsOfOneArchetypeTakeItsNextBoxesInTurn) {
    InitDatabases();
    SetLevel(10);
    // The two archetypes alternate to show that each keeps its own count: the third part is only
    // the second small one and gets Box_S1.
    const std::vector<std::string> mixed = {"Chair_Seat", "Lamp_Base", "Chair_Back", "Lamp_Shade"};
    EXPECT_EQ(BoxesFor(mixed), (std::vector<std::string>{"Box_S0", "Box_F0", "Box_S1", "Box_F1"}));

    save->PuzzleSolved(ArchetypeId("Small"));
    EXPECT_EQ(BoxesFor(mixed), (std::vector<std::string>{"Box_S1", "Box_F0", "Box_S2", "Box_F1"}))
        << "the solved boxes of an archetype move its order on";
}

TEST_F(PuzzleGeneratorTest, AStartBoxCountsForItsOwnArchetype) {
    // The list holds a single start box, so just the first part can ride in one.
    generator->SetStartBoxes({engine::Ref<Box>(BoxNamed("Box_F0"))});
    InitDatabases();
    // The chair part rides in the flat start box, so the lamp part is the
    // second of the flat archetype.
    EXPECT_EQ(BoxesFor({"Chair_Seat", "Lamp_Base"}),
              (std::vector<std::string>{"Box_F0", "Box_F1"}));
}

TEST_F(PuzzleGeneratorTest, ARepeatedRandomBoxIsDrawnAgainAtMostTenTimes) {
    // As many solved boxes as the archetype has, so its boxes in turn are used up and the choice
    // becomes random.
    for (int solved = 0; solved < 3; ++solved)
        save->PuzzleSolved(ArchetypeId("Small"));
    boxes->excludeFromRandom = {engine::Ref<Box>(BoxNamed("Box_S0")),
                                engine::Ref<Box>(BoxNamed("Box_S1"))};
    InitDatabases();
    SetLevel(10);

    // One box left to draw: it repeats, is drawn ten more times, and stands.
    engine::SeededRandom random(77);
    const auto puzzles = generator->GetPuzzleDefinitions({"Chair_Seat", "Chair_Back"}, random);
    ASSERT_EQ(puzzles.size(), 2u);
    EXPECT_EQ(puzzles[0].box.Id(), "Box_S2");
    EXPECT_EQ(puzzles[1].box.Id(), "Box_S2");
    // Repeats the expected draws on a twin source: one for the first part, one for the second and
    // kMaxRepeats = 10 for the redraws. If both sources then give the same next value, the
    // generator drew just as often.
    engine::SeededRandom expected(77);
    for (int draw = 0; draw < 1 + 1 + PuzzleGenerator::kMaxRepeats; ++draw)
        expected.Next(0, 1);
    EXPECT_EQ(random.Next(), expected.Next()) << "one draw per choice, twelve in all";
}

TEST_F(PuzzleGeneratorTest, RandomBoxesOfOneOrderDifferWhenTheyCan) {
    for (int solved = 0; solved < 3; ++solved)
        save->PuzzleSolved(ArchetypeId("Small"));
    // Leaves Box_S1 and Box_S2 to draw from, enough for two different boxes.
    boxes->excludeFromRandom = {engine::Ref<Box>(BoxNamed("Box_S0"))};
    InitDatabases();
    SetLevel(10);
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const auto ids = BoxesFor({"Chair_Seat", "Chair_Back"}, seed);
        EXPECT_NE(ids[0], ids[1]);
        EXPECT_NE(ids[0], "Box_S0");
        EXPECT_NE(ids[1], "Box_S0");
    }
}

TEST_F(PuzzleGeneratorTest, ALevelBoundBoxReplacesTheChoiceWithoutTakingItsArchetype) {
    // Has an archetype of its own on purpose: if the replaced part counted for that one, the third
    // part at level 10 would get Box_S1 instead of Box_S2.
    Box* levelBox = data_test::MakeBox(world, "Box_Level", "LevelBound");
    // Levels and boxes are matched by index. The second part of an order at level 1 belongs to
    // level 2, and at level 10 to level 11, so in both cases the middle box is replaced.
    boxes->singleBoxDB.levels = {2, 11};
    boxes->singleBoxDB.boxes = {engine::Ref<Box>(levelBox), engine::Ref<Box>(levelBox)};
    UseStartBoxes(5);
    InitDatabases();
    struct Case {
        int level;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {1, {"Start_0", "Box_Level", "Start_2"}},
        // The replaced part keeps the chair's archetype: the third part is the
        // third of the small boxes.
        {10, {"Box_S0", "Box_Level", "Box_S2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        EXPECT_EQ(BoxesFor(kThreeChairParts), c.boxes);
    }
}

TEST_F(PuzzleGeneratorTest, WithoutAnyBoxThePuzzleIsEmptyAndTheLogSaysSo) {
    // Both lists are emptied before the databases are initialised, so the archetypes are set up
    // without boxes.
    boxes->smallBoxes.clear();
    boxes->flatBoxes.clear();
    InitDatabases();
    SetLevel(10);
    engine::LogCapture log;
    engine::SeededRandom random(1);
    const auto puzzles = generator->GetPuzzleDefinitions({"Chair_Seat"}, random);
    // The puzzle is still returned, with its part id and no box, so the result keeps one entry per
    // part asked for.
    ASSERT_EQ(puzzles.size(), 1u);
    EXPECT_TRUE(puzzles[0].IsEmpty());
    EXPECT_EQ(puzzles[0].partId, "Chair_Seat");
    EXPECT_TRUE(log.Contains("found no box for the part Chair_Seat"));
}

}  // namespace
