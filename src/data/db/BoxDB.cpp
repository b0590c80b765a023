/*
 * Resolves parts, archetypes and box ids to box templates, using tables that Init builds from the
 * authored lists. Init has to run before the lookups, because until then every pool they read is
 * empty. A part id leads to an archetype, the archetype to its list of boxes, and the save's
 * solved count plus the caller's offset picks the place in that list. Two random sources are used:
 * the engine's for fallbacks and unlisted parts, the caller's for draws past the end of a list.
 */
#include "data/db/BoxDB.h"

#include <algorithm>

#include "base/util/ListExtensions.h"
#include "data/items/Archetype.h"
#include "data/items/ItemPart.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

void BoxDB::Init() {
    initialised_ = true;
    reuseBoxes_.clear();
    allBoxes_.clear();
    archetypeToBoxes_.clear();
    archetypes_.clear();
    partToArchetype_.clear();

    // The order of these five lists is kept in each archetype's own list, so it also decides which
    // box of an archetype is handed out first.
    for (const auto* list : {&smallBoxes, &mediumBoxes, &bigBoxes, &longBoxes, &flatBoxes}) {
        for (const auto& box : *list) {
            if (box) {
                reuseBoxes_.push_back(box);
            } else {
                engine::Log::Warning("BoxDB: a reusable box template is missing; skipping it");
            }
        }
    }
    for (const auto& boxRef : reuseBoxes_) {
        Box& box = *boxRef;
        box.InitWithId();
        const Archetype* archetype = box.gameObject().GetComponentInChildren<Archetype>(true);
        // A box without an archetype stays in reuseBoxes_: it can still come up as a fallback or
        // by id, but no archetype leads to it.
        if (archetype == nullptr)
            continue;
        const ArchetypeId archetypeId = archetype->Id();
        auto [entry, added] = archetypeToBoxes_.try_emplace(archetypeId);
        // Each archetype is noted once however many boxes carry it, so a random archetype draw is
        // not weighted by box count.
        if (added)
            archetypes_.push_back(archetypeId);
        entry->second.push_back(boxRef);
        // When two archetypes list the same part, the one met first keeps it, since try_emplace
        // leaves an existing entry alone.
        for (const ItemPart* part : archetype->GetAllParts()) {
            partToArchetype_.try_emplace(part->Id(), archetypeId);
        }
    }
    // Level-bound boxes join only this list, so they are found by id but never drawn as a
    // fallback.
    allBoxes_ = reuseBoxes_;
    for (const auto& box : singleBoxDB.boxes) {
        if (!box)
            continue;
        box->InitWithId();
        allBoxes_.push_back(box);
    }
}

ArchetypeId BoxDB::GetArchetypeId(const std::string& partId) const {
    const auto found = partToArchetype_.find(partId);
    if (found != partToArchetype_.end())
        return found->second;
    return Tavrel::Base::ListExtensions::GetRandom(archetypes_);
}

Box* BoxDB::GetBoxFab(const ArchetypeId& archetypeId, int archTypOffset,
                      engine::SeededRandom& random) const {
    // Drawn on every call so that the engine's source advances the same way
    // whichever box is returned.
    Box* fallback = Tavrel::Base::ListExtensions::GetRandom(reuseBoxes_).Get();
    const auto found =
        archetypeId.IsEmpty() ? archetypeToBoxes_.end() : archetypeToBoxes_.find(archetypeId);
    if (found == archetypeToBoxes_.end()) {
        if (fallback == nullptr) {
            engine::Log::Error("BoxDB has no reusable box; no box for the archetype \"" +
                               archetypeId.Id() + "\". Give the database at least one.");
        }
        return fallback;
    }
    const std::vector<engine::Ref<Box>>& boxes = found->second;

    const SaveGameManager* save = SaveGameManager::Instance();
    const int solved = save != nullptr ? save->GetBoxedSolvedByArchetype(archetypeId) : 0;
    const int n = solved + archTypOffset;
    // With three boxes, 1 solved and offset 1 give place 2, the last box; 2 solved and offset 1
    // give 3, which goes on to the random draw, as does a negative sum.
    if (n >= 0 && n < static_cast<int>(boxes.size()))
        return boxes[static_cast<std::size_t>(n)].Get();

    std::vector<engine::Ref<Box>> candidates;
    for (const auto& box : boxes) {
        // Exclusion counts only here; an excluded box is still handed out when its turn in the
        // list comes.
        const bool excluded = std::find(excludeFromRandom.begin(), excludeFromRandom.end(), box) !=
                              excludeFromRandom.end();
        if (!excluded)
            candidates.push_back(box);
    }
    if (candidates.empty()) {
        // A box of the archetype still shows the part; one of another kind would not.
        engine::Log::Warning("BoxDB: every box of the archetype " + archetypeId.Id() +
                             " is excluded from the random choice; drawing among all of them");
        candidates = boxes;
    }
    return Tavrel::Base::ListExtensions::GetRandom(candidates, random).Get();
}

Box* BoxDB::GetBoxFab(const ItemPart& itemPart, int archTypOffset,
                      engine::SeededRandom& random) const {
    return GetBoxFab(GetArchetypeId(itemPart.Id()), archTypOffset, random);
}

Box* BoxDB::GetBoxFab(const BoxId& boxId) const {
    for (const auto& box : allBoxes_) {
        if (box && box->Id() == boxId)
            return box.Get();
    }
    engine::Log::Warning("No box found with id: " + boxId.Id());
    Box* fallback = Tavrel::Base::ListExtensions::GetRandom(reuseBoxes_).Get();
    if (fallback == nullptr)
        engine::Log::Error("BoxDB has no reusable box to give instead. Give it at least one.");
    return fallback;
}
