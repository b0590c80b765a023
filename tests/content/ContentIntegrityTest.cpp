// The shipped assets against what the code takes for granted about them: ids
// that occur once, parts that belong to one item, archetypes that list real
// parts, rooms that levels open one after the other, and the item database's
// part lists agreeing with the items themselves. The raw files are read too,
// because the loader keeps the first of two equal ids and would hide the
// second from every check made on the loaded data.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/DataAssets.h"
#include "content/GameContent.h"
#include "data/items/Archetype.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "gameplay/build/NoBuildItem.h"
#include "meta/house/Room.h"

namespace {

nlohmann::json ReadShipped(const std::string& relative) {
    return nlohmann::json::parse(testing_support::ReadFile(content::AssetsFolder() / relative));
}

// The ids that occur more than once, each named once.
std::vector<std::string> Repeated(const std::vector<std::string>& ids) {
    std::map<std::string, int> counts;
    for (const auto& id : ids)
        ++counts[id];
    std::vector<std::string> repeated;
    for (const auto& [id, count] : counts) {
        if (count > 1)
            repeated.push_back(id);
    }
    return repeated;
}

std::vector<std::string> Members(const nlohmann::json& list, const char* member) {
    std::vector<std::string> values;
    for (const auto& entry : list)
        values.push_back(entry.at(member).get<std::string>());
    return values;
}

class ContentIntegrityTest : public ::testing::Test {
  protected:
    ContentIntegrityTest() {
        engine::DataFolder::SetCurrent(dataFolder.Path());
        save = world.CreateObject("SaveGameManager")->AddComponent<SaveGameManager>();
        data = content::LoadDataAssets(world, content::AssetsFolder());
        data.itemDB->Init();
        data.boxDB->Init();
    }

    Item* ItemOf(const ItemId& id) {
        Item* item = nullptr;
        data.itemDB->TryGetItemFab(id, item);
        return item;
    }

    testing_support::TempFolder dataFolder;
    engine::World world;
    SaveGameManager* save = nullptr;
    content::DataAssets data;
};

TEST_F(ContentIntegrityTest, EveryIdOfTheShippedFilesOccursOnce) {
    EXPECT_EQ(data.fatalErrors, std::vector<std::string>{});

    const nlohmann::json house = ReadShipped("items/house.json");
    const nlohmann::json specials = ReadShipped("items/specials/items.json");
    const nlohmann::json boxes = ReadShipped("boxes/boxes.json");
    std::vector<std::string> items;
    std::vector<std::string> parts;
    auto addItem = [&](const nlohmann::json& item) {
        items.push_back(item.at("id").get<std::string>());
        for (const auto& part : Members(item.at("parts"), "id"))
            parts.push_back(part);
    };
    for (const auto& [key, item] : specials.items())
        addItem(item);
    for (const auto& room : house.at("rooms")) {
        for (const auto& item : room.at("items"))
            addItem(item);
    }
    const struct {
        const char* kind;
        std::vector<std::string> ids;
    } kinds[] = {
        {"room", Members(house.at("rooms"), "id")},
        {"item", items},
        {"part", parts},
        {"group", Members(ReadShipped("items/groups.json").at("groups"), "name")},
        {"pet", Members(ReadShipped("items/pets.json").at("pets"), "id")},
        {"box", Members(boxes.at("boxes"), "id")},
        {"archetype", Members(boxes.at("archetypes"), "id")},
    };
    for (const auto& kind : kinds) {
        EXPECT_FALSE(kind.ids.empty()) << kind.kind;
        EXPECT_EQ(Repeated(kind.ids), std::vector<std::string>{}) << kind.kind << " ids";
    }

    // The loaded database holds every item the files define.
    EXPECT_EQ(data.itemDB->GetAllItemIds().size(), items.size());
}

TEST_F(ContentIntegrityTest, EveryPartBelongsToExactlyOneItem) {
    std::map<std::string, std::vector<std::string>> owners;  // part id -> items holding it
    for (const ItemId& id : data.itemDB->GetAllItemIds()) {
        Item* item = ItemOf(id);
        ASSERT_NE(item, nullptr) << id.Id();
        for (const ItemPart* part : item->gameObject().GetComponentsInChildren<ItemPart>(true))
            owners[part->Id()].push_back(id.Id());
    }
    ASSERT_FALSE(owners.empty());
    for (const auto& [partId, items] : owners) {
        SCOPED_TRACE(partId);
        EXPECT_EQ(items.size(), 1u) << "held by " << items.front() << " and " << items.back();
        Item* owner = nullptr;
        ASSERT_TRUE(data.itemDB->TryGetItemFromPartId(partId, owner));
        EXPECT_EQ(owner->Id().Id(), items.front());
    }
}

TEST_F(ContentIntegrityTest, EveryArchetypePartIsAPartOfAnItem) {
    // As authored: the loader leaves unknown parts out of the boxes, so only
    // the file shows them.
    std::set<std::string> carried;  // archetypes that a reusable box carries
    const BoxDB& boxes = *data.boxDB;
    for (const auto* list : {&boxes.smallBoxes, &boxes.mediumBoxes, &boxes.bigBoxes,
                             &boxes.longBoxes, &boxes.flatBoxes}) {
        for (const auto& box : *list) {
            const auto* archetype = box->gameObject().GetComponentInChildren<Archetype>(true);
            if (archetype != nullptr)
                carried.insert(archetype->stringId);
        }
    }
    const nlohmann::json file = ReadShipped("boxes/boxes.json");
    for (const auto& archetype : file.at("archetypes")) {
        const std::string id = archetype.at("id").get<std::string>();
        SCOPED_TRACE(id);
        const auto parts = archetype.at("parts").get<std::vector<std::string>>();
        for (const std::string& part : parts) {
            EXPECT_NE(data.itemDB->GetItemPart(part), nullptr) << part << " is no item's part";
            EXPECT_EQ(boxes.GetArchetypeId(part).Id(), id) << part;
        }
        // A part of an archetype without a box would ship in a box of another kind.
        if (!parts.empty()) {
            EXPECT_TRUE(carried.contains(id)) << "no reusable box carries it";
        }
    }

    // As loaded: each candidate inside a box is a part the item database knows.
    for (const auto& [id, box] : data.boxes) {
        const auto* archetype = box->gameObject().GetComponentInChildren<Archetype>(true);
        if (archetype == nullptr)
            continue;
        for (const ItemPart* candidate : archetype->GetAllParts())
            EXPECT_NE(data.itemDB->GetItemPart(candidate->Id()), nullptr) << id;
    }
}

TEST_F(ContentIntegrityTest, EveryRoomIsOpenedByALevelAfterThoseBeforeIt) {
    House& house = *data.itemDB->HouseFab();
    const auto& rooms = house.Rooms();
    ASSERT_FALSE(rooms.empty());
    // An inactive room would be left out of the house's rooms and never open.
    EXPECT_EQ(house.gameObject().GetComponentsInChildren<Room>(true).size(), rooms.size());
    EXPECT_EQ(rooms.size(), ReadShipped("items/house.json").at("rooms").size());
    EXPECT_EQ(rooms.front()->UnlocksOnLevel(), 0) << "the first room is open from the start";

    int itemsBefore = 0;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        Room& room = *rooms[i];
        SCOPED_TRACE(room.Id().Id());
        // Finishing the room's level opens it, and it alone among those still shut.
        const int level = room.UnlocksOnLevel() + 1;
        for (std::size_t j = 0; j < rooms.size(); ++j) {
            EXPECT_EQ(rooms[j]->UnlocksOnLevel() < level, j <= i) << "room " << j;
        }
        EXPECT_LE(room.TotalItemsToOpen(), itemsBefore) << "more items than the rooms before hold";
        EXPECT_GT(room.ItemCount(), 0);
        itemsBefore += room.ItemCount();
    }
}

TEST_F(ContentIntegrityTest, TheDatabasesPartListsAreEachItemsOwn) {
    for (const ItemId& id : data.itemDB->GetAllItemIds()) {
        SCOPED_TRACE(id.Id());
        Item* item = ItemOf(id);
        ASSERT_NE(item, nullptr);
        const std::vector<std::string> own = item->GetPartIds();
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(data.itemDB->GetPartsList(id), own);
        for (std::size_t i = 0; i < own.size(); ++i) {
            const ItemPart* part = data.itemDB->GetItemPart(id, static_cast<int>(i));
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->Id(), own[i]);
            EXPECT_EQ(part, item->Parts()[i].Get()) << "the item's own part template";
        }
    }
}

}  // namespace

namespace {

// A special content pays or acts when freed; the build area must drop it.
TEST_F(ContentIntegrityTest, SpecialItemsAreNeverBuilt) {
    const ItemDB& items = *data.itemDB;
    for (const engine::Ref<Item>* special :
         {&items.itemCoinGemsFab, &items.itemWrenchFab, &items.itemBombFab, &items.itemPetFab}) {
        ASSERT_NE(special->Get(), nullptr);
        EXPECT_NE((*special)->GetComponent<NoBuildItem>(), nullptr) << (*special)->Id().Id();
    }
}

}  // namespace
