/*
 * Copies a transform's pose into plain values, either relative to its parent or in the world, so
 * moving the transform afterwards doesn't change the copy.
 */
#include "base/util/Prs.h"

#include "engine/core/Transform.h"

namespace Tavrel::Base {

Prs::Prs(const engine::Transform& transform, Space space) {
    if (space == Space::Self) {
        position = transform.localPosition();
        rotation = transform.localRotation();
        scale = transform.localScale();
    } else {
        position = transform.position();
        rotation = transform.rotation();
        scale = transform.lossyScale();
    }
}

}  // namespace Tavrel::Base
