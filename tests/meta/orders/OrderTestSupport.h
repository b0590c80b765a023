#pragma once
// Fixtures for the order tests: a world with a fresh save and either a small
// hand-made catalogue (a house, special items, boxes by archetype) or the
// shipped data with its orders, plus the save moves the tests need.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/DataAssets.h"
#include "content/GameContent.h"
#include "content/OrderContent.h"
#include "data/DataTestSupport.h"
#include "data/db/BoxDB.h"
#include "data/db/ItemDB.h"
#include "data/save/SlotData.h"
#include "engine/random/Random.h"
#include "meta/orders/OrderData.h"
#include "meta/orders/OrderManager.h"
#include "meta/orders/PuzzleGenerator.h"

namespace order_test {

// Save moves the way the game makes them.
class SaveMoves : public data_test::SavedWorld {
  protected:
    SaveMoves() { engine::Random::InitState(4242); }

    // Freed parts raise the level one by one.
    void SetLevel(int level) {
        while (save->Level() < level)
            save->OnLevelDone();
    }
    void TakeOrders(const OrderData& order, int count) {
        for (int i = 0; i < count; ++i)
            save->OrderCompleted(order);
    }
    void PutInSlot(int index, const std::string& item, std::vector<int> parts) {
        save->SaveSlot(index,
                       std::make_shared<SlotData>(ItemId(item), std::span<const int>(parts)));
    }
};

// A house of two rooms and the four special items:
//   Room_Living (group Living): Item_Chair common (Chair_Seat, Chair_Back, Chair_Legs),
//     Item_Lamp common (Lamp_Base, Lamp_Shade), Item_Shelf rare (Shelf_Side, Shelf_Board),
//     Item_Vase epic (Vase_Body)
//   Room_Cellar (group Cellar): Item_Barrel rare (Barrel_Body, Barrel_Lid)
// Boxes: archetype "Small" [Box_S0, Box_S1, Box_S2] (every part but the
// lamp's), archetype "Flat" [Box_F0, Box_F1] (the lamp's parts).
class SmallCatalogue : public SaveMoves {
  protected:
    SmallCatalogue() {
        items->common = data_test::Rarity("Common");
        items->rare = data_test::Rarity("Rare");
        items->epic = data_test::Rarity("Epic");
        items->special = data_test::Rarity("Special");
        items->pet = data_test::Rarity("Pet");
        engine::Object* houseObject = world.CreateTemplate("House");
        items->house = engine::Ref<House>(houseObject->AddComponent<House>());
        Room* living = data_test::AddRoom(*houseObject, "Room_Living", living_);
        engine::Object* l = &living->gameObject();
        data_test::AddItem(world, l, "Item_Chair", items->common,
                           {"Chair_Seat", "Chair_Back", "Chair_Legs"});
        data_test::AddItem(world, l, "Item_Lamp", items->common, {"Lamp_Base", "Lamp_Shade"});
        data_test::AddItem(world, l, "Item_Shelf", items->rare, {"Shelf_Side", "Shelf_Board"});
        data_test::AddItem(world, l, "Item_Vase", items->epic, {"Vase_Body"});
        Room* cellar = data_test::AddRoom(*houseObject, "Room_Cellar", cellar_);
        data_test::AddItem(world, &cellar->gameObject(), "Item_Barrel", items->rare,
                           {"Barrel_Body", "Barrel_Lid"});
        items->itemCoinGemsFab = engine::Ref<Item>(
            data_test::AddItem(world, nullptr, "Item_CoinGems", items->special, {"Coins"}));
        items->itemWrenchFab = engine::Ref<Item>(
            data_test::AddItem(world, nullptr, "Item_Wrench", items->special, {"Wrench"}));
        items->itemBombFab = engine::Ref<Item>(
            data_test::AddItem(world, nullptr, "Item_Bomb", items->special, {"Bomb"}));
        items->itemPetFab = engine::Ref<Item>(
            data_test::AddItem(world, nullptr, "Item_Pet", items->pet, {"Carrier"}));

        const std::vector<std::string> small = {"Chair_Seat",  "Chair_Back",  "Chair_Legs",
                                                "Shelf_Side",  "Shelf_Board", "Vase_Body",
                                                "Barrel_Body", "Barrel_Lid"};
        for (const char* id : {"Box_S0", "Box_S1", "Box_S2"})
            boxes->smallBoxes.emplace_back(data_test::MakeBox(world, id, "Small", small));
        for (const char* id : {"Box_F0", "Box_F1"}) {
            boxes->flatBoxes.emplace_back(
                data_test::MakeBox(world, id, "Flat", {"Lamp_Base", "Lamp_Shade"}));
        }
        // A level far out of reach: no level-bound box unless a test adds one.
        boxes->singleBoxDB.levels = {1000};
        generator->SetDatabases(items, boxes);
    }

    // The databases as Main sets them up.
    void InitDatabases() {
        items->Init();
        boxes->Init();
    }
    Box* BoxNamed(const std::string& id) {
        for (auto* list : {&boxes->smallBoxes, &boxes->flatBoxes}) {
            for (const auto& box : *list) {
                if (box->gameObject().name() == id)
                    return box.Get();
            }
        }
        return nullptr;
    }

    std::shared_ptr<ItemGroupDefinition> living_ = data_test::Group("Living");
    std::shared_ptr<ItemGroupDefinition> cellar_ = data_test::Group("Cellar");
    std::shared_ptr<ItemDB> items = std::make_shared<ItemDB>();
    std::shared_ptr<BoxDB> boxes = std::make_shared<BoxDB>();
    std::shared_ptr<PuzzleGenerator> generator = std::make_shared<PuzzleGenerator>();
};

// The shipped data and orders, set up as at start-up.
class ShippedOrders : public SaveMoves {
  protected:
    ShippedOrders() {
        data = content::LoadDataAssets(world, content::AssetsFolder());
        shop = content::LoadOrderAssets(content::AssetsFolder(), data);
        data.itemDB->Init();
        data.boxDB->Init();
    }

    OrderManager& Manager() { return *shop.orderManager; }
    ItemDB& Items() { return *data.itemDB; }

    content::DataAssets data;
    content::OrderAssets shop;
};

}  // namespace order_test
