/*
 * Checks which parts each kind of order handler puts into an order, on the small hand-made
 * catalogue. Orders are wired by hand to the fixture's generator and item database, the save is
 * moved to a known state, and the resulting puzzles are compared with expected parts. Where the
 * choice is random, a test runs a second source with the handler's seed, level plus kSeedOffset,
 * and repeats the draws in the same order, so adding, dropping or reordering a draw in a handler
 * can break these tests. Databases are initialised first in each test, and levels can only rise.
 */
#include "meta/orders/OrderHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/util/SystemRandomExtensions.h"
#include "engine/log/Log.h"
#include "meta/orders/OrderHandlerEpicItem.h"
#include "meta/orders/OrderHandlerFree.h"
#include "meta/orders/OrderHandlerRare.h"
#include "meta/orders/OrderHandlerSingleRoom.h"
#include "meta/orders/OrderTestSupport.h"

namespace {

using Tavrel::Base::SystemRandomExtensions::NextFloat;

std::vector<std::string> PartsOf(const std::vector<PuzzleDefinition>& puzzles) {
    std::vector<std::string> parts;
    for (const auto& puzzle : puzzles)
        parts.push_back(puzzle.partId);
    return parts;
}

std::vector<std::string> BoxesOf(const std::vector<PuzzleDefinition>& puzzles) {
    std::vector<std::string> boxes;
    for (const auto& puzzle : puzzles)
        boxes.push_back(puzzle.box.Id());
    return boxes;
}

// Builds orders without the order manager, so a test can pair any handler with any rarity or room.
class OrderHandlerTest : public order_test::SmallCatalogue {
  protected:
    // The handler gets the fixture's own generator and item database, so later changes to the save
    // or the start parts reach orders that already exist. Rarity orders pass a rarity and leave
    // the room null; room orders do the reverse.
    template <class Handler>
    std::shared_ptr<OrderData> MakeOrder(const std::string& id,
                                         std::shared_ptr<ItemRarity> rarity = nullptr,
                                         std::shared_ptr<ItemGroupDefinition> room = nullptr) {
        auto handler = std::make_shared<Handler>();
        handler->puzzleGenerator = generator;
        handler->itemDB = items;
        auto order = std::make_shared<OrderData>();
        order->id = id;
        order->rarity = std::move(rarity);
        order->roomGroup = std::move(room);
        order->SetHandler(handler);
        return order;
    }

    // Owns the item as the house would after its last part.
    void Own(const char* item) { save->AddItem(ItemId(item)); }

    int Count(const std::vector<PuzzleDefinition>& puzzles, const std::string& part) {
        return static_cast<int>(std::count_if(puzzles.begin(), puzzles.end(),
                                              [&](const auto& p) { return p.partId == part; }));
    }
};

TEST_F(OrderHandlerTest, AFirstPartWithRoomToSpareStartsANewItemWithoutADraw) {
    InitDatabases();
    // Opens the second room so that two rare items can be picked, the shelf and the barrel; that
    // is why the mirrored pick draws from 0 to 1.
    save->AddRoom(RoomId("Room_Cellar"));
    const auto rare = MakeOrder<OrderHandlerRare>("Rare", items->Rare());
    const std::vector<std::string> rares = {"Shelf_Side", "Barrel_Body"};  // in house order
    // Stops at 10 because from level 11 the pet part can take a place in the order.
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        SetLevel(level);
        // Draws of the new item: fallback, never-seen test, then the pick.
        engine::SeededRandom expected(level + OrderHandler::kSeedOffset);
        // The results of these two draws are not needed, but the draws must be made: they move the
        // source on to the value that the pick uses.
        expected.Next(0, 2);
        NextFloat(expected);
        const std::string first = rares[static_cast<std::size_t>(expected.Next(0, 2))];
        EXPECT_EQ(rare->GetPuzzles(3).front().partId, first);
    }
}

TEST_F(OrderHandlerTest, AFullSetOfOpenSlotsDrawsAgainstBothChancesForANewItem) {
    InitDatabases();
    save->OnPetBoxSolved();  // keeps the pet part out of the way
    // Three occupied slots fill the places a fresh save has open. They hold commons only, so the
    // rarity of the first part tells a new item from one already begun.
    PutInSlot(0, "Item_Chair", {0});
    PutInSlot(1, "Item_Lamp", {0});
    PutInSlot(2, "Item_Chair", {1});
    const auto rare = MakeOrder<OrderHandlerRare>("Rare", items->Rare());
    int newItems = 0;
    int goOns = 0;
    for (int level = 1; level <= 24; ++level) {
        SCOPED_TRACE(level);
        SetLevel(level);
        engine::SeededRandom expected(level + OrderHandler::kSeedOffset);
        // The second draw happens only when the first one misses, so a new item comes with a
        // chance of 0.45 + 0.55 * 0.6 = 0.78.
        const bool startsNew = NextFloat(expected) < 0.45f || NextFloat(expected) < 0.6f;
        (startsNew ? newItems : goOns)++;
        // A new item is the rare shelf; going on takes one of the commons in the area.
        Item* item = nullptr;
        // Fatal on failure, because the next check dereferences the item.
        ASSERT_TRUE(items->TryGetItemFromPartId(rare->GetPuzzles(3).front().partId, item));
        EXPECT_EQ(item->Rarity() == items->Rare(), startsNew);
    }
    // Both outcomes must turn up within the 24 levels, or one branch would go unchecked.
    EXPECT_GT(newItems, 0);
    EXPECT_GT(goOns, 0);
}

TEST_F(OrderHandlerTest, FromLevelElevenEveryRandomOrderCarriesThePetInPlaceOfOnePart) {
    InitDatabases();
    // With no scripted parts the free order is filled at random from its first order on.
    generator->SetStartParts({}, {});
    SetLevel(11);
    // -1 stands for no pet box solved so far, the state in which the pet is due at level 11.
    ASSERT_EQ(save->LastPetLevel(), -1);
    const auto free = MakeOrder<OrderHandlerFree>("Free", items->Common());
    const auto rare = MakeOrder<OrderHandlerRare>("Rare", items->Rare());
    const auto room = MakeOrder<OrderHandlerSingleRoom>("Living", nullptr, living_);
    const auto epic = MakeOrder<OrderHandlerEpicItem>("Epic", items->Epic());
    // The epic order is left out here and checked on its own below, since it delivers the parts of
    // one item.
    for (const auto& order : {free, rare, room}) {
        SCOPED_TRACE(order->id);
        const auto withPet = order->GetPuzzles(3);
        ASSERT_EQ(withPet.size(), 3u);
        EXPECT_EQ(Count(withPet, "Carrier"), 1);
    }
    EXPECT_EQ(Count(epic->GetPuzzles(3), "Carrier"), 0) << "an epic-item order never does";

    // Once a pet box is solved the same order is the same but for that one part.
    const auto withPet = free->GetPuzzles(3);
    save->OnPetBoxSolved();
    const auto without = free->GetPuzzles(3);
    EXPECT_EQ(BoxesOf(withPet), BoxesOf(without)) << "the pet part keeps its box";
    // (Without the pet the order may get its coin-and-gem part instead.)
    int differ = 0;
    for (std::size_t i = 0; i < withPet.size(); ++i) {
        // A place counts as changed only if its part differs and the new part is not the coin
        // part, which may come in for reasons of its own.
        if (withPet[i].partId == without[i].partId || without[i].partId == "Coins")
            continue;
        ++differ;
        EXPECT_EQ(withPet[i].partId, "Carrier");
    }
    // Zero is allowed too: if the coin part lands exactly where the pet was, the loop skips that
    // place.
    EXPECT_LE(differ, 1);
}

TEST_F(OrderHandlerTest, ScriptedStartPartsComeThreeByThreeWithoutAPet) {
    InitDatabases();
    std::vector<engine::Ref<ItemPart>> start;
    // Five parts do not divide by three, which forces the second order to wrap: it covers
    // positions 3, 4 and then 0.
    for (const char* id : {"Chair_Seat", "Chair_Back", "Chair_Legs", "Lamp_Base", "Lamp_Shade"})
        start.emplace_back(items->GetItemPart(std::string(id)));
    generator->SetStartParts(start, {});
    // At this level the pet would be due in a random order, so its absence below is the work of
    // the script.
    SetLevel(11);
    const auto free = MakeOrder<OrderHandlerFree>("Free", items->Common());
    EXPECT_EQ(PartsOf(free->GetPuzzles(3)),
              (std::vector<std::string>{"Chair_Seat", "Chair_Back", "Chair_Legs"}));
    TakeOrders(*free, 1);
    EXPECT_EQ(PartsOf(free->GetPuzzles(3)),
              (std::vector<std::string>{"Lamp_Base", "Lamp_Shade", "Chair_Seat"}))
        << "the list wraps around; no pet part in a scripted order";
    // The third order would begin at position 6, past the five scripted parts, so it is no longer
    // scripted.
    TakeOrders(*free, 1);
    EXPECT_EQ(Count(free->GetPuzzles(3), "Carrier"), 1) << "past the list the fill is random";
}

TEST_F(OrderHandlerTest, AnEpicOrderWhoseItemsAreAllOwnedStillDeliversAWholeItem) {
    InitDatabases();
    // The vase is the only epic item in the catalogue, so owning it leaves nothing new of that
    // rarity.
    Own("Item_Vase");
    const auto epic = MakeOrder<OrderHandlerEpicItem>("Epic", items->Epic());
    EXPECT_TRUE(epic->CanDeliver());
    // Three parts are asked for but one comes back: an epic order is as long as its item, and the
    // vase has a single part.
    EXPECT_EQ(PartsOf(epic->GetPuzzles(3)), (std::vector<std::string>{"Vase_Body"}));
}

TEST_F(OrderHandlerTest, AnEpicOrderWithoutAnItemOfItsRarityCannotDeliver) {
    InitDatabases();
    // A rarity object made just for this order, which no item of the catalogue carries.
    const auto legendary = MakeOrder<OrderHandlerEpicItem>("Legendary", data_test::Rarity("L"));
    engine::LogCapture log;
    EXPECT_FALSE(legendary->CanDeliver());
    const auto puzzles = legendary->GetPuzzles(3);
    EXPECT_TRUE(puzzles.empty());
    EXPECT_FALSE(OrderData::Delivers(puzzles)) << "the screen must not sell it";
    EXPECT_TRUE(log.Contains("nothing to deliver"));
}

TEST_F(OrderHandlerTest, AFreePickThatFindsNoCommonItemFallsBackToAUsableOne) {
    InitDatabases();
    save->AddRoom(RoomId("Room_Cellar"));
    // These four are everything in the living room, which takes that room out of the choice.
    for (const char* item : {"Item_Chair", "Item_Lamp", "Item_Shelf", "Item_Vase"})
        Own(item);
    // The only active room is the cellar, which has no common item.
    const auto free = MakeOrder<OrderHandlerFree>("Free", items->Common());
    engine::LogCapture log;
    EXPECT_TRUE(free->CanDeliver());
    const auto puzzles = free->GetPuzzles(3);
    ASSERT_EQ(puzzles.size(), 3u);
    // A fallback must still give both a box and a part in every place, not merely the right number
    // of puzzles.
    for (const auto& puzzle : puzzles)
        EXPECT_FALSE(puzzle.IsEmpty()) << puzzle.ToString();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "found no Common item"));
}

TEST_F(OrderHandlerTest, ARoomOrderFindsItsPartsWhenARarityIsMissingOrUsedUp) {
    InitDatabases();
    save->AddRoom(RoomId("Room_Cellar"));
    // With the barrel owned, the room has neither a new item nor a common one, so the order has to
    // repeat the barrel's parts.
    Own("Item_Barrel");  // the cellar's only item, and no common one
    const auto cellar = MakeOrder<OrderHandlerSingleRoom>("Cellar", nullptr, cellar_);
    EXPECT_TRUE(cellar->CanDeliver());
    const auto puzzles = cellar->GetPuzzles(3);
    ASSERT_EQ(puzzles.size(), 3u);
    for (const auto& puzzle : puzzles) {
        Item* item = nullptr;
        EXPECT_TRUE(items->TryGetItemFromPartId(puzzle.partId, item)) << puzzle.ToString();
        // The coin part may replace one of the room's parts and belongs to the special item
        // Item_CoinGems, so it is exempt from the room check.
        if (item != nullptr && puzzle.partId != "Coins") {
            EXPECT_EQ(item->Id(), ItemId("Item_Barrel"));
        }
    }
}

TEST_F(OrderHandlerTest, ARoomOrderOfTwoCommonsAndOneRareFillsTheRoom) {
    InitDatabases();
    // Keeps the pet from taking one of the three places, as it belongs to no room.
    save->OnPetBoxSolved();
    const auto living = MakeOrder<OrderHandlerSingleRoom>("Living", nullptr, living_);
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        SetLevel(level);
        const auto puzzles = living->GetPuzzles(3);
        ASSERT_EQ(puzzles.size(), 3u);
        for (const auto& puzzle : puzzles) {
            Item* item = nullptr;
            ASSERT_TRUE(items->TryGetItemFromPartId(puzzle.partId, item));
            // Groups are compared by pointer: the items must refer to the very group object that
            // the order was made with.
            EXPECT_TRUE(item->RoomGroup() == living_ || puzzle.partId == "Coins");
        }
    }
}

TEST_F(OrderHandlerTest, AnOrderWithoutAHandlerOrASaveBringsNothing) {
    InitDatabases();
    // Built directly rather than through MakeOrder, so no handler is ever set. Both calls must
    // cope with that and report it in the log instead of dereferencing null.
    OrderData bare;
    bare.id = "Bare";
    engine::LogCapture log;
    EXPECT_FALSE(bare.CanDeliver());
    EXPECT_TRUE(bare.GetPuzzles(3).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no handler"));
}

TEST_F(OrderHandlerTest, NeverSeenItemsGrowRarerAsTheHouseFillsUp) {
    InitDatabases();
    // Used bare, with no order, generator or item database: the answer is checked against nothing
    // but the draw and the number of owned items.
    const auto handler = std::make_shared<OrderHandlerFree>();
    // With 10 or fewer owned items only a draw of exactly 0 says no.
    engine::SeededRandom random(5);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(handler->CreateNeverSeen(random));
    // The ids name no catalogue item; they differ from each other so that 25 separate items count
    // as owned.
    for (int i = 0; i < 25; ++i)
        save->AddItem(ItemId("Item_Owned_" + std::to_string(i)));
    // Both sources start from the same seed and advance by one draw per round, so they stay in
    // step. With 25 items owned the limit is 50, so a draw of 0.5 or less says no.
    engine::SeededRandom again(5);
    engine::SeededRandom mirror(5);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(handler->CreateNeverSeen(again), NextFloat(mirror) * 100.0f > 50.0f);
}

}  // namespace
