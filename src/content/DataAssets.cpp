/*
 * Turns the authored JSON files into the shared data assets, one file after another. Each file
 * goes through the loader, which supplies a document in every case and hands it to a builder; the
 * item builders collect their results in a catalog that later builders read. The order of the
 * loads is therefore part of the logic: groups, rarities and pets come before the items, and the
 * items before the boxes. At the end the catalog is copied into the item database and the economy,
 * groups and tuning hub are linked.
 */
#include "content/DataAssets.h"

#include <functional>
#include <optional>
#include <utility>

#include "content/AssetFile.h"
#include "content/DataErrors.h"
#include "content/HouseContent.h"
#include "content/ItemContent.h"
#include "content/TuningContent.h"
#include "content/specials/SpecialContent.h"
#include "engine/storage/JsonRead.h"

namespace content {

namespace {

struct Loader {
    // Both members are references, so a loader must not outlive the folder path and the assets it
    // was made with.
    const std::filesystem::path& folder;
    DataAssets& out;

    // Reads one file (or takes the built-in document when it cannot) and hands
    // it to `build` with the problems counted and placed under the file's name.
    void Load(const std::filesystem::path& relative, std::string_view fallbackWhat,
              const char* builtIn, const std::function<void(const nlohmann::json&)>& build) {
        std::optional<nlohmann::json> document = ReadAssetFile(folder / relative, fallbackWhat);
        std::string place = relative.generic_string();
        std::string file = (folder / relative).string();
        if (!document) {
            ++out.missingOrBrokenFiles;
            // With no built-in text the builder still runs, on an empty object. A missing
            // items/pets.json, for example, counts as one broken file and BuildPets gets {} under
            // the place "no pets".
            document = BuiltInDocument(builtIn != nullptr ? builtIn : "{}");
            place = std::string(fallbackWhat);
            file = place;
        }
        // Fatal errors carry the file's full path, while warnings are placed under the relative
        // one. The scopes must be open before the builder runs, or its reports would not be
        // collected for this file.
        const DataErrorScope errors(out.fatalErrors, std::move(file));
        engine::JsonReadScope scope;
        const engine::JsonPlace root = engine::JsonPlace::Root(place);
        build(*document);
        out.problems += scope.Problems();
    }
};

}  // namespace

DataAssets LoadDataAssets(engine::World& world, const std::filesystem::path& assetsDir,
                          std::shared_ptr<TavrelConfig> config) {
    DataAssets out;
    out.config = config != nullptr ? std::move(config) : std::make_shared<TavrelConfig>();
    out.library = std::make_shared<AssetLibrary>();
    // The signals are created before the loads because the special contents and the boxes are
    // handed these same shared pointers.
    out.boxSignals.foldStarted = std::make_shared<BoxPartEvent>();
    out.boxSignals.move = std::make_shared<Tavrel::Base::BoolValue>();
    out.boxSignals.showTutorial = std::make_shared<TapTutorialEvent>();
    out.boxSignals.hideTutorial = std::make_shared<TapTutorialEvent>();
    out.boxSignals.ripTarget = std::make_shared<Tavrel::Base::PositionAndRotationValue>();
    out.boxSignals.ripZoomIn = std::make_shared<Tavrel::Base::FloatValue>();
    out.boxSignals.ripZoomOut = std::make_shared<Tavrel::Base::FloatValue>();
    out.variables = std::make_shared<Variables>();
    // The databases and the economy belong to the hub; these are further pointers to the same
    // objects, so what a builder fills through one is seen through the other.
    out.itemDB = out.variables->itemDB;
    out.boxDB = out.variables->boxDB;
    out.economy = out.variables->economy;
    AssetLibrary& library = *out.library;
    Loader loader{assetsDir, out};
    ItemCatalog catalog;

    loader.Load("items/groups.json", "plain stand-in item groups", nullptr,
                [&](const nlohmann::json& d) { BuildGroups(d, catalog, library); });
    loader.Load("items/rarities.json", "the built-in rarities", kBuiltInRarities,
                [&](const nlohmann::json& d) { BuildRarities(d, catalog, library); });
    loader.Load("items/pets.json", "no pets", nullptr,
                [&](const nlohmann::json& d) { BuildPets(d, catalog); });
    // Needs the rarities just loaded, and is put into the catalog before the item builders receive
    // it.
    catalog.rarityTag = BuildRarityTagTemplate(world, library, out.itemDB);
    loader.Load("items/specials/items.json", "the built-in special items", kBuiltInSpecialItems,
                [&](const nlohmann::json& d) {
                    BuildSpecialItems(world, d, catalog, library);
                    // The pet content's carrier is described with the pet item.
                    const nlohmann::json pet = d.value("pet", nlohmann::json::object());
                    const engine::JsonPlace item = engine::JsonPlace::Member("pet");
                    const engine::JsonPlace place = engine::JsonPlace::Member("carrier");
                    // Needs catalog.pets, so the pets file must be loaded earlier, and must itself
                    // run before AddSpecialContents, which takes the finished carrier. The
                    // is_object test is there because value() throws on anything but an object:
                    // with "pet": 5 the carrier is built from an empty description.
                    out.petCarrier = BuildPetCarrierTemplate(
                        world,
                        pet.is_object() ? pet.value("carrier", nlohmann::json::object())
                                        : nlohmann::json::object(),
                        catalog.pets, library);
                    // Before the boxes, whose candidate parts copy the contents.
                    AddSpecialContents(world, catalog,
                                       {out.economy, out.boxSignals.showTutorial,
                                        out.boxSignals.hideTutorial, out.petCarrier},
                                       library);
                });
    loader.Load("items/house.json", "the built-in one-room house", kBuiltInHouse,
                [&](const nlohmann::json& d) { BuildHouse(world, d, catalog, library); });
    loader.Load("boxes/boxes.json", "the built-in plain box", kBuiltInBoxes,
                [&](const nlohmann::json& d) {
                    out.boxes = BuildBoxes(world, d, catalog, library, *out.boxDB, out.boxSignals);
                });
    loader.Load("tuning/variables.json", "the built-in tuning", nullptr,
                [&](const nlohmann::json& d) { BuildTuning(world, d, *out.variables, library); });
    loader.Load("tuning/environments.json", "the built-in environment", nullptr,
                [&](const nlohmann::json& d) { out.environments = BuildEnvironments(d); });
    // The fallback gives four prices by level: 1 gem for the first upgrade, 4 for the fourth.
    loader.Load("tuning/house.json", "the default room upgrade prices",
                R"({"roomUpgradePrices": [1, 2, 3, 4]})",
                [&](const nlohmann::json& d) { out.roomUpgradePrices = ReadRoomUpgradePrices(d); });
    loader.Load("tuning/economy.json", "the built-in economy", nullptr,
                [&](const nlohmann::json& d) { BuildEconomy(d, out.economy->numbers); });

    // Done after all loads, when the catalog has received everything the item and house builders
    // put into it.
    ItemDB& items = *out.itemDB;
    items.house = catalog.house;
    items.common = catalog.common;
    items.rare = catalog.rare;
    items.epic = catalog.epic;
    items.special = catalog.special;
    items.pet = catalog.pet;
    items.itemCoinGemsFab = catalog.coinGems;
    items.itemWrenchFab = catalog.wrench;
    items.itemBombFab = catalog.bomb;
    items.itemPetFab = catalog.petCarrier;

    out.economy->itemDB = out.itemDB;
    out.economy->config = out.config;
    // Must come before the groups are moved out of the catalog below, since the loop would then
    // find none to link to the economy.
    for (auto& [name, group] : catalog.groups)
        group->economy = out.economy;
    out.variables->SetEnvironments(out.environments);
    out.variables->SetConfig(out.config);
    out.groups = std::move(catalog.groups);
    out.pets = std::move(catalog.pets);
    return out;
}

}  // namespace content
