/*
 * Create and CanDeliver draw on the same candidate list, so an order whose list is empty is
 * neither offered nor filled. Create seeds its random source from the save, picks one item and
 * hands that item's whole parts list to Puzzles, which goes on with the same source to choose the
 * boxes.
 */
#include "meta/orders/OrderHandlerEpicItem.h"

#include <algorithm>

#include "base/util/ListExtensions.h"
#include "data/db/ItemDB.h"
#include "data/save/SaveGameManager.h"
#include "engine/log/Log.h"
#include "meta/orders/OrderData.h"

std::vector<ItemId> OrderHandlerEpicItem::Candidates(const OrderData& order) const {
    std::vector<ItemId> list = itemDB->GetAllItemsInActiveRooms(order.rarity);
    if (list.empty())
        list = itemDB->GetAllItemsInOpenRooms(order.rarity);
    std::erase_if(list, [this](const ItemId& item) { return !HasParts(item); });
    return list;
}

std::vector<PuzzleDefinition> OrderHandlerEpicItem::Create(const OrderData& order, int) const {
    const SaveGameManager* save = Save("The epic-item order");
    if (save == nullptr || !Ready("The epic-item order"))
        return {};
    engine::SeededRandom random = MakeRandom(*save);
    const std::vector<ItemId> list = Candidates(order);
    if (list.empty()) {
        engine::Log::Warning("The order " + order.id +
                             " finds no item of its rarity in an open room; it has nothing "
                             "to deliver");
        return {};
    }
    // Ownership is a preference, not a filter. With five candidates of which two are in the house,
    // the draw is among the other three; with all five owned, it is among all five, so the order
    // still delivers.
    std::vector<ItemId> unowned;
    for (const ItemId& item : list) {
        if (!save->HasItemInHouse(item))
            unowned.push_back(item);
    }
    using Tavrel::Base::ListExtensions::GetRandom;
    const ItemId item = GetRandom(unowned.empty() ? list : unowned, random);
    return Puzzles(itemDB->GetPartsList(item), random);
}

bool OrderHandlerEpicItem::CanDeliver(const OrderData& order) const {
    return SaveGameManager::Instance() != nullptr && itemDB != nullptr &&
           puzzleGenerator != nullptr && !Candidates(order).empty();
}
