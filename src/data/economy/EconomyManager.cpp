#include "data/economy/EconomyManager.h"

#include "base/util/MiscMath.h"
#include "data/config/TavrelConfig.h"
#include "data/db/ItemDB.h"

int EconomyManager::CoinsForBoxOpened(int /*movesLeft*/) const {
    if (config != nullptr)
        return config->coinsPerBox;
    return TavrelConfig().coinsPerBox;
}

int EconomyManager::CoinsForSellItemFromBuild(const ItemId& /*item*/, int /*partCount*/) const {
    return numbers.sellItemFromBuild;
}

int EconomyManager::ItemDuplicateSellValue(const ItemId& /*item*/) const {
    return numbers.itemDuplicateSellValue;
}

int EconomyManager::CoinsForRv() const {
    return numbers.coinsForRv;
}

int EconomyManager::RoomPackPrice(ItemGroupDefinition::PriceTier priceTier) const {
    return priceTier == ItemGroupDefinition::PriceTier::Expensive ? numbers.roomPackPriceExpensive
                                                                  : numbers.roomPackPriceNormal;
}

int EconomyManager::CoinGemValue() const {
    return numbers.coinGemValue;
}

int EconomyManager::RoomWallPaperPrice() const {
    return numbers.roomWallPaperPrice;
}

int EconomyManager::BoxMoneyValue() const {
    return numbers.boxMoneyValue;
}

int EconomyManager::ItemValue(const std::shared_ptr<ItemRarity>& rarity,
                              Item::ValueModifier valueModifier) const {
    int base = numbers.itemValueOther;
    if (itemDB != nullptr && rarity != nullptr) {
        if (rarity == itemDB->Common() || rarity == itemDB->Rare()) {
            base = rarity == itemDB->Common() ? numbers.itemValueCommon : numbers.itemValueRare;
        } else if (rarity == itemDB->Epic()) {
            base = numbers.itemValueEpic;
        }
    }
    const int value = base * ItemValueModifier(valueModifier);
    return Tavrel::Base::MiscMath::RoundToInt(static_cast<float>(value), numbers.itemValueStep);
}

int EconomyManager::ItemValueModifier(Item::ValueModifier valueMod) const {
    return valueMod == Item::ValueModifier::Expensive ? numbers.expensiveModifier : 1;
}
