/*
 * Loads the game's data with content::LoadDataAssets and checks what comes out, for the shipped
 * assets, for damaged copies of them and for a folder that does not exist. Each load runs in a
 * world that already holds a SaveGameManager, and the databases it returns are queried only after
 * their Init(). Trouble shows in two places: the counters in DataAssets and the log, so a
 * LogCapture has to exist before the load it watches. Tests that damage files work on a copy in a
 * temporary folder and leave the shipped ones alone.
 */
#include "content/DataAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "content/GameContent.h"
#include "data/items/Archetype.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "meta/house/Pet.h"
#include "meta/house/RarityTagSpawn.h"
#include "meta/house/Room.h"

namespace {

// Every axis of the renderer's world box is above 0.
bool HasRealBounds(const engine::Object& object) {
    // An object without a MeshRenderer gives false, so the caller sees a failed expectation and
    // not a null dereference.
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr)
        return false;
    // A single flat axis is enough to fail: a size of (1, 0, 1) gives false although two axes are
    // fine.
    const engine::Vector3 size = renderer->bounds().Size();
    return size.x > 0.0f && size.y > 0.0f && size.z > 0.0f;
}

// GoogleTest builds a new fixture for each TEST_F, so no test sees the world, the save or the
// folders of another one.
class DataAssetsTest : public ::testing::Test {
  protected:
    // The data folder is switched to the temporary one before the save manager is created, so the
    // component never exists while another folder is current.
    DataAssetsTest() {
        engine::DataFolder::SetCurrent(dataFolder.Path());
        save = world.CreateObject("SaveGameManager")->AddComponent<SaveGameManager>();
    }

    // A copy of the shipped assets that a test may damage.
    std::filesystem::path CopyOfAssets() {
        // The target is the same path on every call. std::filesystem::copy gets no overwrite
        // option here and throws when a file is already there, so a test that calls this twice
        // must remove the first copy in between.
        const std::filesystem::path copy = assetsCopy.Path() / "assets";
        std::filesystem::copy(content::AssetsFolder(), copy,
                              std::filesystem::copy_options::recursive);
        return copy;
    }

    // Members are destroyed in reverse order, so the world and its components go first and both
    // folders still exist while that happens.
    testing_support::TempFolder dataFolder;
    testing_support::TempFolder assetsCopy;
    engine::World world;
    // Points at the component added to `world`; the fixture never deletes it, and it must not be
    // used once the world is gone.
    SaveGameManager* save = nullptr;
};

TEST_F(DataAssetsTest, TheShippedDataLoadsWithoutAProblem) {
    engine::LogCapture log;
    const content::DataAssets data = content::LoadDataAssets(world, content::AssetsFolder());
    EXPECT_EQ(data.missingOrBrokenFiles, 0);
    EXPECT_EQ(data.problems, 0);
    // A load can succeed and still warn. Any line above or below Info fails the test and prints
    // its own text, so the culprit can be read from the output.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    }
    // The tuning has to refer to the very databases and economy the loader returns. Equal contents
    // in a second instance would not pass.
    EXPECT_EQ(data.variables->itemDB, data.itemDB);
    EXPECT_EQ(data.variables->boxDB, data.boxDB);
    EXPECT_EQ(data.variables->economy, data.economy);
}

TEST_F(DataAssetsTest, TheHouseHasEnoughRoomsEachOpeningTenLevelsAfterTheLast) {
    content::DataAssets data = content::LoadDataAssets(world, content::AssetsFolder());
    data.itemDB->Init();
    data.boxDB->Init();
    // The house comes from the item database as a template, which is what the tests copy with
    // Instantiate when they need one in the scene.
    House* house = data.itemDB->HouseFab();
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(house->gameObject().IsTemplate());
    const auto& rooms = house->Rooms();
    // Asserted, not just expected, because front() on an empty list below would be undefined
    // behaviour.
    ASSERT_GE(rooms.size(), 8u);
    // With no progress saved, the first room of the list is the one open room, so the order of
    // rooms in the data matters.
    EXPECT_EQ(save->GetOpenRooms(), std::vector<RoomId>{rooms.front()->Id()});

    std::size_t items = 0;
    // Lives outside both loops: a part id has to be unique in the whole house, not just within its
    // item or room.
    std::set<std::string> partIds;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        Room& room = *rooms[i];
        SCOPED_TRACE(room.Id().Id());
        // The level follows from the position alone: room 0 opens at level 0, room 1 at 10 and
        // room 3 at 30. Inserting a room moves the level of each one after it.
        EXPECT_EQ(room.UnlocksOnLevel(), 10 * static_cast<int>(i));
        EXPECT_TRUE(HasRealBounds(room.gameObject()));
        // Stops the test here on a null group, since the next line dereferences it.
        ASSERT_NE(room.Group(), nullptr);
        EXPECT_FALSE(room.Group()->TitleCn().empty());
        EXPECT_GE(room.ItemCount(), 6);
        EXPECT_LE(room.ItemCount(), 10);
        for (const auto& itemRef : room.Items()) {
            Item& item = *itemRef;
            SCOPED_TRACE(item.Id().Id());
            ++items;
            // An item has no group of its own choosing: it must share the one of the room it
            // stands in.
            EXPECT_EQ(item.RoomGroup(), room.Group());
            EXPECT_TRUE(item.Rarity() == data.itemDB->Common() ||
                        item.Rarity() == data.itemDB->Rare() ||
                        item.Rarity() == data.itemDB->Epic());
            EXPECT_TRUE(HasRealBounds(item.gameObject()));
            EXPECT_GE(item.Count(), 2);
            EXPECT_LE(item.Count(), 5);
            for (const auto& part : item.Parts()) {
                EXPECT_TRUE(HasRealBounds(part->gameObject())) << part->Id();
                // Looks at the bounds the part reports itself, apart from the renderer's box
                // checked above. The product is 0 as soon as one side is 0.
                const engine::Vector3 size = part->GetWorldBounds().Size();
                EXPECT_GT(size.x * size.y * size.z, 0.0f) << part->Id();
                // insert() returns false in `second` when the id is already in the set, so the
                // later of two equal ids is the one reported.
                EXPECT_TRUE(partIds.insert(part->Id()).second)
                    << "part id used twice: " << part->Id();
                // This crosses from one database to the other: a part written in the house data
                // must also be listed by an archetype in the box data. A new part needs an entry
                // in both.
                EXPECT_TRUE(data.boxDB->IsInArcheType(part->Id()))
                    << part->Id() << " has no archetype";
                EXPECT_TRUE(part->tagSpawn) << part->Id();
            }
        }
        for (const auto& pet : room.Pets()) {
            EXPECT_FALSE(pet->Id().IsEmpty());
            EXPECT_TRUE(HasRealBounds(pet->gameObject()));
        }
    }
    // More than the room limits alone ask for: nine rooms with the minimum of six items would give
    // 54 and fail here.
    EXPECT_GE(items, 60u);
}

// Instantiate copies components only when they can be copied.
static_assert(std::is_copy_constructible_v<House> && std::is_copy_constructible_v<Room> &&
              std::is_copy_constructible_v<Item> && std::is_copy_constructible_v<ItemPart> &&
              std::is_copy_constructible_v<Pet> && std::is_copy_constructible_v<Archetype> &&
              std::is_copy_constructible_v<Box> && std::is_copy_constructible_v<RarityTagSpawn>);

TEST_F(DataAssetsTest, TheHouseAndABoxCopyIntoTheSceneWithTheirLinksRemapped) {
    content::DataAssets data = content::LoadDataAssets(world, content::AssetsFolder());
    data.itemDB->Init();
    data.boxDB->Init();
    // Instantiate turns the template into a scene object. The template itself stays in the
    // database and is read again below for comparison.
    engine::Object* copy = world.Instantiate(data.itemDB->HouseFab()->gameObject());
    House* house = copy->GetComponent<House>();
    ASSERT_NE(house, nullptr);
    const auto& rooms = house->Rooms();
    ASSERT_EQ(rooms.size(), data.itemDB->HouseFab()->Rooms().size());
    EXPECT_FALSE(rooms.front()->gameObject().IsTemplate());
    Item& item = *rooms.front()->Items().front();
    // This is where a link that was not remapped shows: an item still belonging to the template
    // would have the template's transform as its ancestor, not the copy's.
    EXPECT_TRUE(item.transform().IsChildOf(copy->transform()));
    EXPECT_TRUE(item.Parts().front()->transform().IsChildOf(copy->transform()));
    EXPECT_EQ(item.RoomGroup(), rooms.front()->Group());

    Box* boxTemplate = data.boxDB->smallBoxes.front().Get();
    engine::Object* box = world.Instantiate(boxTemplate->gameObject());
    EXPECT_EQ(box->GetComponent<Box>()->Id(), boxTemplate->Id());
    Archetype* archetype = box->GetComponentInChildren<Archetype>(true);
    ASSERT_NE(archetype, nullptr);
    // The id is taken from the copied box and used to choose a part there, so the part found
    // afterwards must hang under this box and not under its template.
    const std::string partId = archetype->GetAllParts().back()->Id();
    archetype->SetItemPart(partId);
    ASSERT_NE(archetype->GetItemPart(), nullptr);
    EXPECT_TRUE(archetype->GetItemPart()->transform().IsChildOf(box->transform()));
}

TEST_F(DataAssetsTest, RaritiesSpecialItemsAndPetsAreAllThere) {
    content::DataAssets data = content::LoadDataAssets(world, content::AssetsFolder());
    data.itemDB->Init();
    const ItemDB& db = *data.itemDB;
    for (const auto& rarity : {db.Common(), db.Rare(), db.Epic(), db.Special(), db.Pet()}) {
        ASSERT_NE(rarity, nullptr);
        EXPECT_FALSE(rarity->Title().empty());
        EXPECT_FALSE(rarity->TitleCn().empty());
        ASSERT_NE(rarity->Group(), nullptr) << rarity->Title();
        // A default-constructed colour means that none was set, so each rarity has to bring its
        // own tag background.
        EXPECT_NE(rarity->TagBg(), engine::Color());
    }
    EXPECT_EQ(db.Common()->TitleCn(), "普通");
    for (const auto& special :
         {db.itemCoinGemsFab, db.itemWrenchFab, db.itemBombFab, db.itemPetFab}) {
        ASSERT_TRUE(special);
        // Completing a special item sells it straight away, even for a player who does not own one
        // yet.
        EXPECT_EQ(db.CompleteItemAction(special->Id()), ItemDB::ItemAction::Sell);
        EXPECT_GE(special->Count(), 1);
        for (const auto& part : special->Parts())
            EXPECT_TRUE(HasRealBounds(part->gameObject()));
    }
    EXPECT_EQ(db.itemPetFab->Rarity(), db.Pet());
    EXPECT_EQ(db.itemWrenchFab->Rarity(), db.Special());
    EXPECT_GE(data.pets.size(), 1u);

    // The groups know the economy their pack prices come from.
    for (const auto& [name, group] : data.groups) {
        EXPECT_GT(group->GetPackPrice(), 0) << name;
        EXPECT_NE(group->GetTapeMaterial(), nullptr) << name;
    }
}

TEST_F(DataAssetsTest, BoxListsHoldBoxesOfTheirArchetypes) {
    content::DataAssets data = content::LoadDataAssets(world, content::AssetsFolder());
    BoxDB& db = *data.boxDB;
    db.Init();
    // The lists are visited through pointers, so that one loop covers all five without copying
    // them.
    for (const auto* list :
         {&db.smallBoxes, &db.mediumBoxes, &db.bigBoxes, &db.longBoxes, &db.flatBoxes}) {
        ASSERT_FALSE(list->empty());
        for (const auto& box : *list) {
            const Archetype* archetype = box->gameObject().GetComponentInChildren<Archetype>(true);
            ASSERT_NE(archetype, nullptr) << box->Id().Id();
            EXPECT_FALSE(archetype->GetAllParts().empty()) << box->Id().Id();
            // Compares addresses: the lookup by id must return this very box. Two listed boxes
            // sharing an id could not both pass.
            EXPECT_EQ(db.GetBoxFab(box->Id()), box.Get());
        }
    }
    EXPECT_FALSE(db.excludeFromRandom.empty());
    Box* levelBox = nullptr;
    ASSERT_FALSE(db.singleBoxDB.levels.empty());
    // The box comes back through the second argument. It starts as null, so the assertion below
    // also catches a call that returns true without setting it.
    EXPECT_TRUE(db.TryGetSingleBox(db.singleBoxDB.levels.front(), levelBox));
    ASSERT_NE(levelBox, nullptr);
    EXPECT_FALSE(levelBox->Id().IsEmpty());

    // A fresh player gets the first box of a part's archetype.
    ASSERT_TRUE(db.IsInArcheType("Sofa_Cushion"));
    const ArchetypeId archetype = db.GetArchetypeId("Sofa_Cushion");
    // A fixed seed makes the choice the same on every run.
    engine::SeededRandom random(10001);
    Box* first = db.GetBoxFab(archetype, 0, random);
    ASSERT_NE(first, nullptr);
    // Only the archetype is pinned, not the box id, so the boxes of an archetype can change
    // without touching this test.
    EXPECT_EQ(first->gameObject().GetComponentInChildren<Archetype>(true)->Id(), archetype);
}

TEST_F(DataAssetsTest, TuningEnvironmentsAndEconomyComeFromTheirFiles) {
    content::DataAssets data = content::LoadDataAssets(world, content::AssetsFolder());
    const Variables& variables = *data.variables;
    EXPECT_GE(data.environments.size(), 2u);
    // Compares addresses, so the current environment must be the first entry itself. Reordering
    // the environments changes which one a game starts with.
    EXPECT_EQ(&variables.GetCurrentEnvironment(), data.environments.front().get());
    EXPECT_GT(variables.boxSideVars.foldEase.length(), 1);
    // The fold is already complete a quarter of the way through the curve; a plain linear ease
    // would give 0.25 here.
    EXPECT_FLOAT_EQ(variables.boxSideVars.foldEase.Evaluate(0.25f), 1.0f);
    ASSERT_TRUE(variables.styrofoam.tapFx);
    EXPECT_TRUE(variables.styrofoam.tapFx->IsTemplate());
    ASSERT_TRUE(variables.level.boxPack);
    EXPECT_FALSE(variables.level.boxPack->boxSlots.empty());
    ASSERT_NE(variables.house.itemReveal, nullptr);
    EXPECT_EQ(variables.house.itemReveal->name, "ItemReveal");
    // A set ignores the order of the library, while the comparison below still fails for a missing
    // name as well as for an extra one. Adding a sound means extending that list.
    std::set<std::string> sounds;
    for (const auto& sound : data.library->Sounds())
        sounds.insert(sound->name);
    EXPECT_EQ(sounds, (std::set<std::string>{"BoxDropOff", "CollectablePickup", "ItemReveal",
                                             "ItemTagSpawn", "RoomComplete", "RopeUntie",
                                             "StrapCut"}))
        << "the sounds the registry must learn";
    ASSERT_NE(variables.house.grayscaleShader, nullptr);
    EXPECT_EQ(data.economy->RoomPackPrice(ItemGroupDefinition::PriceTier::Expensive), 600);
    EXPECT_EQ(data.economy->CoinsForBoxOpened(0), 100);
}

// Each damaged file gives one error naming it, and the game still has what it needs.
TEST_F(DataAssetsTest, ABrokenOrMissingFileIsLoggedAndReplacedByTheBuiltInData) {
    struct Case {
        const char* file;
        const char* damage;  // null: the file is removed
        const char* logged;
    };
    // The house file appears three times because it can fail in three ways: text that stops
    // halfway, no file at all, and valid JSON whose top level is an array instead of an object.
    const Case cases[] = {
        {"items/house.json", "{\"rooms\": [", "is not valid JSON"},
        {"items/house.json", nullptr, "is missing; using the built-in one-room house"},
        {"items/house.json", "[1, 2, 3]", "holds array where an object belongs"},
        {"items/rarities.json", "", "is not valid JSON"},
        {"items/specials/items.json", nullptr, "is missing; using the built-in special items"},
        {"boxes/boxes.json", "nonsense", "is not valid JSON"},
        {"tuning/variables.json", nullptr, "is missing; using the built-in tuning"},
        {"tuning/environments.json", "{]", "is not valid JSON"},
        {"tuning/economy.json", nullptr, "is missing; using the built-in economy"},
    };
    for (const Case& c : cases) {
        // The choice keeps a null `damage` out of the string, as appending a null char pointer is
        // undefined behaviour.
        SCOPED_TRACE(std::string(c.file) + " " + (c.damage ? c.damage : "(removed)"));
        // A whole new copy for each case, so that exactly one file is damaged at a time and the
        // count of 1 below holds.
        const std::filesystem::path assets = CopyOfAssets();
        if (c.damage == nullptr) {
            std::filesystem::remove(assets / c.file);
        } else {
            testing_support::WriteFile(assets / c.file, c.damage);
        }
        engine::LogCapture log;
        // Each case loads into its own world with its own save manager, so nothing built from the
        // previous damage is carried over.
        engine::World run;
        run.CreateObject("SaveGameManager")->AddComponent<SaveGameManager>();
        content::DataAssets data = content::LoadDataAssets(run, assets);
        EXPECT_EQ(data.missingOrBrokenFiles, 1);
        // The message carries the full path, so the expected text is built from the same folder
        // that was handed to the loader.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "Asset file " + (assets / c.file).string() + " " + c.logged));

        data.itemDB->Init();
        data.boxDB->Init();
        ASSERT_NE(data.itemDB->HouseFab(), nullptr);
        EXPECT_FALSE(data.itemDB->HouseFab()->Rooms().empty());
        EXPECT_NE(data.itemDB->Common(), nullptr);
        ASSERT_TRUE(data.itemDB->itemWrenchFab);
        engine::SeededRandom random(1);
        // Neither an unknown archetype nor an unknown box id gives null: the database answers with
        // some box, so a level can still be played.
        EXPECT_NE(data.boxDB->GetBoxFab(ArchetypeId("Nobody"), 0, random), nullptr);
        EXPECT_NE(data.boxDB->GetBoxFab(BoxId("Box_Gone")), nullptr);
        // The result is dropped on purpose: the call only has to return when the environments file
        // is the broken one.
        data.variables->GetCurrentEnvironment();
        EXPECT_TRUE(data.variables->level.boxPack);
        // Needed before the next round, since CopyOfAssets cannot copy over existing files.
        std::filesystem::remove_all(assets);
    }
}

TEST_F(DataAssetsTest, ABoxFileWithoutAUsableBoxFallsBackToThePlainBox) {
    const std::filesystem::path assets = CopyOfAssets();
    // The JSON is valid but nothing in it can be used: one id is a number, one box has no id,
    // `smallBoxes` is not a list and `mediumBoxes` names a box that does not exist.
    testing_support::WriteFile(assets / "boxes/boxes.json",
                               R"({"boxes": [{"id": 5}, {"size": [1, 1, 1]}], "smallBoxes": 3,
                                   "mediumBoxes": ["Box_Nowhere"]})");
    engine::LogCapture log;
    content::DataAssets data = content::LoadDataAssets(world, assets);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "boxes/boxes.json.boxes[0]: \"id\" is missing or empty"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "boxes/boxes.json.mediumBoxes: no box is named \"Box_Nowhere\""));
    // A bad entry is a warning, but ending up with no box at all is an error, because only then
    // does the loader bring in its own.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "The box database has no reusable box; using the built-in plain box"));
    data.boxDB->Init();
    // The id is compared because a result that is not null proves nothing: an unknown id gets a
    // box too.
    EXPECT_EQ(data.boxDB->GetBoxFab(BoxId("Box_Plain"))->Id(), BoxId("Box_Plain"));
}

TEST_F(DataAssetsTest, WithoutAnyAssetsTheBuiltInGameStillStands) {
    engine::LogCapture log;
    content::DataAssets data = content::LoadDataAssets(world, assetsCopy.Path() / "nothing");
    // Every file the loader asks for counts once, so this number has to change when an asset file
    // is added or dropped.
    EXPECT_EQ(data.missingOrBrokenFiles, 10);
    data.itemDB->Init();
    data.boxDB->Init();
    EXPECT_EQ(data.itemDB->HouseFab()->Rooms().front()->Id(), RoomId("Room_Start"));
    // The save follows whichever house was loaded, so the built-in room is open as well.
    EXPECT_EQ(save->GetOpenRooms(), std::vector<RoomId>{RoomId("Room_Start")});
    ItemPart* part = data.itemDB->GetItemPart(ItemId("Item_Crate"), 1);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(HasRealBounds(part->gameObject()));
    EXPECT_EQ(data.boxDB->GetBoxFab(BoxId("Box_Plain"))->Id(), BoxId("Box_Plain"));
    EXPECT_EQ(data.variables->GetCurrentEnvironment().name, "Built-in");
    EXPECT_EQ(data.economy->CoinGemValue(), 50);
}

TEST_F(DataAssetsTest, ABadEntryIsReportedWithItsPlaceAndTheRestLoads) {
    const std::filesystem::path assets = CopyOfAssets();
    // Valid JSON with mistakes inside it. Of the three items only the second has no id; the others
    // carry a wrong rarity, shape, size or colour, which must not cost the item.
    testing_support::WriteFile(assets / "items/house.json", R"({
      "rooms": [{
        "id": "Room_Test", "group": "NoSuchGroup",
        "shape": {"kind": "blob", "size": [4, -1, 4]},
        "items": [
          {"id": "Item_A", "rarity": "legendary", "shape": {"kind": "cube", "size": [1, 0.1, 1]},
           "parts": [{"id": "A_One"}, {"id": "A_Two", "shape": {"kind": "sphere", "size": "big"}}]},
          {"rarity": "common", "parts": []},
          {"id": "Item_B", "shape": {"kind": "cube", "size": [1, 1, 1]},
           "parts": [{"id": "B_One", "shape": {"kind": "cylinder", "size": [0.3, 0.5, 0.3], "color": "red"}}]}
        ]}]})");
    engine::LogCapture log;
    content::DataAssets data = content::LoadDataAssets(world, assets);
    // The counters are separate: a file that parses is not broken, however many of its entries are
    // reported as problems.
    EXPECT_EQ(data.missingOrBrokenFiles, 0);
    EXPECT_GT(data.problems, 0);
    const struct {
        const char* text;
    } expected[] = {
        {"items/house.json.rooms[0].group: no item group is named \"NoSuchGroup\""},
        {"items/house.json.rooms[0].shape.kind: unknown shape kind \"blob\""},
        {"items/house.json.rooms[0].shape.size: a size that is not above 0"},
        {"items/house.json.rooms[0].items[0].rarity: unknown rarity \"legendary\""},
        {"items/house.json.rooms[0].items[0].parts[0]: \"shape\" is missing"},
        {"items/house.json.rooms[0].items[0].parts[1].shape.size: expected [x, y, z]"},
        {"items/house.json.rooms[0].items[1]: \"id\" is missing or empty"},
        {"items/house.json.rooms[0].items[2].parts[0].shape.color: expected a colour"},
    };
    // Each text has to appear somewhere among the warnings. Further warnings do not fail the test,
    // and their order is free.
    for (const auto& e : expected) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, e.text)) << e.text;
    }

    data.itemDB->Init();
    const auto& rooms = data.itemDB->HouseFab()->Rooms();
    ASSERT_EQ(rooms.size(), 1u);
    ASSERT_EQ(rooms[0]->ItemCount(), 2) << "the item without an id is left out";
    for (const auto& item : rooms[0]->Items()) {
        // Two ways lead to Common: Item_A names an unknown rarity and Item_B names none.
        EXPECT_EQ(item->Rarity(), data.itemDB->Common());
        // Holds for A_One without a shape and A_Two with an unreadable size too, so a bad shape
        // still leaves a part that can be seen.
        for (const auto& part : item->Parts())
            EXPECT_TRUE(HasRealBounds(part->gameObject()));
    }
    EXPECT_EQ(rooms[0]->Group()->Title(), "NoSuchGroup") << "a stand-in group of that name";
}

}  // namespace
