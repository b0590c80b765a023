/*
 * Holds the box and part id by value, taking both over by move, and treats a puzzle as empty when
 * either is missing.
 */
#include "meta/orders/PuzzleDefinition.h"

#include <utility>

PuzzleDefinition::PuzzleDefinition(BoxId box_, std::string partId_)
    : box(std::move(box_)), partId(std::move(partId_)) {}

std::string PuzzleDefinition::ToString() const {
    return box.Id() + ": " + partId;
}

bool PuzzleDefinition::IsEmpty() const {
    return box.IsEmpty() || partId.empty();
}
