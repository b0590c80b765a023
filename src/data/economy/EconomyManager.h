#pragma once
// Every price and reward of the game. The answers are fixed numbers (authored
// in the economy file); only the coins per opened box come from the
// configuration.

#include <memory>

#include "data/ids/GameIds.h"
#include "data/items/Item.h"
#include "data/items/ItemGroupDefinition.h"
#include "data/items/ItemRarity.h"

class ItemDB;
class TavrelConfig;

// The numbers behind the answers.
struct EconomyNumbers {
    int sellItemFromBuild = 10;
    int itemDuplicateSellValue = 100;
    int coinsForRv = 100;
    int roomPackPriceNormal = 300;
    int roomPackPriceExpensive = 600;
    int coinGemValue = 50;
    int roomWallPaperPrice = 500;
    int boxMoneyValue = 50;
    int itemValueCommon = 200;
    int itemValueRare = 200;
    int itemValueEpic = 500;
    int itemValueOther = 25;
    int expensiveModifier = 3;
    int itemValueStep = 10;  // item values are multiples of it
};

class EconomyManager {
  public:
    // The switch `coinsPerBox`; the moves left do not count.
    int CoinsForBoxOpened(int movesLeft) const;
    int CoinsForSellItemFromBuild(const ItemId& item, int partCount) const;
    int ItemDuplicateSellValue(const ItemId& item) const;
    int CoinsForRv() const;
    int RoomPackPrice(ItemGroupDefinition::PriceTier priceTier) const;
    // Coins a gem of the coin-and-gem content is worth.
    int CoinGemValue() const;
    // Coin price of a room decoration.
    int RoomWallPaperPrice() const;
    int BoxMoneyValue() const;
    // The rarity's base value (by identity with the database's rarities) times
    // the modifier, rounded to the step with halves to even.
    int ItemValue(const std::shared_ptr<ItemRarity>& rarity,
                  Item::ValueModifier valueModifier) const;
    int ItemValueModifier(Item::ValueModifier valueMod) const;

    std::shared_ptr<ItemDB> itemDB;
    std::shared_ptr<const TavrelConfig> config;
    EconomyNumbers numbers;
};
