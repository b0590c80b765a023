/*
 * Writes each pose that ValueFollower hands over, polled or on an event, to the world transform.
 */
#include "base/follow/PositionAndRotationUpdater.h"

#include "engine/core/Transform.h"

namespace Tavrel::Base {

void PositionAndRotationUpdater::OnChange(PositionAndRotation posAndRot) {
    transform().SetPositionAndRotation(posAndRot.position, posAndRot.rotation);
}

}  // namespace Tavrel::Base
