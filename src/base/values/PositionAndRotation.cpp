/*
 * Copies a transform's pose at construction, local for Space::Self and world otherwise; later
 * moves of the transform do not change the copy.
 */
#include "base/values/PositionAndRotation.h"

#include "engine/core/Transform.h"

namespace Tavrel::Base {

PositionAndRotation::PositionAndRotation(const engine::Transform& transform, Space space) {
    if (space == Space::Self) {
        position = transform.localPosition();
        rotation = transform.localRotation();
    } else {
        position = transform.position();
        rotation = transform.rotation();
    }
}

}  // namespace Tavrel::Base
