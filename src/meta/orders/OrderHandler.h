#pragma once
// Decides which parts the boxes of an order hold, so that they fit what the
// player is building and owns. Each Create makes its own random source, seeded
// with the save's level + 10000, so the same save gives the same order; the
// puzzle generator then picks the boxes. Handlers hold no state between calls.
//
// When a pick comes back empty (no item of the wanted kind anywhere the pick
// looks), the part falls back to another item the player can use; a part that
// still finds nothing is left out rather than delivered as an empty box.

#include <memory>
#include <string>
#include <vector>

#include "data/ids/GameIds.h"
#include "engine/core/Ref.h"
#include "engine/random/SeededRandom.h"
#include "meta/orders/PuzzleDefinition.h"

class Item;
class ItemDB;
class ItemPart;
class ItemRarity;
class OrderData;
class PuzzleGenerator;
class SaveGameManager;
class TavrelConfig;
class VirtualMeta;

class OrderHandler {
  public:
    static constexpr int kSeedOffset = 10000;

    virtual ~OrderHandler() = default;

    // The order's puzzles, at most `count` of them (some handlers fix their own count).
    virtual std::vector<PuzzleDefinition> Create(const OrderData& order, int count) const = 0;
    // Whether Create would deliver at least one part with the current save;
    // takes no random draws.
    virtual bool CanDeliver(const OrderData& order) const = 0;

    // One common part of the order, of an item drawn among the order's common
    // ones, becomes the coin-and-gem part; its box stays.
    void SubstituteCommonWithCoinGem(std::vector<PuzzleDefinition>& puzzles,
                                     engine::SeededRandom& random) const;
    // The same with the common and rare parts and the pet part.
    void InsertPet(std::vector<PuzzleDefinition>& puzzles, engine::SeededRandom& random) const;
    // From level 11 on, until the player solves a pet box.
    bool CanInsertPet() const;
    // One draw: whether a new item should be one the player has never seen;
    // the more items owned, the likelier a repeat (up to maxDuplicatePercent).
    bool CreateNeverSeen(engine::SeededRandom& random) const;

    // The order's random source for the save's current level.
    static engine::SeededRandom MakeRandom(const SaveGameManager& save);

    std::shared_ptr<PuzzleGenerator> puzzleGenerator;
    std::shared_ptr<ItemDB> itemDB;
    std::shared_ptr<const TavrelConfig> config;  // null: the built-in defaults

  protected:
    // The running game's save, with an error naming `what` when there is none.
    static const SaveGameManager* Save(const char* what);
    bool Ready(const char* what) const;

    // The ids of the scripted parts (3t + i) mod N for i < count; missing ones left out.
    static std::vector<std::string> StartParts(const std::vector<engine::Ref<ItemPart>>& parts,
                                               int orderTypeCount, int count);
    // Whether the scripted parts are still being handed out for the t-th order.
    static bool UsesStartParts(const std::vector<engine::Ref<ItemPart>>& parts, int orderTypeCount);
    static bool AnyStartPart(const std::vector<engine::Ref<ItemPart>>& parts, int orderTypeCount,
                             int count);

    // The random fill of the free and rare orders: per part, start a new item
    // of `rarity` or go on with one in the scratch build area.
    std::vector<std::string> PickPartsForBuild(const SaveGameManager& save, VirtualMeta& meta,
                                               const std::shared_ptr<ItemRarity>& rarity,
                                               engine::SeededRandom& random, int count) const;
    // A new item of the rarity from the active (else the open) rooms.
    ItemId NewItem(const VirtualMeta& meta, const std::shared_ptr<ItemRarity>& rarity,
                   engine::SeededRandom& random) const;
    // An item of the scratch build area, of the rarity when there is one.
    ItemId ItemInBuild(const VirtualMeta& meta, const std::shared_ptr<ItemRarity>& rarity,
                       engine::SeededRandom& random) const;
    // The fallback of an empty pick: an item of the scratch build area, else
    // any item of the open rooms; empty when there is none.
    ItemId AnyUsableItem(const VirtualMeta& meta, engine::SeededRandom& random) const;
    // Whether the item has a part to put in a box.
    bool HasParts(const ItemId& item) const;
    // Plays the item's next part forward on the scratch copy; its part id, or
    // "" for an item without parts.
    std::string PlayPart(VirtualMeta& meta, const ItemId& item) const;
    // The boxes for the parts (empty ids left out, with a warning).
    std::vector<PuzzleDefinition> Puzzles(std::vector<std::string> parts,
                                          engine::SeededRandom& random) const;

  private:
    void ReplaceOnePart(std::vector<PuzzleDefinition>& puzzles, engine::SeededRandom& random,
                        const std::vector<const ItemRarity*>& rarities,
                        const engine::Ref<Item>& replacement, const char* what) const;
};
