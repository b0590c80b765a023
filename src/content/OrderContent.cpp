/*
 * Turns two JSON documents into live order data, falling back to built-in text where a file or a
 * slot gives nothing usable. LoadOrderAssets picks the puzzle generator and runs a Builder through
 * Load twice; Load reads one document, opens a scope that counts problems and calls a build
 * function. The generator is filled first, then the four orders are made, and their handlers share
 * that one generator object. Bad entries are reported and then skipped or replaced by a default,
 * and the counts end up in the returned OrderAssets.
 */
#include "content/OrderContent.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "content/AssetFile.h"
#include "content/JsonFields.h"
#include "data/db/ItemDB.h"
#include "data/items/Item.h"
#include "data/items/ItemPart.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/storage/JsonRead.h"
#include "meta/house/House.h"
#include "meta/orders/OrderHandlerEpicItem.h"
#include "meta/orders/OrderHandlerFree.h"
#include "meta/orders/OrderHandlerRare.h"
#include "meta/orders/OrderHandlerSingleRoom.h"

namespace content {

// Serves twice: as the whole document when the file cannot be used, and as the source of a single
// slot that is absent or not an object. BuildOrders looks the slot up here with at(), which throws
// on a missing key, so all four slot names must stay and each must hold an object.
const char* const kBuiltInOrders = R"({
  "free": {"id": "Free", "title": "免费包", "description": "3 boxes with common items",
           "paymentOption": "CoinsOnly", "price": 0, "rarity": "common", "handler": "Free"},
  "rare": {"id": "Rare", "title": "稀有包", "description": "3 boxes with rare items",
           "paymentOption": "CoinsOnly", "price": 200, "rarity": "rare", "handler": "Rare"},
  "epic": {"id": "Epic", "title": "史诗包", "description": "Every part of one epic item",
           "paymentOption": "RVOnly", "price": 0, "rarity": "epic", "handler": "EpicItem"},
  "singleRoomOrderFab": {"id": "Room", "title": "房间包", "description": "3 boxes for a room",
           "paymentOption": "CoinsOnly", "price": 300, "rarity": "rare",
           "handler": "SingleRoom"}
})";

namespace {

constexpr const char* kOrdersFile = "orders/orders.json";

// Every part template the orders may name: the house's, then the special items'.
std::map<std::string, engine::Ref<ItemPart>> PartTemplates(const ItemDB& db) {
    std::map<std::string, engine::Ref<ItemPart>> parts;
    const auto add = [&](const engine::Object& root) {
        // try_emplace keeps the first part seen for an id. The house is walked first, so a house
        // part wins over a special item's part with the same id.
        for (ItemPart* part : root.GetComponentsInChildren<ItemPart>(true))
            parts.try_emplace(part->Id(), engine::Ref<ItemPart>(part));
    };
    if (const House* house = db.house.Get())
        add(house->gameObject());
    for (const engine::Ref<Item>* item :
         {&db.itemCoinGemsFab, &db.itemWrenchFab, &db.itemBombFab, &db.itemPetFab}) {
        if (const Item* fab = item->Get())
            add(fab->gameObject());
    }
    return parts;
}

// Matching is exact, so "Rare" with a capital finds nothing. Null also comes back when the
// database has no asset for a known name, and BuildOrder reports both cases alike.
std::shared_ptr<ItemRarity> RarityNamed(const ItemDB& db, const std::string& name) {
    if (name == "common")
        return db.common;
    if (name == "rare")
        return db.rare;
    if (name == "epic")
        return db.epic;
    if (name == "special")
        return db.special;
    if (name == "pet")
        return db.pet;
    return nullptr;
}

// Every call makes a new handler, because BuildOrder writes the generator, database and config
// into it. Two orders naming the same handler therefore do not share one.
std::shared_ptr<OrderHandler> HandlerNamed(const std::string& name) {
    if (name == "Free")
        return std::make_shared<OrderHandlerFree>();
    if (name == "Rare")
        return std::make_shared<OrderHandlerRare>();
    if (name == "EpicItem")
        return std::make_shared<OrderHandlerEpicItem>();
    if (name == "SingleRoom")
        return std::make_shared<OrderHandlerSingleRoom>();
    return nullptr;
}

// Holds references to the inputs and to the result being filled, so it must not outlive either of
// them.
struct Builder {
    const DataAssets& data;
    OrderAssets& out;

    void Load(const std::filesystem::path& folder, const char* relative, std::string_view what,
              const char* builtIn, const std::function<void(const nlohmann::json&)>& build) {
        std::optional<nlohmann::json> document = ReadAssetFile(folder / relative, what);
        std::string place = relative;
        if (!document) {
            ++out.missingOrBrokenFiles;
            document = BuiltInDocument(builtIn);
            // Problems are now placed under the description of the built-in data, not under a file
            // whose content is not in use.
            place = std::string(what);
        }
        // Must be open before `build` runs, so that what is reported inside it is counted. `root`
        // has to live through the call as well, since the nested places hang below it.
        engine::JsonReadScope scope;
        const engine::JsonPlace root = engine::JsonPlace::Root(place);
        build(*document);
        out.problems += scope.Problems();
    }

    // The generator may be the one the tuning hub already holds, so these setters change an object
    // that others see too.
    void BuildGenerator(const nlohmann::json& document) {
        PuzzleGenerator& generator = *out.puzzleGenerator;
        generator.SetDatabases(data.itemDB, data.boxDB);
        generator.SetConfig(data.config);

        std::vector<std::string> boxIds;
        engine::ReadMember(document, "startBoxes", boxIds);
        std::vector<engine::Ref<Box>> boxes;
        {
            // Lives for this block only: the id problems are placed under startBoxes, and later
            // ones are not.
            const engine::JsonPlace place = engine::JsonPlace::Member("startBoxes");
            for (const std::string& id : boxIds) {
                const auto found = data.boxes.find(id);
                if (found == data.boxes.end()) {
                    engine::ReportJsonProblem("no box is named \"" + id + "\"");
                    continue;
                }
                boxes.push_back(found->second);
            }
        }
        generator.SetStartBoxes(std::move(boxes));

        // Without a database the map is empty, so each part id in the document is reported as
        // unknown and both part lists stay empty.
        const auto templates = data.itemDB != nullptr
                                   ? PartTemplates(*data.itemDB)
                                   : std::map<std::string, engine::Ref<ItemPart>>{};
        const auto parts = [&](std::string_view name) {
            std::vector<std::string> ids;
            engine::ReadMember(document, name, ids);
            const engine::JsonPlace place = engine::JsonPlace::Member(name);
            std::vector<engine::Ref<ItemPart>> list;
            for (const std::string& id : ids) {
                const auto found = templates.find(id);
                if (found == templates.end()) {
                    engine::ReportJsonProblem("no item has the part \"" + id + "\"");
                    continue;
                }
                list.push_back(found->second);
            }
            return list;
        };
        generator.SetStartParts(parts("startPartsCommon"), parts("startPartsRare"));
    }

    // Returns null just for JSON that is not an object; other bad fields fall back to a default.
    // `defaultHandler` must be a name HandlerNamed knows, because the fallback handler is used
    // without a null check.
    std::shared_ptr<OrderData> BuildOrder(const nlohmann::json& in, const char* defaultHandler) {
        auto order = std::make_shared<OrderData>();
        if (!engine::ExpectObject(in))
            return nullptr;
        order->id = RequiredString(in, "id");
        engine::ReadMember(in, "title", order->title);
        engine::ReadMember(in, "description", order->description);

        // Starts as the default, so a missing member acts like "CoinsOnly" without a report. For
        // that value nothing is assigned and the order keeps the option it was constructed with.
        std::string payment = "CoinsOnly";
        engine::ReadMember(in, "paymentOption", payment);
        if (payment == "RVOnly") {
            order->paymentOption = OrderData::PaymentOption::RVOnly;
        } else if (payment != "CoinsOnly") {
            const engine::JsonPlace place = engine::JsonPlace::Member("paymentOption");
            engine::ReportJsonProblem("unknown payment \"" + payment + "\", using CoinsOnly");
        }

        int price = 0;
        engine::ReadMember(in, "price", price);
        // The order is kept and only its price changes: -50 is reported and becomes 0.
        if (price < 0) {
            const engine::JsonPlace place = engine::JsonPlace::Member("price");
            engine::ReportJsonProblem("a negative price, using 0");
            price = 0;
        }
        order->SetPrice(price);

        std::string rarity;
        engine::ReadMember(in, "rarity", rarity);
        // An order without a rarity, or a load without a database, leaves the field null and
        // reports nothing.
        if (!rarity.empty() && data.itemDB != nullptr) {
            order->rarity = RarityNamed(*data.itemDB, rarity);
            if (order->rarity == nullptr) {
                const engine::JsonPlace place = engine::JsonPlace::Member("rarity");
                engine::ReportJsonProblem("unknown rarity \"" + rarity + "\", the order has none");
            }
        }

        std::string handlerName = defaultHandler;
        engine::ReadMember(in, "handler", handlerName);
        std::shared_ptr<OrderHandler> handler = HandlerNamed(handlerName);
        if (handler == nullptr) {
            const engine::JsonPlace place = engine::JsonPlace::Member("handler");
            engine::ReportJsonProblem("unknown handler \"" + handlerName + "\", using " +
                                      defaultHandler);
            handler = HandlerNamed(defaultHandler);
        }
        handler->puzzleGenerator = out.puzzleGenerator;
        handler->itemDB = data.itemDB;
        handler->config = data.config;
        order->SetHandler(std::move(handler));

        // Kept by order id, not by slot: if two orders share an id, the one built later replaces
        // the crate name. An empty name makes no entry.
        std::string crate;
        engine::ReadMember(in, "container", crate);
        if (!crate.empty())
            out.crates[order->id] = crate;
        return order;
    }

    void BuildOrders(const nlohmann::json& document) {
        auto manager = std::make_shared<OrderManager>();
        manager->SetItemDB(data.itemDB);
        const nlohmann::json builtIn = BuiltInDocument(kBuiltInOrders);
        // Gives the order for one slot. An absent slot is warned about here; one that is present
        // but not an object comes back null from BuildOrder. Both end at the built-in order.
        const auto slot = [&](const char* name, const char* handler) {
            std::shared_ptr<OrderData> order;
            if (const auto found = document.find(name); found != document.end()) {
                const engine::JsonPlace place = engine::JsonPlace::Member(name);
                order = BuildOrder(*found, handler);
            } else {
                engine::Log::Warning(std::string(kOrdersFile) + ": no \"" + name +
                                     "\" order; using the built-in one");
                // Raised by hand, because this warning goes straight to the log instead of through
                // ReportJsonProblem.
                ++out.problems;
            }
            return order != nullptr ? order : BuildOrder(builtIn.at(name), handler);
        };
        manager->free = slot("free", "Free");
        manager->rare = slot("rare", "Rare");
        manager->epic = slot("epic", "EpicItem");
        manager->singleRoomOrderFab = slot("singleRoomOrderFab", "SingleRoom");
        out.orderManager = std::move(manager);
    }
};

}  // namespace

OrderAssets LoadOrderAssets(const std::filesystem::path& assetsDir, const DataAssets& data) {
    OrderAssets out;
    // Reusing the hub's generator lets everything that already points at it see the start boxes
    // and parts. A new one is made when the hub, or its generator, is absent.
    out.puzzleGenerator = data.variables != nullptr && data.variables->puzzleGenerator != nullptr
                              ? data.variables->puzzleGenerator
                              : std::make_shared<PuzzleGenerator>();
    Builder builder{data, out};
    // The built-in document is an empty object, so a missing file clears the start lists but still
    // sets the databases and config.
    builder.Load(assetsDir, "orders/puzzle_generator.json", "no start boxes or start parts", "{}",
                 [&](const nlohmann::json& d) { builder.BuildGenerator(d); });
    builder.Load(assetsDir, kOrdersFile, "the built-in orders", kBuiltInOrders,
                 [&](const nlohmann::json& d) { builder.BuildOrders(d); });
    return out;
}

}  // namespace content
