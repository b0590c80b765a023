/*
 * Three rounds each choose an item of the room and play its next part on a scratch copy of the
 * save, so every round sees what the earlier ones started. The collected parts then become
 * puzzles, and a pet or coin-and-gem part may replace one of them. All draws share one seeded
 * source, so their order is part of the result.
 */
#include "meta/orders/OrderHandlerSingleRoom.h"

#include <algorithm>

#include "base/util/ListExtensions.h"
#include "base/util/SystemRandomExtensions.h"
#include "data/db/ItemDB.h"
#include "data/save/SaveGameManager.h"
#include "engine/log/Log.h"
#include "meta/orders/OrderData.h"
#include "meta/orders/VirtualMeta.h"

namespace {

using Tavrel::Base::ListExtensions::GetRandom;
using Tavrel::Base::SystemRandomExtensions::NextFloat;

std::vector<ItemId> Without(const std::vector<ItemId>& list,
                            const std::unordered_set<ItemId>& taken) {
    std::vector<ItemId> rest;
    for (const ItemId& item : list) {
        if (!taken.contains(item))
            rest.push_back(item);
    }
    return rest;
}

}  // namespace

std::vector<PuzzleDefinition> OrderHandlerSingleRoom::Create(const OrderData& order, int) const {
    const SaveGameManager* save = Save("The room order");
    if (save == nullptr || !Ready("The room order"))
        return {};
    if (order.roomGroup == nullptr) {
        engine::Log::Warning("The room order " + order.id + " has no room; nothing to deliver");
        return {};
    }
    VirtualMeta meta = VirtualMeta::CreateInstanceFromSave(*save, itemDB);
    engine::SeededRandom random = MakeRandom(*save);

    std::vector<ItemId> roomItems;
    std::vector<ItemId> commons;
    std::vector<ItemId> rares;
    // Items of other rarities go into roomItems alone. They can still be continued when already in
    // the build area, or serve as the last fallback.
    for (const auto& ref : itemDB->GetItemsInRoom(order.roomGroup)) {
        const Item* item = ref.Get();
        if (item == nullptr)
            continue;
        roomItems.push_back(item->Id());
        if (item->Rarity() == itemDB->Common())
            commons.push_back(item->Id());
        else if (item->Rarity() == itemDB->Rare())
            rares.push_back(item->Id());
    }

    std::vector<std::string> parts;
    for (int i = 0; i < kParts; ++i) {
        // Rounds 0 and 1 want a common item and round 2 a rare one.
        const bool wantsCommon = i < 2;
        // This pick stands only if the item is not taken from the build area and the room has no
        // new common or rare item left. It may then repeat an owned item.
        ItemId item = GetRandom(wantsCommon ? commons : rares, random);

        const std::vector<ItemId> building = meta.Build().GetAllItems();
        std::vector<ItemId> inBuild;
        // The list is rebuilt each round because PlayPart may have changed the scratch build area.
        for (const ItemId& candidate : roomItems) {
            if (std::find(building.begin(), building.end(), candidate) != building.end())
                inBuild.push_back(candidate);
        }
        bool fromBuild = false;
        if (!inBuild.empty()) {
            // The number is drawn before the slots are checked, so full slots do not change how
            // many draws are made. With x = 0.7 and a free slot the round looks for a new item;
            // with every slot taken it continues one in the build area.
            const float x = NextFloat(random);
            fromBuild = x < kInBuildChance || meta.Build().HasItemsInAllSlots();
        }
        if (fromBuild) {
            item = GetRandom(inBuild, random);
        } else {
            const std::unordered_set<ItemId> all = meta.AllItems();
            const std::vector<ItemId> newCommons = Without(commons, all);
            const std::vector<ItemId> newRares = Without(rares, all);
            // Being new counts for more than the wanted rarity. If round 2 finds all the room's
            // rare items taken but a common one still new, it takes the common one.
            const std::vector<ItemId>& first = wantsCommon ? newCommons : newRares;
            const std::vector<ItemId>& second = wantsCommon ? newRares : newCommons;
            if (!first.empty())
                item = GetRandom(first, random);
            else if (!second.empty())
                item = GetRandom(second, random);
        }
        if (!HasParts(item)) {
            // A room without an item of the wanted rarity: another of its items.
            std::vector<ItemId> other = wantsCommon ? rares : commons;
            std::erase_if(other, [this](const ItemId& id) { return !HasParts(id); });
            // The other rarity is tried first, then every item of the room. If nothing there has
            // parts either, the round adds no part.
            if (other.empty()) {
                other = roomItems;
                std::erase_if(other, [this](const ItemId& id) { return !HasParts(id); });
            }
            item = GetRandom(other, random);
            engine::Log::Warning("The room order " + order.id + " found no " +
                                 (wantsCommon ? "common" : "rare") + " item; it takes " +
                                 (item.IsEmpty() ? std::string("none") : item.Id()) + " instead");
        }
        // Playing the part moves the scratch copy on, so picking the same item again gives its
        // following part. An empty id is dropped, which can leave the order with fewer than three
        // boxes.
        std::string part = PlayPart(meta, item);
        if (!part.empty())
            parts.push_back(std::move(part));
    }

    std::vector<PuzzleDefinition> puzzles = Puzzles(std::move(parts), random);
    if (CanInsertPet()) {
        InsertPet(puzzles, random);
    } else if (NextFloat(random) < kCoinGemChance) {
        SubstituteCommonWithCoinGem(puzzles, random);
    }
    return puzzles;
}

bool OrderHandlerSingleRoom::CanDeliver(const OrderData& order) const {
    if (SaveGameManager::Instance() == nullptr || itemDB == nullptr || puzzleGenerator == nullptr ||
        order.roomGroup == nullptr)
        return false;
    const auto items = itemDB->GetItemsInRoom(order.roomGroup);
    return std::any_of(items.begin(), items.end(), [this](const engine::Ref<Item>& item) {
        return item && HasParts(item->Id());
    });
}
