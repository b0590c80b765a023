/*
 * Picks the item parts that fill an order and turns them into puzzles. PickPartsForBuild chooses
 * an item for each part and plays it into a VirtualMeta, so the next choice sees it; Puzzles then
 * passes part ids to the generator. Start parts come from a fixed list instead, and one part of an
 * order can be swapped for a pet or a coin-and-gem part. The random choices draw from the
 * generator the caller passes in, so adding or moving a draw changes the picks after it.
 */
#include "meta/orders/OrderHandler.h"

#include <algorithm>
#include <cmath>

#include "base/util/ListExtensions.h"
#include "base/util/SystemRandomExtensions.h"
#include "data/config/TavrelConfig.h"
#include "data/db/ItemDB.h"
#include "data/save/SaveGameManager.h"
#include "engine/log/Log.h"
#include "meta/orders/PuzzleGenerator.h"
#include "meta/orders/VirtualMeta.h"

namespace {

using Tavrel::Base::ListExtensions::GetRandom;
using Tavrel::Base::SystemRandomExtensions::NextFloat;

// The chances of the random fill.
constexpr float kNewItemWhenFull = 0.45f;
constexpr float kNewItemWhenRoom = 0.6f;
constexpr float kNewItemFewSlots = 0.6f;
constexpr int kFewSlots = 3;
constexpr int kPetFromLevel = 11;

// Supplies the default settings when a handler has no config of its own; built once, on the first
// call.
const TavrelConfig& BuiltInConfig() {
    static const TavrelConfig config;
    return config;
}

bool Contains(const std::vector<ItemId>& list, const ItemId& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// The seed depends on the save's level alone, so two generators made at the same level give the
// same sequence.
engine::SeededRandom OrderHandler::MakeRandom(const SaveGameManager& save) {
    return engine::SeededRandom(save.Level() + kSeedOffset);
}

const SaveGameManager* OrderHandler::Save(const char* what) {
    const SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr)
        engine::Log::Error(std::string(what) + ": there is no save to fill the order from");
    return save;
}

// The picking methods and Puzzles use itemDB and puzzleGenerator without testing them, so this
// must have returned true first. A missing config does not count, because CreateNeverSeen has a
// fallback for it.
bool OrderHandler::Ready(const char* what) const {
    if (itemDB == nullptr || puzzleGenerator == nullptr) {
        engine::Log::Error(std::string(what) +
                           " is missing its item database or puzzle generator; no boxes");
        return false;
    }
    return true;
}

bool OrderHandler::CanInsertPet() const {
    const SaveGameManager* save = SaveGameManager::Instance();
    // A pet needs level 11 or higher and a save whose last pet level is still 0 or below.
    return save != nullptr && save->Level() >= kPetFromLevel && save->LastPetLevel() <= 0;
}

bool OrderHandler::CreateNeverSeen(engine::SeededRandom& random) const {
    const SaveGameManager* save = SaveGameManager::Instance();
    const int owned = save != nullptr ? save->OwnedItemCount() : 0;
    const int maxDuplicatePercent = config != nullptr ? config->maxDuplicatePercent.Value()
                                                      : BuiltInConfig().maxDuplicatePercent.Value();
    // The share rises from 0 at 10 owned items to 1 at 25. With 16 owned it is 6 / 15 = 0.4, so a
    // maximum of 50 percent gives a threshold of 20 and the answer is true for about 80 percent of
    // draws.
    const float share = std::clamp(static_cast<float>(owned - 10) / 15.0f, 0.0f, 1.0f);
    return static_cast<float>(maxDuplicatePercent) * share < NextFloat(random) * 100.0f;
}

void OrderHandler::SubstituteCommonWithCoinGem(std::vector<PuzzleDefinition>& puzzles,
                                               engine::SeededRandom& random) const {
    if (itemDB == nullptr)
        return;
    ReplaceOnePart(puzzles, random, {itemDB->Common().get()}, itemDB->itemCoinGemsFab,
                   "coin-and-gem");
}

void OrderHandler::InsertPet(std::vector<PuzzleDefinition>& puzzles,
                             engine::SeededRandom& random) const {
    if (itemDB == nullptr)
        return;
    ReplaceOnePart(puzzles, random, {itemDB->Common().get(), itemDB->Rare().get()},
                   itemDB->itemPetFab, "pet");
}

// Swaps at most one part. An item is drawn from those whose rarity is listed, compared by pointer,
// and the last puzzle holding that item gets the replacement's first part. For items A, B, A the
// draw picks A two times in three and changes the third puzzle, leaving the first A in place. The
// callers check itemDB beforehand.
void OrderHandler::ReplaceOnePart(std::vector<PuzzleDefinition>& puzzles,
                                  engine::SeededRandom& random,
                                  const std::vector<const ItemRarity*>& rarities,
                                  const engine::Ref<Item>& replacement, const char* what) const {
    Item* with = replacement.Get();
    const std::vector<std::string> replacementParts =
        with != nullptr ? with->GetPartIds() : std::vector<std::string>{};
    if (replacementParts.empty()) {
        engine::Log::Warning(std::string("The item database has no ") + what +
                             " part; the order keeps its parts");
        return;
    }
    // One entry per puzzle, so an item with more parts in the order is likelier.
    std::vector<ItemId> candidates;
    for (const PuzzleDefinition& puzzle : puzzles) {
        Item* item = nullptr;
        if (!itemDB->TryGetItemFromPartId(puzzle.partId, item))
            continue;
        const ItemRarity* rarity = item->Rarity().get();
        if (rarity != nullptr &&
            std::find(rarities.begin(), rarities.end(), rarity) != rarities.end())
            candidates.push_back(item->Id());
    }
    // No draw has been made yet, so an order without a fitting item leaves the random sequence
    // untouched.
    if (candidates.empty())
        return;
    const ItemId chosen = GetRandom(candidates, random);
    for (auto puzzle = puzzles.rbegin(); puzzle != puzzles.rend(); ++puzzle) {
        Item* item = nullptr;
        if (itemDB->TryGetItemFromPartId(puzzle->partId, item) && item->Id() == chosen) {
            puzzle->partId = replacementParts.front();
            return;
        }
    }
}

bool OrderHandler::UsesStartParts(const std::vector<engine::Ref<ItemPart>>& parts,
                                  int orderTypeCount) {
    // Each earlier order of this type accounts for 3 parts. With 9 parts, counts 0 to 2 use the
    // list and count 3 does not, as 9 < 9 is false.
    return 3 * orderTypeCount < static_cast<int>(parts.size());
}

std::vector<std::string> OrderHandler::StartParts(const std::vector<engine::Ref<ItemPart>>& parts,
                                                  int orderTypeCount, int count) {
    std::vector<std::string> ids;
    const int n = static_cast<int>(parts.size());
    if (n == 0)
        return ids;
    for (int i = 0; i < count; ++i) {
        // The list wraps round: with 10 parts and an order count of 3, the indices are 9, 0 and 1.
        // The early return for an empty list keeps this from dividing by zero.
        const int index = (3 * orderTypeCount + i) % n;
        if (const ItemPart* part = parts[static_cast<std::size_t>(index)].Get()) {
            ids.push_back(part->Id());
        } else {
            engine::Log::Warning("A scripted start part (" + std::to_string(index) +
                                 ") is missing; the order goes without it");
        }
    }
    return ids;
}

// Walks the same indices as StartParts, so a change to the index formula there has to be made here
// as well.
bool OrderHandler::AnyStartPart(const std::vector<engine::Ref<ItemPart>>& parts, int orderTypeCount,
                                int count) {
    const int n = static_cast<int>(parts.size());
    for (int i = 0; i < count && n > 0; ++i) {
        if (parts[static_cast<std::size_t>((3 * orderTypeCount + i) % n)])
            return true;
    }
    return false;
}

// Makes `count` picks but may return fewer parts, since a pick that leads to no part id is
// dropped. `meta` is changed along the way: later picks count the slots and parts taken by earlier
// ones.
std::vector<std::string> OrderHandler::PickPartsForBuild(const SaveGameManager& save,
                                                         VirtualMeta& meta,
                                                         const std::shared_ptr<ItemRarity>& rarity,
                                                         engine::SeededRandom& random,
                                                         int count) const {
    std::vector<std::string> parts;
    for (int i = 0; i < count; ++i) {
        const int open = save.BuildSlotsOpen();
        const int used = meta.Build().SlotsUsed();
        bool newItem = false;
        if (used == open) {
            newItem = NextFloat(random) < kNewItemWhenFull;
        } else if (used < open) {
            // Below half of the open slots, rounded up, a new item is certain and costs no draw.
            // With 5 open, half is 3: 0 to 2 used slots give a new item, 3 or 4 leave it to a 0.6
            // chance.
            const int half = static_cast<int>(std::ceil(static_cast<double>(open) * 0.5));
            newItem = half > used || NextFloat(random) < kNewItemWhenRoom;
        }
        // A small build gets a second try. With 3 slots open and 2 used, the chance is 0.6 + 0.4 *
        // 0.6 = 0.84.
        if (open <= kFewSlots && !newItem)
            newItem = NextFloat(random) < kNewItemFewSlots;

        // A wish for a new item is overruled once the build has items in all slots; the draws
        // above are spent either way.
        ItemId item = newItem && !meta.Build().HasItemsInAllSlots()
                          ? NewItem(meta, rarity, random)
                          : ItemInBuild(meta, rarity, random);
        // An item without parts could not be played, so any usable one takes its place, whatever
        // its rarity.
        if (!HasParts(item)) {
            item = AnyUsableItem(meta, random);
            engine::Log::Warning("An order found no " +
                                 (rarity ? rarity->Title() : std::string("fitting")) +
                                 " item for a part; it takes " +
                                 (item.IsEmpty() ? std::string("none") : item.Id()) + " instead");
        }
        std::string part = PlayPart(meta, item);
        if (!part.empty())
            parts.push_back(std::move(part));
    }
    return parts;
}

// Prefers an item not yet in `meta`, if CreateNeverSeen agrees, then one that is known but not in
// the build, then the fallback, which may be any candidate. Rooms are the active ones, or the open
// ones when none is active.
ItemId OrderHandler::NewItem(const VirtualMeta& meta, const std::shared_ptr<ItemRarity>& rarity,
                             engine::SeededRandom& random) const {
    std::vector<RoomId> rooms = itemDB->GetActiveRooms();
    if (rooms.empty())
        rooms = itemDB->GetOpenRooms();
    const std::vector<ItemId> candidates = itemDB->GetItemIds(rooms, rarity);
    // Drawn before the candidates are sorted, so this draw is spent even when the fallback goes
    // unused.
    const ItemId fallback = GetRandom(candidates, random);

    const std::unordered_set<ItemId> all = meta.AllItems();
    const std::vector<ItemId> inBuild = meta.Build().GetAllItems();
    std::vector<ItemId> neverSeen;
    std::vector<ItemId> seenElsewhere;
    for (const ItemId& item : candidates) {
        if (!all.contains(item))
            neverSeen.push_back(item);
        else if (!Contains(inBuild, item))
            seenElsewhere.push_back(item);
    }
    // The order of the tests matters: CreateNeverSeen makes a draw, and only when there is a
    // never-seen item to give.
    if (!neverSeen.empty() && CreateNeverSeen(random))
        return GetRandom(neverSeen, random);
    if (!seenElsewhere.empty())
        return GetRandom(seenElsewhere, random);
    return fallback;
}

ItemId OrderHandler::ItemInBuild(const VirtualMeta& meta, const std::shared_ptr<ItemRarity>& rarity,
                                 engine::SeededRandom& random) const {
    const std::vector<ItemId> inBuild = meta.Build().GetAllItems();
    const std::vector<ItemId> ofRarity = itemDB->GetItemsByRarity(rarity);
    std::vector<ItemId> list;
    for (const ItemId& item : inBuild) {
        if (Contains(ofRarity, item))
            list.push_back(item);
    }
    // When the build holds nothing of this rarity, the whole build is used, so the result can have
    // another rarity.
    return GetRandom(list.empty() ? inBuild : list, random);
}

// Looks in the build first and turns to the open rooms only when no item there has parts.
ItemId OrderHandler::AnyUsableItem(const VirtualMeta& meta, engine::SeededRandom& random) const {
    std::vector<ItemId> inBuild = meta.Build().GetAllItems();
    std::erase_if(inBuild, [this](const ItemId& item) { return !HasParts(item); });
    if (!inBuild.empty())
        return GetRandom(inBuild, random);
    std::vector<ItemId> open = itemDB->GetAllItemsInOpenRooms();
    std::erase_if(open, [this](const ItemId& item) { return !HasParts(item); });
    return GetRandom(open, random);
}

bool OrderHandler::HasParts(const ItemId& item) const {
    return !item.IsEmpty() && !itemDB->GetPartsList(item).empty();
}

std::string OrderHandler::PlayPart(VirtualMeta& meta, const ItemId& item) const {
    if (!HasParts(item))
        return {};
    // The position is read before the part is added, because the same value places the part in the
    // build and looks up its id.
    const int position = meta.Build().GetPartNextPartIndex(item);
    meta.AddPartToBuild(item, position);
    const ItemPart* part = itemDB->GetItemPart(item, position);
    return part != nullptr ? part->Id() : std::string();
}

std::vector<PuzzleDefinition> OrderHandler::Puzzles(std::vector<std::string> parts,
                                                    engine::SeededRandom& random) const {
    // The remaining parts keep their order, and the generator is not handed an empty id.
    const auto empty = std::remove(parts.begin(), parts.end(), std::string());
    if (empty != parts.end()) {
        engine::Log::Warning("An order left out parts without an id");
        parts.erase(empty, parts.end());
    }
    return puzzleGenerator->GetPuzzleDefinitions(parts, random);
}
