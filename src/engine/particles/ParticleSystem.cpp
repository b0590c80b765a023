/*
 * Steps a set of point particles: new ones are emitted at the object's position, all are moved and
 * aged, those that expired or touched a collider are dropped, and then the objects that were hit
 * are told. Update runs Simulate with the frame's time. The counts in hits_ are filled during a
 * step and stay until the next one clears them, so GetCollisionEvents answers for the last step.
 * Receivers are called at the very end, when the particle list is settled.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"

namespace engine {

// The runtime members are not listed and take their header defaults, so the copy is not playing
// until Play runs on it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      maxParticles(other.maxParticles),
      rateOverTime(other.rateOverTime),
      externalForces(other.externalForces),
      collisionEnabled(other.collisionEnabled),
      collidesWith(other.collidesWith),
      collisionRadius(other.collisionRadius) {}

void ParticleSystem::Awake() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

// Restarts the clock and drops the owed fraction of a particle; particles already alive stay.
void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    emitDebt_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::AddForceField(ParticleSystemForceField* field) {
    externalForces.emplace_back(field);
}

int ParticleSystem::GetCollisionEvents(const Object& other) const {
    for (const Hits& hit : hits_) {
        if (hit.object.Get() == &other)
            return hit.count;
    }
    return 0;
}

void ParticleSystem::Simulate(float deltaTime) {
    hits_.clear();
    if (playing_) {
        // Emission covers only the part of the step inside the play.
        const float emitting = loop ? deltaTime : std::clamp(duration - playTime_, 0.0f, deltaTime);
        // emitDebt_ carries the fraction from step to step: at rate 10 and steps of 0.25 s it
        // reaches 2.5, emits 2 and keeps 0.5, so the next step emits 3. Without it, a low rate
        // with short steps would emit nothing.
        emitDebt_ += rateOverTime * emitting;
        const int due = static_cast<int>(std::floor(emitDebt_));
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
        playTime_ += deltaTime;
        if (!loop && playTime_ >= duration)
            playing_ = false;
    }

    for (Particle& particle : particles_) {
        Move(particle, deltaTime);
        particle.age += deltaTime;
    }
    // One query over the box around every particle: most steps nothing is
    // near, and each particle's own query would walk the whole scene. Each
    // particle then tries only what the box met, in the same order.
    std::vector<Collider*> near;
    // near stays empty with collisions off, so the search below finds nothing and particles end
    // only by age.
    if (collisionEnabled && !particles_.empty()) {
        Vector3 low = particles_.front().position;
        Vector3 high = low;
        for (const Particle& particle : particles_) {
            low = glm::min(low, particle.position);
            high = glm::max(high, particle.position);
        }
        const Vector3 reach{collisionRadius};
        near = Physics::OverlapBox((low + high) * 0.5f, (high - low) * 0.5f + reach,
                                   kQuaternionIdentity, collidesWith);
    }

    std::vector<Particle> alive;
    alive.reserve(particles_.size());
    for (Particle& particle : particles_) {
        // Age is tested before contact, so a particle that expires in this step makes no collision
        // event.
        if (particle.age >= particle.lifetime)
            continue;
        const auto touched = std::find_if(near.begin(), near.end(), [&](const Collider* c) {
            return c->OverlapsSphere(particle.position, collisionRadius);
        });
        if (touched != near.end()) {
            Object& hitObject = (*touched)->gameObject();
            auto it = std::find_if(hits_.begin(), hits_.end(),
                                   [&](const Hits& h) { return h.object.Get() == &hitObject; });
            if (it == hits_.end())
                hits_.push_back({Ref<Object>(&hitObject), 1});
            else
                ++it->count;
            // Only the first collider found gets the event. The particle is not copied to alive,
            // so it ends here.
            continue;
        }
        alive.push_back(particle);
    }
    particles_ = std::move(alive);
    // Comes last because a receiver may destroy this system; no member is touched after it.
    ReportCollisions();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        // At the cap the rest of the batch is dropped and not owed, as emitDebt_ was already
        // reduced by the full count.
        if (static_cast<int>(particles_.size()) >= maxParticles)
            return;
        Particle particle;
        particle.position = origin;
        particle.velocity = Random::OnUnitSphere() * startSpeed;
        particle.lifetime = startLifetime;
        particles_.push_back(particle);
    }
}

void ParticleSystem::Move(Particle& particle, float deltaTime) const {
    Vector3 acceleration{0.0f};
    for (const auto& ref : externalForces) {
        const ParticleSystemForceField* field = ref.Get();
        if (field == nullptr || !field->isActiveAndEnabled())
            continue;
        const Vector3 toField = field->transform().position() - particle.position;
        const float distance = glm::length(toField);
        if (distance > field->range)
            continue;
        // Right at the field there is no direction to pull in, and the division would give values
        // that are not finite. Drag still applies.
        if (distance > 1e-6f)
            acceleration += toField / distance * field->strength;
        acceleration -= particle.velocity * field->drag;
    }
    particle.velocity += acceleration * deltaTime;
    particle.position += particle.velocity * deltaTime;
}

void ParticleSystem::ReportCollisions() {
    // Receivers may destroy things; the hit list is copied first.
    const std::vector<Hits> hits = hits_;
    const Ref<ParticleSystem> self(this);
    for (const Hits& hit : hits) {
        Object* object = hit.object.Get();
        if (object == nullptr)
            continue;
        // Gathered before the first call, since a receiver may change the object's components
        // while they are being walked.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : object->components()) {
            if (dynamic_cast<ParticleCollisionReceiver*>(component.get()) != nullptr)
                receivers.emplace_back(component.get());
        }
        for (const auto& ref : receivers) {
            Component* component = ref.Get();
            if (component == nullptr || !self)
                continue;
            dynamic_cast<ParticleCollisionReceiver*>(component)->OnParticleCollision(*this);
        }
    }
}

}  // namespace engine
