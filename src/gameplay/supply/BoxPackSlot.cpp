/*
 * Makes the box for one puzzle from the database's template and keeps a Ref to it, which is the
 * whole state of the place.
 */
#include "gameplay/supply/BoxPackSlot.h"

#include "data/db/BoxDB.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

void BoxPackSlot::Init(const PuzzleDefinition& puzzle) {
    const Variables* variables = CurrentVariables();
    const BoxDB* db = variables != nullptr ? variables->boxDB.get() : nullptr;
    // Both early returns leave box as it was, so a place not filled before still counts as empty.
    if (db == nullptr) {
        engine::Log::Error("The box pack has no box database for " + puzzle.ToString());
        return;
    }
    const Box* fab = db->GetBoxFab(puzzle.box);
    if (fab == nullptr)
        return;  // the database has said why
    engine::Object* copy = gameObject().world().Instantiate(
        fab->gameObject(), &gameObject(), transform().position(), transform().rotation());
    Box* made = copy->GetComponent<Box>();
    made->SetItemPart(puzzle.partId);
    box = engine::Ref<Box>(made);
}

Box* BoxPackSlot::RemoveBox() {
    Box* removed = box.Get();
    // Clearing the Ref is what lets the pack's search move on to the next place.
    box.Reset();
    return removed;
}
