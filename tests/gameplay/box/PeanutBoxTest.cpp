// Packing peanuts: frozen until a flap next to them starts to fold.

#include "gameplay/box/PeanutBox.h"

#include <gtest/gtest.h>

#include "FastenerFixtures.h"
#include "gameplay/box/Peanut.h"

namespace {

using box_test::BoxScene;
using box_test::FourFlapBox;
using box_test::PartNamed;
using box_test::TapPart;

int Moving(const Box& box) {
    int n = 0;
    for (const Peanut* p : box.gameObject().GetComponentsInChildren<Peanut>())
        n += p->body->isKinematic() ? 0 : 1;
    return n;
}

TEST(PeanutBox, OnlyTheInnermostFlapNextToThePeanutsLetsThemGo) {
    BoxScene scene;
    // Fixed walls: the top flaps fold onto the bottom and take no wall along.
    nlohmann::json description = FourFlapBox(
        R"([{"id": "Cord", "kind": "rope", "axis": "z", "offset": 0.4},
            {"id": "Peanuts", "kind": "peanuts", "rows": 3, "columns": 4}])");
    for (auto& [face, wall] : description["walls"].items())
        wall["wall"] = "fixed";
    Box* box = scene.Spawn(description);
    auto* group = PartNamed<PeanutBox>(*box, "Peanuts");
    ASSERT_NE(group, nullptr);
    const auto live = box->gameObject().GetComponentsInChildren<Peanut>();
    const auto all = box->gameObject().GetComponentsInChildren<Peanut>(true);
    EXPECT_EQ(all.size(), 12u);
    EXPECT_LT(live.size(), all.size()) << "those reaching into the sides are gone before play";
    EXPECT_FALSE(live.empty());
    EXPECT_FALSE(group->adjacentSides.empty());

    // A rope opening next to the group, and the top flaps lying on the side
    // ones, let nothing go.
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Cord")).folded);
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Front_Top")).folded);
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Back_Top")).folded);
    EXPECT_FALSE(group->activated);
    EXPECT_EQ(Moving(*box), 0);
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Left_Top")).folded);
    EXPECT_TRUE(group->activated);
    EXPECT_EQ(Moving(*box), static_cast<int>(live.size()));
}

TEST(PeanutBox, AGroupWithoutPeanutsFindsNoFlapsAndStaysFrozen) {
    BoxScene scene;
    Box* box = scene.Spawn(
        FourFlapBox(R"([{"id": "Peanuts", "kind": "peanuts", "rows": 1, "columns": 2}])"));
    auto* group = PartNamed<PeanutBox>(*box, "Peanuts");
    EXPECT_TRUE(box->gameObject().GetComponentsInChildren<Peanut>().empty());
    EXPECT_TRUE(group->adjacentSides.empty());
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Front_Top")).folded);
    EXPECT_FALSE(group->activated);
}

}  // namespace
