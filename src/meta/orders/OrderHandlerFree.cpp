/*
 * Scripted start parts come first and return straight away, without a pet or coin-and-gem part.
 * After them, PopulateWithRandom picks parts on a scratch copy of the save, turns them into
 * puzzles and may then swap one part. One random source runs through all these steps, so adding,
 * removing or reordering a draw changes the orders that a given save produces.
 */
#include "meta/orders/OrderHandlerFree.h"

#include "base/util/SystemRandomExtensions.h"
#include "data/db/ItemDB.h"
#include "data/save/SaveGameManager.h"
#include "meta/orders/OrderData.h"
#include "meta/orders/PuzzleGenerator.h"
#include "meta/orders/VirtualMeta.h"

std::vector<PuzzleDefinition> OrderHandlerFree::Create(const OrderData& order, int count) const {
    const SaveGameManager* save = Save("The free order");
    if (save == nullptr || !Ready("The free order"))
        return {};
    engine::SeededRandom random = MakeRandom(*save);
    const int t = save->GetOrderTypeCount(order);
    const auto& startParts = puzzleGenerator->StartPartsCommon();
    if (UsesStartParts(startParts, t))
        return Puzzles(StartParts(startParts, t, count), random);
    return PopulateWithRandom(random, count);
}

std::vector<PuzzleDefinition> OrderHandlerFree::PopulateWithRandom(engine::SeededRandom& random,
                                                                   int count) const {
    const SaveGameManager* save = Save("The free order");
    if (save == nullptr || !Ready("The free order"))
        return {};
    VirtualMeta meta = VirtualMeta::CreateInstanceFromSave(*save, itemDB);
    std::vector<PuzzleDefinition> puzzles =
        Puzzles(PickPartsForBuild(*save, meta, itemDB->Common(), random, count), random);
    // A due pet comes before the coin-and-gem part, so one order gets at most one of the two. The
    // chance is drawn only when no pet is due.
    if (CanInsertPet()) {
        InsertPet(puzzles, random);
    } else if (Tavrel::Base::SystemRandomExtensions::NextFloat(random) < kCoinGemChance) {
        SubstituteCommonWithCoinGem(puzzles, random);
    }
    return puzzles;
}

bool OrderHandlerFree::CanDeliver(const OrderData& order) const {
    const SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr || itemDB == nullptr || puzzleGenerator == nullptr)
        return false;
    const int t = save->GetOrderTypeCount(order);
    const auto& startParts = puzzleGenerator->StartPartsCommon();
    if (UsesStartParts(startParts, t))
        return AnyStartPart(startParts, t, 3);
    // Either source is enough, because the fallback pick looks in the build area and then in the
    // open rooms.
    return !itemDB->GetAllItemsInOpenRooms().empty() || !save->NoItemsInBuildArea();
}
