/*
 * Pins down the text form of a box and part pair and when such a pair counts as empty.
 */
#include "meta/orders/PuzzleDefinition.h"

#include <gtest/gtest.h>

namespace {

TEST(PuzzleDefinition, TextIsBoxColonPart) {
    EXPECT_EQ(PuzzleDefinition(BoxId("Box_A"), "Chair_Leg").ToString(), "Box_A: Chair_Leg");
    // The separator stays even when both sides are empty, so the text itself is never empty.
    EXPECT_EQ(PuzzleDefinition(BoxId(), "").ToString(), ": ");
}

TEST(PuzzleDefinition, EmptyWhenBoxOrPartIsMissing) {
    struct Case {
        const char* box;
        const char* part;
        bool empty;
    };
    // One missing side is enough.
    const Case cases[] = {{"Box_A", "Leg", false}, {"", "Leg", true}, {"Box_A", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "/" + c.part);
        EXPECT_EQ(PuzzleDefinition(BoxId(c.box), c.part).IsEmpty(), c.empty);
    }
}

}  // namespace
