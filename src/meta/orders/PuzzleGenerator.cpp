/*
 * Each part's box is settled in stages: a start box by level, else a draw by archetype, and
 * finally a level-bound box that overrides both. Puzzles and used archetypes grow in step with the
 * parts, and each new choice consults them to vary the boxes within the order. A part without a
 * box still gets an entry, so puzzle j belongs to part j.
 */
#include "meta/orders/PuzzleGenerator.h"

#include <algorithm>

#include "data/db/BoxDB.h"
#include "data/items/Archetype.h"
#include "data/save/SaveGameManager.h"
#include "engine/log/Log.h"
#include "gameplay/box/Box.h"

namespace {

// The box's id, taken from its object name when it has none yet.
const BoxId& IdOf(Box& box) {
    // The id is needed before boxes can be compared or stored, so it is set on first use.
    if (box.Id().IsEmpty())
        box.InitWithId();
    return box.Id();
}

bool HasBox(const std::vector<PuzzleDefinition>& puzzles, const BoxId& box) {
    return std::any_of(puzzles.begin(), puzzles.end(),
                       [&](const PuzzleDefinition& p) { return p.box == box; });
}

}  // namespace

std::vector<PuzzleDefinition> PuzzleGenerator::GetPuzzleDefinitions(
    const std::vector<std::string>& partIds, engine::SeededRandom& random) const {
    const SaveGameManager* save = SaveGameManager::Instance();
    // Without a save the game is as new.
    return GetPuzzleDefinitions(partIds, save != nullptr ? save->Level() : 1, random);
}

std::vector<PuzzleDefinition> PuzzleGenerator::GetPuzzleDefinitions(
    const std::vector<std::string>& partIds, int level, engine::SeededRandom& random) const {
    std::vector<PuzzleDefinition> puzzles;
    std::vector<ArchetypeId> archetypesUsed;
    if (boxDb == nullptr) {
        engine::Log::Error("PuzzleGenerator has no box database; the order gets no boxes");
        for (const std::string& partId : partIds)
            puzzles.emplace_back(BoxId(), partId);
        return puzzles;
    }
    const BoxDB& boxes = *boxDb;

    for (std::size_t j = 0; j < partIds.size(); ++j) {
        const std::string& partId = partIds[j];
        const int step = static_cast<int>(j);
        ArchetypeId archetype = boxes.GetArchetypeId(partId);

        Box* box = nullptr;
        // At level 1, parts 0, 1 and 2 take start boxes 0, 1 and 2. With four start boxes, an
        // order at level 3 uses boxes 2 and 3, and its third part is chosen by archetype.
        const int startIndex = level - 1 + step;
        const bool fromStart = startIndex >= 0 && startIndex < static_cast<int>(startBoxes.size());
        if (fromStart) {
            box = startBoxes[static_cast<std::size_t>(startIndex)].Get();
            if (box == nullptr) {
                engine::Log::Warning("PuzzleGenerator: start box " + std::to_string(startIndex) +
                                     " is missing; choosing a box by archetype instead");
            }
        }
        if (box == nullptr) {
            // The offset is the number of earlier puzzles in this order with the same archetype: 0
            // for the first, 1 for the second.
            const int offset = static_cast<int>(
                std::count(archetypesUsed.begin(), archetypesUsed.end(), archetype));
            box = boxes.GetBoxFab(archetype, offset, random);
            // The limit keeps an archetype with few boxes from looping forever; after ten more
            // tries a repeated box is accepted.
            for (int repeat = 0;
                 repeat < kMaxRepeats && box != nullptr && HasBox(puzzles, IdOf(*box)); ++repeat) {
                box = boxes.GetBoxFab(archetype, offset, random);
            }
        }

        Box* levelBound = nullptr;
        // The lookup comes after the archetype draws, so those draws are made even when their box
        // is then replaced.
        const bool bound = boxes.TryGetSingleBox(level + step, levelBound) && levelBound != nullptr;
        if (bound)
            box = levelBound;

        if (box == nullptr) {
            engine::Log::Error("PuzzleGenerator found no box for the part " + partId +
                               "; that puzzle cannot be played");
            puzzles.emplace_back(BoxId(), partId);
            archetypesUsed.push_back(archetype);
            continue;
        }
        const BoxId boxId = IdOf(*box);
        // A level-bound box is counted under the part's archetype instead of its own.
        if (!bound) {
            // The box's own archetype counts from here on: a start box or a
            // fallback can differ from the part's.
            if (const Archetype* own = box->gameObject().GetComponentInChildren<Archetype>(true))
                archetype = own->Id();
        }
        puzzles.emplace_back(boxId, partId);
        archetypesUsed.push_back(archetype);
    }
    return puzzles;
}
