/*
 * Tests an item and its parts in a scene, and the rarity tag shown on them. InitAsFab reads the
 * item's id and its active parts from the object hierarchy. Questions by part id or index then
 * work on that stored list, which is rebuilt by FindParts or once a part in it has been destroyed.
 * The second fixture adds a Main with an item database, because a tag needs the rarity of the item
 * that owns the part.
 */
#include "data/items/Item.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/DataTestSupport.h"
#include "data/db/ItemDB.h"
#include "data/tuning/Variables.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"
#include "gameplay/startup/Main.h"

namespace {

using data_test::AddItem;
using data_test::AddPart;

class ItemTest : public ::testing::Test {
  protected:
    // The parts get the positions Seat 0, Back 1 and Legs 2. InitAsFab comes last since it reads
    // them from the finished object.
    Item* MakeItemInScene() {
        engine::Object* object = world.CreateObject("Item_Chair");
        auto* item = object->AddComponent<Item>();
        AddPart(*object, "Seat");
        AddPart(*object, "Back");
        AddPart(*object, "Legs");
        item->InitAsFab(nullptr);
        return item;
    }

    // Gives one flag per stored part, in list order. Hidden parts stay in the list until it is
    // rebuilt.
    std::vector<bool> Active(Item& item) {
        std::vector<bool> active;
        for (const auto& part : item.Parts())
            active.push_back(part->gameObject().activeSelf());
        return active;
    }

    engine::World world;
};

TEST_F(ItemTest, SetUpTakesItsIdAndPartsFromTheHierarchy) {
    Item* item = MakeItemInScene();
    EXPECT_EQ(item->Id(), ItemId("Item_Chair"));
    EXPECT_EQ(item->GetPartIds(), (std::vector<std::string>{"Seat", "Back", "Legs"}));
    EXPECT_EQ(item->Count(), 3);
    EXPECT_EQ(item->RoomGroup(), nullptr) << "an item outside the house has no room group";

    auto group = std::make_shared<ItemGroupDefinition>();
    // Setting up a second time replaces the room group.
    item->InitAsFab(group);
    EXPECT_EQ(item->RoomGroup(), group);
}

TEST_F(ItemTest, PartsOfUnknownIdsAnswerNone) {
    Item* item = MakeItemInScene();
    EXPECT_EQ(item->GetPartIndex("Back"), 1);
    EXPECT_EQ(item->GetPartIndex("Wheel"), -1);
    EXPECT_FALSE(item->PartIsActive("Wheel"));
    // A missing part gives a zero matrix, which differs from the identity that an unmoved part at
    // the origin would have.
    EXPECT_EQ(item->GetPartPlacement("Wheel"), engine::Matrix4x4(0.0f));
    EXPECT_EQ(item->GetLocalPartPlacement("Wheel"), engine::Matrix4x4(0.0f));
}

TEST_F(ItemTest, PlacementsAreTheFirstMatchingPartsPoses) {
    Item* item = MakeItemInScene();
    item->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    item->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    engine::Transform& back = item->Parts()[1]->transform();
    back.SetLocalPosition({0.0f, 0.5f, 0.0f});
    back.SetLocalRotation(engine::Euler(0.0f, 90.0f, 0.0f));

    // The local placement leaves out the item's own position and scale.
    EXPECT_EQ(item->GetLocalPartPlacement("Back"),
              engine::TRS({0.0f, 0.5f, 0.0f}, engine::Euler(0.0f, 90.0f, 0.0f), {1, 1, 1}));
    const engine::Matrix4x4 placement = item->GetPartPlacement("Back");
    // World position: x is 1 + 2 x 0 = 1 and the height is 2 x 0.5 = 1.
    const engine::Vector3 position = engine::GetPosition(placement);
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    EXPECT_FLOAT_EQ(position.y, 1.0f) << "the item's scale carries the part up";
    // placement[0] is the first column of the matrix. Its length is the x scale, which the 90
    // degree turn does not alter.
    EXPECT_NEAR(glm::length(glm::vec3(placement[0])), 2.0f, 1e-5f) << "overall scale";
}

TEST_F(ItemTest, ShowingPartsByIndexSkipsPositionsOutsideTheParts) {
    Item* item = MakeItemInScene();
    // With three parts, 7 and -1 name nothing and are skipped. Part 0 is shown, and the two parts
    // not listed are hidden.
    const int indices[] = {0, 7, -1};
    item->ActivePartsFromIndices(indices);
    EXPECT_EQ(Active(*item), (std::vector<bool>{true, false, false}));

    item->ShowPart("Legs");
    EXPECT_TRUE(item->PartIsActive("Legs"));
    item->ShowAllParts();
    EXPECT_EQ(Active(*item), (std::vector<bool>{true, true, true}));
    item->HideAllParts();
    EXPECT_EQ(Active(*item), (std::vector<bool>{false, false, false}));
}

TEST_F(ItemTest, ADestroyedPartMakesTheNextReadFindThePartsAgain) {
    Item* item = MakeItemInScene();
    world.Destroy(&item->Parts()[0]->gameObject());
    // Destruction takes effect with the frame, so the parts are read after it.
    world.Frame();
    EXPECT_EQ(item->GetPartIds(), (std::vector<std::string>{"Back", "Legs"}));
}

TEST_F(ItemTest, FindingPartsSkipsInactiveOnes) {
    Item* item = MakeItemInScene();
    // The legs leave the stored list at FindParts, not at SetActive.
    item->Parts()[2]->gameObject().SetActive(false);
    item->FindParts();
    EXPECT_EQ(item->GetPartIds(), (std::vector<std::string>{"Seat", "Back"}));
}

TEST_F(ItemTest, PartBoundsAreTheUnionOfItsActiveRenderers) {
    engine::Object* object = world.CreateObject("Item_Lamp");
    // The pole spans x 1.95 to 2.05 and y -0.5 to 0.5.
    ItemPart* part = AddPart(*object, "Lamp_Pole", {0.1f, 1.0f, 0.1f}, {2.0f, 0.0f, 0.0f});
    engine::Object* shade = world.CreateObject("Shade", &part->gameObject());
    // One unit above the pole's centre, so the shade spans x 1.75 to 2.25 and y 0.9 to 1.1.
    shade->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    shade->AddComponent<engine::MeshRenderer>()->localBounds =
        engine::Bounds({0.0f, 0.0f, 0.0f}, {0.5f, 0.2f, 0.5f});

    const engine::Bounds worldBounds = part->GetWorldBounds();
    EXPECT_FLOAT_EQ(worldBounds.Min().x, 1.75f);
    EXPECT_FLOAT_EQ(worldBounds.Max().y, 1.1f);
    EXPECT_FLOAT_EQ(worldBounds.Min().y, -0.5f);
    const engine::Bounds local = part->GetLocalBounds();
    EXPECT_FLOAT_EQ(local.Size().x, 0.5f) << "the renderers' own boxes, united";

    shade->SetActive(false);
    EXPECT_FLOAT_EQ(part->GetWorldBounds().Max().y, 0.5f) << "inactive objects do not count";

    // A part without a renderer has nothing to unite and answers with default bounds.
    engine::Object* bare = world.CreateObject("Bare", object);
    auto* empty = bare->AddComponent<ItemPart>();
    EXPECT_EQ(empty->GetWorldBounds(), engine::Bounds());
    EXPECT_EQ(empty->GetLocalBounds(), engine::Bounds());
}

// The rarity tags ask the running game's item database.
class ItemRarityTagTest : public ::testing::Test {
  protected:
    // Main and its variables come first, since the database is taken from them. Init runs last
    // because it reads the item just added.
    ItemRarityTagTest() {
        auto* main = world.CreateObject("Main")->AddComponent<Main>();
        main->variables = std::make_shared<Variables>();
        db = main->variables->itemDB;
        db->common = data_test::Rarity("Common");
        item = AddItem(world, nullptr, "Item_Chair", db->common, {"Seat", "Back"});
        db->itemCoinGemsFab = engine::Ref<Item>(item);  // any item the database holds
        db->Init();
    }

    engine::World world;
    std::shared_ptr<ItemDB> db;
    Item* item = nullptr;
};

TEST_F(ItemRarityTagTest, TheItemsTagKeepsItsSizeWhateverTheItemsXScale) {
    engine::Object* copy = world.Instantiate(item->gameObject());
    Item* placed = copy->GetComponent<Item>();
    copy->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    placed->ShowRarityTag();
    RarityTagSpawn* spawn = placed->Parts()[0]->tagSpawn.Get();
    ASSERT_NE(spawn, nullptr);
    EXPECT_TRUE(spawn->IsOn());
    EXPECT_EQ(spawn->shownRarity, db->common);
    spawn->spawnTween.Kill(true);  // where the pop-in ends
    // The copy is scaled by 2, so the tag ends at 1 / 2 to keep its size.
    EXPECT_FLOAT_EQ(spawn->transform().localScale().x, 0.5f);
    EXPECT_FALSE(placed->Parts()[1]->tagSpawn->IsOn()) << "only the first part shows it";

    placed->HideRaritytag();
    EXPECT_FALSE(spawn->IsOn());
}

TEST_F(ItemRarityTagTest, APartTheDatabaseDoesNotHoldShowsNoTag) {
    engine::Object* stray = world.CreateObject("Stray");
    ItemPart* part = AddPart(*stray, "Unknown_Part");
    part->ShowRarityTag();
    // The tag object exists but stays off, because no rarity is found for the part.
    EXPECT_FALSE(part->tagSpawn->IsOn());
}

}  // namespace
