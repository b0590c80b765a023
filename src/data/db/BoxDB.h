#pragma once
// The catalogue of box templates. A reusable box carries an archetype that
// stands for the kind of part it holds; the boxes of one archetype are handed
// out in list order as the player solves them, then at random. Level-bound
// boxes sit in the SingleBoxDB.

#include <string>
#include <unordered_map>
#include <vector>

#include "data/db/SingleBoxDB.h"
#include "data/ids/GameIds.h"
#include "engine/core/Ref.h"
#include "engine/random/SeededRandom.h"
#include "gameplay/box/Box.h"

class ItemPart;

class BoxDB {
  public:
    // Gives every box its id and builds the archetype tables.
    void Init();
    bool initialised() const { return initialised_; }

    // The part's archetype; for a part no archetype lists, one drawn from all
    // archetypes on the engine's random source.
    ArchetypeId GetArchetypeId(const std::string& partId) const;
    // The box for the next part of that archetype: always one draw of a
    // fallback from the engine's source first; then the archetype's box at
    // (solved boxes of it + offset), or past the list one box drawn from
    // `random` among those not excluded (among all of its boxes, with a
    // warning, when every one is excluded). The fallback serves an empty or
    // unknown archetype. Null only when there is no reusable box (an error;
    // no draw is taken then).
    Box* GetBoxFab(const ArchetypeId& archetypeId, int archTypOffset,
                   engine::SeededRandom& random) const;
    Box* GetBoxFab(const ItemPart& itemPart, int archTypOffset, engine::SeededRandom& random) const;
    // The first box with that id; otherwise a warning and a random reusable box
    // (null, with an error, when there is none).
    Box* GetBoxFab(const BoxId& boxId) const;
    bool TryGetSingleBox(int levelNr, Box*& box) const {
        return singleBoxDB.TryGetBoxFab(levelNr, box);
    }
    bool UseSingleBox(int levelNr) const { return singleBoxDB.UseSingleBox(levelNr); }
    bool IsInArcheType(const std::string& partId) const {
        return partToArchetype_.contains(partId);
    }

    // --- authored
    std::vector<engine::Ref<Box>> smallBoxes;
    std::vector<engine::Ref<Box>> mediumBoxes;
    std::vector<engine::Ref<Box>> bigBoxes;
    std::vector<engine::Ref<Box>> longBoxes;
    std::vector<engine::Ref<Box>> flatBoxes;
    std::vector<engine::Ref<Box>> excludeFromRandom;
    SingleBoxDB singleBoxDB;

  private:
    bool initialised_ = false;
    std::vector<engine::Ref<Box>> reuseBoxes_;
    std::vector<engine::Ref<Box>> allBoxes_;
    std::unordered_map<ArchetypeId, std::vector<engine::Ref<Box>>> archetypeToBoxes_;
    std::vector<ArchetypeId> archetypes_;  // the keys of archetypeToBoxes_, in the order met
    std::unordered_map<std::string, ArchetypeId> partToArchetype_;
};
