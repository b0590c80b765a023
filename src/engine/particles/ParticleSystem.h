#pragma once
// Particle stand-in: a system emits point particles from its object over a
// play of `duration` seconds at `rateOverTime`, never holding more than
// `maxParticles` alive. Particles start in random directions, are pulled by
// the force fields named in `externalForces`, and die at the end of their
// lifetime. With collisions on, a particle that touches a collider of the
// `collidesWith` layers dies there and counts as one collision event with
// that collider's object; after each step every ParticleCollisionReceiver on
// a hit object is told, and reads its count with GetCollisionEvents.
// Nothing is drawn. Simulation runs in world space in Update, by game time.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/particles/ParticleSystemForceField.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Object;
class ParticleSystem;

// Mixed into a component that wants the collisions of particles with its object.
class ParticleCollisionReceiver {
  public:
    virtual ~ParticleCollisionReceiver() = default;
    // One call per system per step in which its particles hit this object.
    virtual void OnParticleCollision(ParticleSystem& system) = 0;
};

class ParticleSystem : public Component {
  public:
    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleSystem() = default;
    // A copy keeps the settings and force fields; it starts with no particles.
    ParticleSystem(const ParticleSystem& other);

    // --- main
    float duration = 1.0f;  // seconds of emission per play
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 1.0f;  // units per second, in a random direction
    int maxParticles = 1000;
    // --- emission
    float rateOverTime = 10.0f;  // particles per second while playing
    // --- forces
    std::vector<Ref<ParticleSystemForceField>> externalForces;
    // --- collision
    bool collisionEnabled = false;
    int collidesWith = kAllLayers;
    float collisionRadius = 0.05f;

    void Play();
    // Ends emission; live particles play out.
    void Stop();
    // Emitting: from Play until `duration` has passed (for ever when looping).
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    void AddForceField(ParticleSystemForceField* field);

    // Collision events of the last step with that object.
    int GetCollisionEvents(const Object& other) const;

    // One step of `deltaTime` seconds (what Update does every frame).
    void Simulate(float deltaTime);

  protected:
    void Awake() override;
    void Update() override;

  private:
    struct Hits {
        Ref<Object> object;
        int count = 0;
    };
    void Emit(int count);
    void Move(Particle& particle, float deltaTime) const;
    void ReportCollisions();

    std::vector<Particle> particles_;
    std::vector<Hits> hits_;
    float playTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    bool playing_ = false;
};

}  // namespace engine
