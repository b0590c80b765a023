/*
 * Checks the vertex push of BumpaBump by calling Map directly with hand-worked points, then checks
 * through a spawned box that DoBump runs the modifier over time and switches it off again.
 */
#include "gameplay/box/BumpaBump.h"

#include <gtest/gtest.h>

#include "FastenerFixtures.h"
#include "engine/deform/MeshModifier.h"
#include "engine/render/MeshFilter.h"

namespace {

using engine::Vector3;

TEST(BumpaBump, PushesVerticesBackAroundItsCentres) {
    BumpaBump bump;
    bump.amount = 0.1f;
    EXPECT_EQ(bump.Map(0, {0.0f, 0.0f, 0.3f}), (Vector3{0.0f, 0.0f, 0.3f}))
        << "no centres, no bump";
    bump.SetPositions({{0.0f, 0.0f, 0.0f}});
    // The vertex sits straight behind the centre, so it takes the full amount: 0.3 - 0.1 = 0.2.
    const Vector3 atCentre = bump.Map(0, {0.0f, 0.0f, 0.3f});
    EXPECT_NEAR(atCentre.z, 0.2f, 1e-6f);
    // At 0.25 from the centre half the amount is left, 0 - 0.05, and at 0.6 the vertex is out of
    // reach and comes back unchanged.
    EXPECT_NEAR(bump.Map(1, {0.25f, 0.0f, 0.0f}).z, -0.05f, 1e-6f);
    EXPECT_EQ(bump.Map(2, {0.6f, 0.0f, 0.0f}), (Vector3{0.6f, 0.0f, 0.0f}));
    EXPECT_EQ(bump.ModifierName(), "Simple");
    EXPECT_EQ(bump.GetHelpURL(), "SimpleMod.htm");
}

TEST(BumpaBump, DoBumpDentsTheFlapAlongTheTryOpenCurveAndStops) {
    box_test::BoxScene scene;
    Box* box = scene.Spawn(box_test::ClassicBox());
    BoxSide* side = scene.Side(*box, "Front_Top");
    side->DoBump({{0.0f, 0.0f, 0.0f}});
    EXPECT_EQ(scene.Plays("FoldFailBob"), 1);
    ASSERT_NE(side->bump.Get(), nullptr);
    EXPECT_TRUE(side->bump->enabled());
    auto* filter = side->mesh->GetComponent<engine::MeshFilter>();
    const auto shared = filter->sharedMesh();
    // The condition never holds, so this simply steps four frames into the curve.
    scene.world.RunUntil([] { return false; }, 4);
    EXPECT_GT(side->bump->amount, 0.0f);
    scene.world.RunUntil([] { return false; }, 30);
    EXPECT_FALSE(side->bump->enabled()) << "off when the curve has played";
    side->DoBump({{0.1f, 0.0f, 0.0f}});
    EXPECT_EQ(side->mesh->gameObject().GetComponents<BumpaBump>().size(), 1u) << "made once";
}

}  // namespace
