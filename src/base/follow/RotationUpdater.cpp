/*
 * Turns the object to each followed rotation combined with an offset fixed in Awake.
 */
#include "base/follow/RotationUpdater.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Tavrel::Base {

void RotationUpdater::Awake() {
    // Computed before the base Awake subscribes, so no event can arrive while the offset is still
    // identity.
    rotationOffset_ = engine::Euler(offset);
    ValueFollower::Awake();
}

void RotationUpdater::OnChange(engine::Quaternion q) {
    transform().SetRotation(q * rotationOffset_);
}

}  // namespace Tavrel::Base
