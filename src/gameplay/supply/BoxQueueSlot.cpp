/*
 * Ties a box to its holder, so moving the holder carries the box along.
 */
#include "gameplay/supply/BoxQueueSlot.h"

#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "gameplay/box/Box.h"

void BoxQueueSlot::SetBox(Box* newBox) {
    box = engine::Ref<Box>(newBox);
    if (newBox == nullptr)
        return;
    engine::Transform& t = newBox->transform();
    // The parent comes first, because the three local values below are measured against it.
    t.SetParent(&transform(), true);
    t.SetLocalPosition(engine::kVector3Zero);
    t.SetLocalRotation(engine::kQuaternionIdentity);
    t.SetLocalScale(engine::kVector3One);
}

Box* BoxQueueSlot::RemoveBox() {
    Box* removed = box.Get();
    box.Reset();
    return removed;
}
