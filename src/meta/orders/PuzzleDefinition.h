#pragma once
// One puzzle: a box to open and the item part it holds. The backlog of the save
// keeps puzzles in this form.

#include <string>

#include "data/ids/GameIds.h"

class PuzzleDefinition {
  public:
    PuzzleDefinition(BoxId box, std::string partId);

    // "<box>: <part>", for logs.
    std::string ToString() const;
    // A puzzle without a box or without a part cannot be played.
    bool IsEmpty() const;

    BoxId box;
    std::string partId;
};
