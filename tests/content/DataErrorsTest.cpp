// An id defined twice in the authored data: the load names it with its file,
// keeps the first definition, and lists it among the errors the game must not
// start with.

#include "content/DataErrors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/DataAssets.h"
#include "content/GameContent.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"

namespace {

// Counts Error lines only; warnings and information do not matter to the tests that use it.
int ErrorLines(const engine::LogCapture& log) {
    int errors = 0;
    for (const auto& line : log.Lines()) {
        if (line.level == engine::LogLevel::Error)
            ++errors;
    }
    return errors;
}

class DataErrorsTest : public ::testing::Test {
  protected:
    // No world is made here: each test creates its own together with the save manager, because the
    // cases of one test must not share loaded data.
    DataErrorsTest() { engine::DataFolder::SetCurrent(dataFolder.Path()); }

    // A copy of the shipped assets with one file changed by `edit`.
    std::filesystem::path CopyWith(const std::string& file,
                                   const std::function<void(nlohmann::json&)>& edit) {
        const std::filesystem::path copy = assetsCopy.Path() / "assets";
        // Clears the copy of an earlier call, since copying onto existing files would throw.
        // Removing a folder that is not there yet is harmless.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(content::AssetsFolder(), copy,
                              std::filesystem::copy_options::recursive);
        // The edit works on the parsed document and the whole file is written back, so it stays
        // valid JSON and the duplicate is the only thing wrong with it.
        nlohmann::json document = nlohmann::json::parse(testing_support::ReadFile(copy / file));
        edit(document);
        testing_support::WriteFile(copy / file, document.dump(2));
        return copy;
    }

    testing_support::TempFolder dataFolder;
    testing_support::TempFolder assetsCopy;
};

TEST_F(DataErrorsTest, AnIdDefinedTwiceIsAFatalErrorNamingItsFile) {
    using nlohmann::json;
    // A harmless part with an id of its own, so that the items added below repeat an item id and
    // nothing else.
    const json part = {{"id", "Stray_Part"},
                       {"shape", {{"kind", "cube"}, {"size", {0.2, 0.2, 0.2}}}}};
    struct Case {
        const char* file;
        const char* kind;
        const char* id;
        std::function<void(json&)> edit;
    };
    const Case cases[] = {
        {"items/house.json", "room", "Room_Kitchen",
         [](json& d) {
             d["rooms"].push_back({{"id", "Room_Kitchen"}, {"group", "Kitchen"}});
         }},
        {"items/house.json", "item", "Item_Sofa",
         [&](json& d) {
             d["rooms"][1]["items"].push_back({{"id", "Item_Sofa"}, {"parts", {part}}});
         }},
        {"items/house.json", "item", "Item_Wrench",  // a special item's id in the house
         [&](json& d) {
             d["rooms"][0]["items"].push_back({{"id", "Item_Wrench"}, {"parts", {part}}});
         }},
        {"items/house.json", "part", "Sofa_Base",
         [](json& d) {
             // The part is copied whole but put under a new item id, which leaves the part id as
             // the only duplicate.
             json copy = d["rooms"][0]["items"][0]["parts"][0];
             d["rooms"][2]["items"].push_back({{"id", "Item_Copy"}, {"parts", {copy}}});
         }},
        {"items/specials/items.json", "item", "Item_CoinGems",
         [](json& d) { d["wrench"]["id"] = "Item_CoinGems"; }},
        {"items/groups.json", "group", "LivingRoom",
         [](json& d) { d["groups"].push_back(d["groups"][0]); }},
        {"items/pets.json", "pet", "Pet_Doge", [](json& d) { d["pets"].push_back(d["pets"][0]); }},
        {"boxes/boxes.json", "box", "Box_Tiny_01",
         [](json& d) { d["boxes"].push_back(d["boxes"][0]); }},
        {"boxes/boxes.json", "archetype", "Tiny",
         [](json& d) {
             // An explicit empty array, because an empty brace list would not produce one.
             d["archetypes"].push_back({{"id", "Tiny"}, {"parts", json::array()}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.id);
        const std::filesystem::path assets = CopyWith(c.file, c.edit);
        const std::string expected =
            (assets / c.file).string() + ": duplicate " + c.kind + " id '" + c.id + "'";

        engine::LogCapture log;
        engine::World world;
        world.CreateObject("SaveGameManager")->AddComponent<SaveGameManager>();
        content::DataAssets data = content::LoadDataAssets(world, assets);
        // The whole list is compared, so one duplicate must give exactly one fatal error and no
        // follow-up errors.
        EXPECT_EQ(data.fatalErrors, std::vector<std::string>{expected});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, expected));
        EXPECT_EQ(data.missingOrBrokenFiles, 0);

        // The first definition is kept, so the databases still build cleanly.
        data.itemDB->Init();
        data.boxDB->Init();
        // Counted after both Init() calls: the one error is the duplicate from the load, and
        // building the databases has added none.
        EXPECT_EQ(ErrorLines(log), 1);
        // In the "Room_Kitchen" case the file holds ten rooms, so nine shows that the second
        // definition was dropped.
        EXPECT_EQ(data.itemDB->HouseFab()->Rooms().size(), 9u);
    }
}

TEST_F(DataErrorsTest, TheFirstOfTwoItemsWithOneIdIsKept) {
    const std::filesystem::path assets = CopyWith("items/house.json", [](nlohmann::json& d) {
        // The second sofa goes into another room and has a part the first lacks, so either trace
        // would show which definition won.
        d["rooms"][1]["items"].push_back(
            {{"id", "Item_Sofa"}, {"parts", {{{"id", "Sofa_Impostor"}}}}});
    });
    engine::World world;
    world.CreateObject("SaveGameManager")->AddComponent<SaveGameManager>();
    content::DataAssets data = content::LoadDataAssets(world, assets);
    data.itemDB->Init();
    Item* sofa = nullptr;
    ASSERT_TRUE(data.itemDB->TryGetItemFab(ItemId("Item_Sofa"), sofa));
    EXPECT_EQ(sofa->RoomGroup(), data.itemDB->HouseFab()->Rooms()[0]->Group());
    // The dropped item leaves nothing behind: its part cannot be found by id either.
    EXPECT_EQ(data.itemDB->GetItemPart("Sofa_Impostor"), nullptr);
}

TEST(DataErrorScope, TheInnermostScopeCollectsAndNoneOnlyLogs) {
    engine::LogCapture log;
    // Declared outside the scopes because the scopes write into them and the lists are read after
    // both have ended.
    std::vector<std::string> outer;
    std::vector<std::string> inner;
    {
        const content::DataErrorScope outerScope(outer, "a.json");
        {
            const content::DataErrorScope innerScope(inner, "b.json");
            content::ReportDuplicateId("box", "Box_1");
        }
        // The inner scope has ended, so the outer list and its file name are in force again.
        content::ReportDuplicateId("pet", "Pet_1");
    }
    // With no scope open there is no list to add to and no file to name, so the message is logged
    // without a prefix.
    content::ReportDuplicateId("room", "Room_1");
    EXPECT_EQ(inner, std::vector<std::string>{"b.json: duplicate box id 'Box_1'"});
    EXPECT_EQ(outer, std::vector<std::string>{"a.json: duplicate pet id 'Pet_1'"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "duplicate room id 'Room_1'"));
    // Reports inside a scope are logged as well as collected: two from the scopes and one without
    // make three.
    EXPECT_EQ(ErrorLines(log), 3);
}

}  // namespace
