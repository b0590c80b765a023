/*
 * Pins the numbers of the game's economy: coin rewards, prices and item values. The fixture builds
 * a manager that draws on three sources: the item database to tell rarities apart, the
 * configuration for coins per box, and its own numbers for the rest. An item value is the base
 * number of its rarity times the modifier, rounded to tens. The tests swap one source at a time to
 * see its effect.
 */
#include "data/economy/EconomyManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/config/TavrelConfig.h"
#include "data/db/ItemDB.h"

namespace {

class EconomyManagerTest : public ::testing::Test {
  protected:
    EconomyManagerTest() {
        // The four rarities are default-made and alike in content, so the manager can tell them
        // apart by pointer alone.
        db->common = std::make_shared<ItemRarity>();
        db->rare = std::make_shared<ItemRarity>();
        db->epic = std::make_shared<ItemRarity>();
        db->special = std::make_shared<ItemRarity>();
        economy.itemDB = db;
        economy.config = std::make_shared<TavrelConfig>();
    }

    std::shared_ptr<ItemDB> db = std::make_shared<ItemDB>();
    EconomyManager economy;
};

TEST_F(EconomyManagerTest, AnswersEveryRuleWithItsFixedNumber) {
    const ItemId sofa("Item_Sofa");
    const ItemId lamp("Item_Lamp");
    // The question is stored as a function and asked in the loop below, so a failed rule is
    // reported by name and the remaining rules still run.
    struct Rule {
        const char* name;
        std::function<int()> ask;
        int expected;
    };
    // The lambdas capture the ids by reference, so they must run before the test body ends, as the
    // loop does. Neither the moves left nor the number of parts changes the answers. Expensive
    // triples a value: 200 x 3 = 600, 500 x 3 = 1500.
    const Rule rules[] = {
        {"coins for a box with no moves left", [&] { return economy.CoinsForBoxOpened(0); }, 100},
        {"coins for a box with nine moves left", [&] { return economy.CoinsForBoxOpened(9); }, 100},
        {"sell from build, one part", [&] { return economy.CoinsForSellItemFromBuild(sofa, 1); },
         10},
        {"sell from build, five parts", [&] { return economy.CoinsForSellItemFromBuild(lamp, 5); },
         10},
        {"duplicate sell value", [&] { return economy.ItemDuplicateSellValue(sofa); }, 100},
        {"coins for a video", [&] { return economy.CoinsForRv(); }, 100},
        {"pack price, normal tier",
         [&] { return economy.RoomPackPrice(ItemGroupDefinition::PriceTier::Normal); }, 300},
        {"pack price, expensive tier",
         [&] { return economy.RoomPackPrice(ItemGroupDefinition::PriceTier::Expensive); }, 600},
        {"coin value of a gem", [&] { return economy.CoinGemValue(); }, 50},
        {"room decoration price", [&] { return economy.RoomWallPaperPrice(); }, 500},
        {"box money value", [&] { return economy.BoxMoneyValue(); }, 50},
        {"modifier, normal", [&] { return economy.ItemValueModifier(Item::ValueModifier::Normal); },
         1},
        {"modifier, expensive",
         [&] { return economy.ItemValueModifier(Item::ValueModifier::Expensive); }, 3},
        {"value, common normal",
         [&] { return economy.ItemValue(db->Common(), Item::ValueModifier::Normal); }, 200},
        {"value, rare normal",
         [&] { return economy.ItemValue(db->Rare(), Item::ValueModifier::Normal); }, 200},
        {"value, rare expensive",
         [&] { return economy.ItemValue(db->Rare(), Item::ValueModifier::Expensive); }, 600},
        {"value, epic normal",
         [&] { return economy.ItemValue(db->Epic(), Item::ValueModifier::Normal); }, 500},
        {"value, epic expensive",
         [&] { return economy.ItemValue(db->Epic(), Item::ValueModifier::Expensive); }, 1500},
        // 25 rounds half to even down to 20; 75 up to 80.
        {"value, fourth rarity normal",
         [&] { return economy.ItemValue(db->Special(), Item::ValueModifier::Normal); }, 20},
        {"value, fourth rarity expensive",
         [&] { return economy.ItemValue(db->Special(), Item::ValueModifier::Expensive); }, 80},
        {"value, no rarity",
         [&] { return economy.ItemValue(nullptr, Item::ValueModifier::Normal); }, 20},
    };
    for (const Rule& rule : rules)
        EXPECT_EQ(rule.ask(), rule.expected) << rule.name;
}

TEST_F(EconomyManagerTest, RaritiesCountByIdentityNotByTitle) {
    // A copy of the epic rarity is another object, so it gets the fallback base of 25, rounded to
    // 20, instead of 500.
    auto lookalike = std::make_shared<ItemRarity>(*db->Epic());
    EXPECT_EQ(economy.ItemValue(lookalike, Item::ValueModifier::Normal), 20);
}

TEST_F(EconomyManagerTest, CoinsPerBoxComeFromTheConfiguration) {
    auto config = std::make_shared<TavrelConfig>();
    // The setting is supplied as a function, and its 140 replaces the default of 100.
    config->coinsPerBox = TavrelConfigInt([] { return 140; });
    economy.config = config;
    EXPECT_EQ(economy.CoinsForBoxOpened(3), 140);

    economy.config = nullptr;
    EXPECT_EQ(economy.CoinsForBoxOpened(3), 100) << "without a configuration, its default";
}

TEST_F(EconomyManagerTest, AuthoredNumbersReplaceTheDefaults) {
    economy.numbers.roomPackPriceExpensive = 900;
    // 333 x 1 is rounded to the nearest ten, 330: authored numbers go through the same rounding as
    // the defaults.
    economy.numbers.itemValueEpic = 333;
    EXPECT_EQ(economy.RoomPackPrice(ItemGroupDefinition::PriceTier::Expensive), 900);
    EXPECT_EQ(economy.ItemValue(db->Epic(), Item::ValueModifier::Normal), 330);
}

}  // namespace
