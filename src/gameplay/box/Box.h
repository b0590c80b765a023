#pragma once
// One openable box, on the root of a box template. Its object's name is its id.
// This form holds what the box database reads; the sides, fasteners and foam
// come with the box mechanics.

#include "data/ids/GameIds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Box : public engine::Component {
  public:
    void InitWithId() { id = BoxId(gameObject().name()); }
    const BoxId& Id() const { return id; }
    int MinMoves() const { return minMoves; }

    // 0 or less: the number of the box's parts.
    int minMoves = 0;
    BoxId id;
};
