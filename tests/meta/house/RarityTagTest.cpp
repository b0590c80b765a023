// The rarity tags of parts in play, on the shipped items: made from the
// shipped tag template on the first show, popping in and shrinking away.

#include <gtest/gtest.h>

#include "data/db/ItemDB.h"
#include "data/items/ItemPart.h"
#include "data/items/ItemRarity.h"
#include "meta/house/HouseTestSupport.h"
#include "meta/house/RarityTag.h"
#include "meta/house/RarityTagSpawn.h"

namespace {

// Each test works on a fresh copy of an item, so showing and hiding tags does not touch the
// shipped one.
class RarityTags : public house_test::HouseWorld {
  protected:
    void SetUp() override { Start(); }

    // The first part's spawner of a copy of `fab` under a parent of x scale `scale`.
    RarityTagSpawn& SpawnOf(const Item& fab, float scale = 1.0f) {
        engine::Object* parent = world.CreateObject("Holder");
        // The holder keeps scale 1, so the part's own scale, set below, is what the tag has to
        // make up for.
        parent->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::Object* copy = world.Instantiate(fab.gameObject(), parent);
        ItemPart* part = copy->GetComponent<Item>()->Parts().front().Get();
        part->transform().SetLocalScale({scale, 1.0f, 1.0f});
        // Needs an item with at least one part, and a first part that has a spawner; neither is
        // checked here.
        return *part->tagSpawn;
    }
    const Item& Sofa() { return *RoomAt(0).Items().front(); }
    float Scale(const RarityTagSpawn& spawn) const { return spawn.transform().localScale().x; }
};

TEST_F(RarityTags, AStandardPartShowsItsRaritysColourAndTitle) {
    RarityTagSpawn& spawn = SpawnOf(Sofa());
    const auto rarity = Sofa().Rarity();
    // Passing false shows the tag without the pop, so it can be read straight away with no time
    // run.
    spawn.Show(rarity, false);
    const RarityTag* tag = spawn.Tag();
    ASSERT_NE(tag, nullptr);
    EXPECT_FALSE(tag->ShowsPetTag());
    EXPECT_EQ(tag->tagTitle->text, rarity->TitleCn());
    EXPECT_EQ(tag->tagStd->material()->GetColor(engine::Material::kColorProperty), rarity->TagBg());
}

TEST_F(RarityTags, ThePetCarrierShowsThePetTag) {
    RarityTagSpawn& spawn = SpawnOf(*data.itemDB->itemPetFab);
    spawn.Show(data.itemDB->Pet(), false);
    ASSERT_NE(spawn.Tag(), nullptr);
    EXPECT_TRUE(spawn.Tag()->ShowsPetTag());
    EXPECT_FALSE(spawn.Tag()->tagStd->gameObject().activeSelf());
}

// The pop starts at 0 and is complete by 0.5 s in total. The second Show comes at 0.2 s, and the
// scale is read right after it with no frame between, so a restart from 0 would be caught.
TEST_F(RarityTags, TheTagPopsInAndASecondShowDoesNothing) {
    RarityTagSpawn& spawn = SpawnOf(Sofa());
    spawn.Show(Sofa().Rarity(), true);
    EXPECT_EQ(Scale(spawn), 0.0f);
    RunSeconds(0.2f);
    spawn.Show(Sofa().Rarity(), true);  // changes nothing: no new tag, no restart
    EXPECT_GT(Scale(spawn), 0.0f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Scale(spawn), 1.0f);
    EXPECT_EQ(spawn.gameObject().GetComponentsInChildren<RarityTag>().size(), 1u);
}

// The spawner counts as on even though no tag was made. The next Show, with a real rarity, is
// therefore ignored and Tag stays null.
TEST_F(RarityTags, AShowWithoutRarityShowsNothingButCountsAsOn) {
    RarityTagSpawn& spawn = SpawnOf(Sofa());
    spawn.Show(nullptr, false);
    EXPECT_TRUE(spawn.IsOn());
    spawn.Show(Sofa().Rarity(), false);
    EXPECT_EQ(spawn.Tag(), nullptr);
}

// The expected scale is the inverse of the parent's: 2 x 0.5 = 1. A parent flattened to 0 has no
// inverse and is treated as 1.
struct ScaleCase {
    const char* name;
    float parentScale;
    float expected;
};

class RarityTagScale : public RarityTags, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RarityTagScale, TheTagKeepsItsWorldSize) {
    RarityTagSpawn& spawn = SpawnOf(Sofa(), GetParam().parentScale);
    spawn.Show(Sofa().Rarity(), true, 1.0f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Scale(spawn), GetParam().expected);
}

// The generator puts the case name at the end of the test name. GoogleTest wants these to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Parents, RarityTagScale,
                         ::testing::Values(ScaleCase{"Doubled", 2.0f, 0.5f},
                                           ScaleCase{"FlattenedCountsAsOne", 0.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<ScaleCase>& c) {
                             return std::string(c.param.name);
                         });

TEST_F(RarityTags, AShowDuringTheShrinkStaysOn) {
    RarityTagSpawn& spawn = SpawnOf(Sofa());
    spawn.Show(Sofa().Rarity(), false);
    spawn.Hide(true);
    RunSeconds(0.1f);
    EXPECT_TRUE(spawn.gameObject().activeSelf()) << "still shrinking";
    spawn.Show(Sofa().Rarity(), true);
    // Long enough for the earlier shrink to have run out as well. If it were still alive, its end
    // would switch the object off under the new pop.
    RunSeconds(0.6f);
    EXPECT_TRUE(spawn.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Scale(spawn), 1.0f);
}

TEST_F(RarityTags, AHideShrinksAwayAndDestroyingTheSpawnerEndsTheShrink) {
    RarityTagSpawn& spawn = SpawnOf(Sofa());
    spawn.Show(Sofa().Rarity(), false);
    spawn.Hide(true);
    RunSeconds(0.3f);
    EXPECT_FALSE(spawn.gameObject().activeSelf());
    EXPECT_FALSE(spawn.IsOn());

    spawn.Show(Sofa().Rarity(), false);
    spawn.Hide(true);
    // The tween handle is copied out first, because the spawner must not be read once its object
    // is destroyed. The frame after Destroy lets the removal take effect before the handle is
    // asked.
    const engine::Tween shrink = spawn.spawnTween;
    world.Destroy(&spawn.gameObject());
    world.Frame();
    EXPECT_FALSE(shrink.IsActive());
}

}  // namespace
