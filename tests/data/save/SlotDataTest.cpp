/*
 * Pins two save records: a slot's parts with the lowest index still open, and a puzzle
 * definition's round trip through its saved form.
 */
#include "data/save/SlotData.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/save/PuzzleDefSave.h"

namespace {

struct FirstMissingCase {
    std::vector<int> placed;
    int expected;
};

TEST(SlotData, FirstPartIndexNotFoundIsTheFirstGap) {
    // An unbroken run from 0 gives the next index, so {0, 1, 2} expects 3. A repeat fills no
    // further index: {0, 0, 1} expects 2.
    const FirstMissingCase cases[] = {
        {{}, 0}, {{0, 1, 3}, 2}, {{1, 2}, 0}, {{0, 1, 2}, 3}, {{2, 0}, 1}, {{0, 0, 1}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.placed));
        EXPECT_EQ(SlotData(ItemId("Chair"), c.placed).FirstPartIndexNotFound(), c.expected);
    }
}

TEST(SlotData, HoldsEachPartOnceAndItsItemAsAnId) {
    const SlotData slot(ItemId("Chair"), std::vector<int>{3, 1, 3});
    // The set drops the second 3.
    EXPECT_EQ(slot.parts, (std::set<int>{1, 3}));
    EXPECT_EQ(slot.GetItemId(), ItemId("Chair"));
    EXPECT_TRUE(SlotData().GetItemId().IsEmpty());
}

TEST(PuzzleDefSave, KeepsTheDefinitionsBoxAndPart) {
    const PuzzleDefinition definition(BoxId("Box_Small"), "Lamp_Shade");
    const PuzzleDefinition back = PuzzleDefSave(definition).ToDefinition();
    EXPECT_EQ(back.box, BoxId("Box_Small"));
    EXPECT_EQ(back.partId, "Lamp_Shade");
    EXPECT_TRUE(PuzzleDefSave().ToDefinition().IsEmpty());
}

}  // namespace
