#pragma once
// Puts its object where a shared pose says: copies a PositionAndRotationValue
// into the transform's world position and rotation, so that code writing the
// pose never needs to know who follows it.

#include <memory>

#include "base/follow/ValueFollower.h"
#include "base/values/PositionAndRotation.h"
#include "base/values/PositionAndRotationValue.h"

namespace Tavrel::Base {

class PositionAndRotationUpdater
    : public detail::ValueFollower<PositionAndRotationUpdater, PositionAndRotationValue> {
  public:
    // AfterFrame: after each frame's work; PhysicsStep: on each physics step;
    // EventUpdate: on each write of the asset.
    enum class UpdateType { AfterFrame = 0, PhysicsStep = 1, EventUpdate = 2 };

    PositionAndRotationUpdater() = default;
    PositionAndRotationUpdater(const PositionAndRotationUpdater&) = default;

    UpdateType update = UpdateType::AfterFrame;                     // authored
    std::shared_ptr<PositionAndRotationValue> positionAndRotation;  // authored

    // Sets the world position and world rotation in one step.
    void OnChange(PositionAndRotation posAndRot);

  private:
    friend class detail::ValueFollower<PositionAndRotationUpdater, PositionAndRotationValue>;
    static constexpr const char* kTypeName = "PositionAndRotationUpdater";
    const std::shared_ptr<PositionAndRotationValue>& FollowedAsset() const {
        return positionAndRotation;
    }
};

}  // namespace Tavrel::Base
