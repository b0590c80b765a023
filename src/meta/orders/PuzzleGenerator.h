#pragma once
// Turns the part ids an order handler picked into puzzles by choosing a box for
// each: the fixed start boxes in the first levels, later a box of the part's
// archetype (never the same box twice in one order when it can help it), and a
// level-bound box wherever the box database has one for the level at which the
// box will be opened. Also holds the scripted parts of the first orders.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/random/SeededRandom.h"
#include "meta/orders/PuzzleDefinition.h"

class Box;
class BoxDB;
class ItemDB;
class ItemPart;
class TavrelConfig;

class PuzzleGenerator {
  public:
    // How often a box that repeats an earlier one of the order is chosen again.
    static constexpr int kMaxRepeats = 10;

    // Checked once at start-up; there is nothing to check.
    void TestValidity() const {}

    // One puzzle per part id, in order; the box of part j is opened at the
    // save's level + j. A part for which no box can be had at all gets a puzzle
    // with an empty box (IsEmpty), with an error.
    std::vector<PuzzleDefinition> GetPuzzleDefinitions(const std::vector<std::string>& partIds,
                                                       engine::SeededRandom& random) const;
    // The same with the level of the first box given.
    std::vector<PuzzleDefinition> GetPuzzleDefinitions(const std::vector<std::string>& partIds,
                                                       int level,
                                                       engine::SeededRandom& random) const;

    // The scripted parts of the first free and the first rare orders, three per order.
    const std::vector<engine::Ref<ItemPart>>& StartPartsCommon() const { return startPartsCommon; }
    const std::vector<engine::Ref<ItemPart>>& StartPartsRare() const { return startPartsRare; }
    // Position k: the box opened at level k + 1.
    const std::vector<engine::Ref<Box>>& StartBoxes() const { return startBoxes; }

    // Authoring: the loader hands over the lists and the databases.
    void SetStartBoxes(std::vector<engine::Ref<Box>> boxes) { startBoxes = std::move(boxes); }
    void SetStartParts(std::vector<engine::Ref<ItemPart>> common,
                       std::vector<engine::Ref<ItemPart>> rare) {
        startPartsCommon = std::move(common);
        startPartsRare = std::move(rare);
    }
    void SetDatabases(std::shared_ptr<ItemDB> items, std::shared_ptr<BoxDB> boxes) {
        itemDb = std::move(items);
        boxDb = std::move(boxes);
    }
    void SetConfig(std::shared_ptr<TavrelConfig> configuration) {
        config = std::move(configuration);
    }

  private:
    std::vector<engine::Ref<Box>> startBoxes;
    std::vector<engine::Ref<ItemPart>> startPartsCommon;
    std::vector<engine::Ref<ItemPart>> startPartsRare;
    std::shared_ptr<ItemDB> itemDb;
    std::shared_ptr<BoxDB> boxDb;
    std::shared_ptr<TavrelConfig> config;  // nothing reads it
};
