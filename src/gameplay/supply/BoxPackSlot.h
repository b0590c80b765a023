#pragma once
// One place of a box pack; holds the box made for one ordered puzzle until it
// hops into the queue.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/box/Box.h"
#include "meta/orders/PuzzleDefinition.h"

class BoxPackSlot : public engine::Component {
  public:
    BoxPackSlot() = default;
    BoxPackSlot(const BoxPackSlot&) = default;

    // A box of the puzzle's box template with its part, at this place as its
    // child. An unknown box id gets the database's stand-in.
    void Init(const PuzzleDefinition& puzzle);
    bool HasBox() const { return box.Get() != nullptr; }
    // Hands the box over and forgets it; it stays where it is in the hierarchy.
    Box* RemoveBox();

    engine::Ref<Box> box;
};
