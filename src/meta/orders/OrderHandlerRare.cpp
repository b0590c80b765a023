/*
 * The order hands out scripted rare parts while they last, then fills its boxes from a scratch
 * copy of the save with the rare rarity. Create and CanDeliver both branch on the order's own type
 * count, so the check looks at the same source of parts that Create will use.
 */
#include "meta/orders/OrderHandlerRare.h"

#include "data/db/ItemDB.h"
#include "data/save/SaveGameManager.h"
#include "meta/orders/OrderData.h"
#include "meta/orders/PuzzleGenerator.h"
#include "meta/orders/VirtualMeta.h"

std::vector<PuzzleDefinition> OrderHandlerRare::Create(const OrderData& order, int) const {
    const SaveGameManager* save = Save("The rare order");
    if (save == nullptr || !Ready("The rare order"))
        return {};
    engine::SeededRandom random = MakeRandom(*save);
    const int t = save->GetOrderTypeCount(order);
    const auto& startParts = puzzleGenerator->StartPartsRare();
    // Each order takes the next group of three: with a type count of 2 the positions are 6, 7 and
    // 8, modulo the list length.
    if (UsesStartParts(startParts, t))
        return Puzzles(StartParts(startParts, t, kParts), random);
    return PopulateWithRandom(random);
}

std::vector<PuzzleDefinition> OrderHandlerRare::PopulateWithRandom(
    engine::SeededRandom& random) const {
    const SaveGameManager* save = Save("The rare order");
    if (save == nullptr || !Ready("The rare order"))
        return {};
    // Picks are played forward on this copy, so a later part can build on an earlier one while the
    // real save stays as it is.
    VirtualMeta meta = VirtualMeta::CreateInstanceFromSave(*save, itemDB);
    std::vector<PuzzleDefinition> puzzles =
        Puzzles(PickPartsForBuild(*save, meta, itemDB->Rare(), random, kParts), random);
    if (CanInsertPet())
        InsertPet(puzzles, random);
    return puzzles;
}

bool OrderHandlerRare::CanDeliver(const OrderData& order) const {
    const SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr || itemDB == nullptr || puzzleGenerator == nullptr)
        return false;
    const int t = save->GetOrderTypeCount(order);
    const auto& startParts = puzzleGenerator->StartPartsRare();
    if (UsesStartParts(startParts, t))
        return AnyStartPart(startParts, t, kParts);
    return !itemDB->GetAllItemsInOpenRooms().empty() || !save->NoItemsInBuildArea();
}
