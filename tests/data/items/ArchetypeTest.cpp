/*
 * Tests how an archetype in a box gets its item part. The fixture sets up a Main with an item
 * database that holds one chair, and a box template with two candidate parts of its own. A test
 * places a copy of the box and then names a part. The outcome is a candidate already in the box, a
 * copy of a part from the database, or a random candidate when the id is unknown to both.
 */
#include "data/items/Archetype.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "base/util/ListExtensions.h"
#include "data/DataTestSupport.h"
#include "data/db/ItemDB.h"
#include "data/tuning/Variables.h"
#include "engine/random/Random.h"
#include "gameplay/startup/Main.h"

namespace {

class ArchetypeTest : public ::testing::Test {
  protected:
    ArchetypeTest() {
        auto* main = world.CreateObject("Main")->AddComponent<Main>();
        main->variables = std::make_shared<Variables>();
        db = main->variables->itemDB;
        db->common = data_test::Rarity("Common");
        Item* chair = data_test::AddItem(world, nullptr, "Item_Chair", db->common,
                                         {"Chair_Seat", "Chair_Back"});
        // The chair must be in the database before Init builds the tables. There is no house here,
        // so the coin gems field is the way in.
        db->itemCoinGemsFab = engine::Ref<Item>(chair);
        db->Init();
        boxTemplate = data_test::MakeBox(world, "Box_Small", "Small", {"Lamp_Shade", "Cup_Body"});
    }

    // A box copy in the scene, set up as a player's box is.
    Archetype* PlacedArchetype() {
        engine::Object* box = world.Instantiate(boxTemplate->gameObject());
        return box->GetComponentInChildren<Archetype>(true);
    }

    engine::World world;
    std::shared_ptr<ItemDB> db;
    Box* boxTemplate = nullptr;
};

TEST_F(ArchetypeTest, ACopyHidesItsPlaceholderAndEveryCandidate) {
    Archetype* archetype = PlacedArchetype();
    EXPECT_EQ(archetype->Id(), ArchetypeId("Small"));
    EXPECT_FALSE(archetype->GetComponent<engine::MeshRenderer>()->enabled());
    const auto parts = archetype->GetAllParts();
    ASSERT_EQ(parts.size(), 2u) << "inactive candidates are still candidates";
    for (const ItemPart* part : parts)
        EXPECT_FALSE(part->gameObject().activeSelf());
}

TEST_F(ArchetypeTest, ACandidateOfTheIdBecomesTheActivePartWithoutShowingIt) {
    Archetype* archetype = PlacedArchetype();
    archetype->SetItemPart("Cup_Body");
    ASSERT_NE(archetype->GetItemPart(), nullptr);
    EXPECT_EQ(archetype->GetItemPart()->Id(), "Cup_Body");
    EXPECT_FALSE(archetype->GetItemPart()->gameObject().activeSelf());
}

TEST_F(ArchetypeTest, APartOnlyTheDatabaseKnowsIsCopiedInAtTheArchetype) {
    Archetype* archetype = PlacedArchetype();
    // Moved away from the origin first, so the position check below shows that the copy lands on
    // the archetype.
    archetype->transform().SetPosition({3.0f, 1.0f, 0.0f});
    archetype->SetItemPart("Chair_Back");
    ItemPart* part = archetype->GetItemPart();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->gameObject().name(), "Chair_Back");
    EXPECT_EQ(part->transform().parent(), &archetype->transform());
    EXPECT_EQ(part->transform().position(), engine::Vector3(3.0f, 1.0f, 0.0f));
    // The copied part joins the two original candidates.
    EXPECT_EQ(archetype->GetAllParts().size(), 3u);
}

TEST_F(ArchetypeTest, AnUnknownPartGetsARandomCandidateOnTheEngineSource) {
    Archetype* archetype = PlacedArchetype();
    engine::Random::InitState(11);
    // Draws from the same list with the same seed to learn the expected part. The seed is then set
    // again, because this draw advanced the generator.
    const std::string expected =
        Tavrel::Base::ListExtensions::GetRandom(archetype->GetAllParts())->Id();
    engine::Random::InitState(11);
    archetype->SetItemPart("Nobody_Has_This");
    ASSERT_NE(archetype->GetItemPart(), nullptr);
    EXPECT_EQ(archetype->GetItemPart()->Id(), expected);
}

}  // namespace
