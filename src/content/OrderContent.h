#pragma once
// Builder of the order data: the four authored orders (free, rare, epic item
// and the room order template) with their handlers, the order manager that
// offers them, and the puzzle generator's start boxes and scripted start
// parts. It reads what LoadDataAssets made (databases, box templates, the
// house's part templates), so it runs after it.
//
// assets/orders/orders.json
//   {"free" | "rare" | "epic" | "singleRoomOrderFab": {"id": "Free", "title": "免费包",
//     "description": "...", "paymentOption": "CoinsOnly" | "RVOnly", "price": 0,
//     "rarity": "common" | "rare" | "epic" | "special" | "pet",
//     "handler": "Free" | "Rare" | "EpicItem" | "SingleRoom", "container": "<crate name>"}}
//   An order left out is built in; a missing handler is the one of its slot.
// assets/orders/puzzle_generator.json
//   {"startBoxes": ["<box id>", ...], "startPartsCommon": ["<part id>", ...],
//    "startPartsRare": ["<part id>", ...]}
//
// A missing or broken file is one error line and the built-in data; an
// unknown box, part, rarity or handler is a warning naming its place.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "content/DataAssets.h"
#include "meta/orders/OrderManager.h"
#include "meta/orders/PuzzleGenerator.h"

namespace content {

struct OrderAssets {
    std::shared_ptr<OrderManager> orderManager;
    // The tuning hub's generator, now filled (a new one when there is no hub).
    std::shared_ptr<PuzzleGenerator> puzzleGenerator;
    // The crate template each order names, by order id (room orders share the
    // template's), for whoever builds the crates to set `containerFab`.
    std::map<std::string, std::string> crates;
    int missingOrBrokenFiles = 0;
    int problems = 0;
};

// Fills `data.variables->puzzleGenerator` and builds the orders on it and on
// the item database; the databases need not be initialised yet.
OrderAssets LoadOrderAssets(const std::filesystem::path& assetsDir, const DataAssets& data);

extern const char* const kBuiltInOrders;

}  // namespace content
