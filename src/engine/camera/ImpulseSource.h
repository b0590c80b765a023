#pragma once
// Emits camera shakes of one authored shape. Listening virtual cameras
// (ImpulseListener) shake while the impulse runs.

#include "engine/camera/ImpulseSystem.h"
#include "engine/core/Component.h"

namespace engine {

class ImpulseSource : public Component {
  public:
    ImpulseSource() = default;
    ImpulseSource(const ImpulseSource&) = default;

    // One impulse from `position` moving the cameras along `velocity` (its
    // length is the strength).
    void GenerateImpulseAt(const Vector3& position, const Vector3& velocity);
    // From this object's position.
    void GenerateImpulse(const Vector3& velocity);
    // From this object's position, downwards with strength 1.
    void GenerateImpulse();

    ImpulseDefinition definition;
};

}  // namespace engine
