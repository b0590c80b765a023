#pragma once
// The holder of one queued box: the queue moves holders, so that a box keeps
// its own pose (zero under its holder) while it waits.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/box/Box.h"

class BoxQueueSlot : public engine::Component {
  public:
    BoxQueueSlot() = default;
    BoxQueueSlot(const BoxQueueSlot&) = default;

    // The queued box; null when the holder is empty.
    Box* GetBox() const { return box.Get(); }
    // Takes the box as its child, at its own origin, unturned, at scale 1.
    void SetBox(Box* newBox);
    // Hands the box back and forgets it; it stays where it is in the hierarchy.
    Box* RemoveBox();
    bool IsEmpty() const { return box.Get() == nullptr; }

    engine::Ref<Box> box;
};
