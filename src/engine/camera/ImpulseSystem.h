#pragma once
// The camera shakes of a World: every impulse that an ImpulseSource emitted
// and that is not over yet. Listeners sample the sum of them at their
// position. Impulses run on game time.

#include <vector>

#include "engine/core/World.h"
#include "engine/math/Types.h"

namespace engine {

// The shape of one impulse: a sine along the impulse's velocity under an
// envelope that rises over attackTime, holds over sustainTime and fades over
// decayTime.
struct ImpulseDefinition {
    float TotalTime() const { return attackTime + sustainTime + decayTime; }
    // 0..1 at `t` seconds after the start.
    float Envelope(float t) const;

    float amplitude = 1.0f;   // displacement in units per unit of velocity
    float frequency = 12.0f;  // oscillations per second
    float attackTime = 0.02f;
    float sustainTime = 0.1f;
    float decayTime = 0.3f;
    // Listeners within impactRadius of the impulse feel it whole; beyond it the
    // strength falls to nothing over dissipationDistance.
    float impactRadius = 100.0f;
    float dissipationDistance = 1000.0f;
};

class ImpulseSystem : public WorldSystem {
  public:
    explicit ImpulseSystem(World& world) : world_(&world) {}

    void Emit(const ImpulseDefinition& definition, const Vector3& position,
              const Vector3& velocity);
    // The summed displacement of the running impulses for a listener at
    // `position`, now.
    Vector3 DisplacementAt(const Vector3& position) const;
    int ActiveCount() const { return static_cast<int>(impulses_.size()); }
    void Clear() { impulses_.clear(); }

    void EndFrame() override;

  private:
    struct Impulse {
        ImpulseDefinition definition;
        Vector3 position{0.0f, 0.0f, 0.0f};
        Vector3 velocity{0.0f, 0.0f, 0.0f};
        double startTime = 0.0;
    };
    double Now() const { return world_->time().time; }

    World* world_;
    std::vector<Impulse> impulses_;
};

}  // namespace engine
