#pragma once
// Turns its object as a shared rotation says, with a fixed offset: the world
// rotation becomes the asset's rotation times the offset, so the offset turns
// the object first, in its own frame.

#include <memory>

#include "base/follow/ValueFollower.h"
#include "base/values/QuaternionValue.h"
#include "engine/math/Types.h"

namespace Tavrel::Base {

class RotationUpdater : public detail::ValueFollower<RotationUpdater, QuaternionValue> {
  public:
    // AfterFrame: after each frame's work; PhysicsStep: on each physics step;
    // EventUpdate: on each write of the asset.
    enum class UpdateType { AfterFrame = 0, PhysicsStep = 1, EventUpdate = 2 };

    RotationUpdater() = default;
    RotationUpdater(const RotationUpdater&) = default;

    engine::Vector3 offset = engine::kVector3Zero;     // authored: Euler angles in degrees
    UpdateType update = UpdateType::AfterFrame;        // authored
    std::shared_ptr<QuaternionValue> quaternionValue;  // authored

    // Sets the world rotation to q * rotationOffset().
    void OnChange(engine::Quaternion q);

    // `offset` as a rotation, taken when the component was created; later
    // changes of `offset` do not reach it.
    const engine::Quaternion& rotationOffset() const { return rotationOffset_; }

  protected:
    void Awake() override;

  private:
    friend class detail::ValueFollower<RotationUpdater, QuaternionValue>;
    static constexpr const char* kTypeName = "RotationUpdater";
    const std::shared_ptr<QuaternionValue>& FollowedAsset() const { return quaternionValue; }

    engine::Quaternion rotationOffset_ = engine::kQuaternionIdentity;
};

}  // namespace Tavrel::Base
