#pragma once
// The physics of one World: its settings (read through Physics), its rigid
// bodies and the contacts they have with static colliders. Created on first
// use by World::GetSystem; stepped before FixedUpdate in every fixed step.
//
// A step integrates the bodies in the order they woke up, then looks for
// contacts: for every body that is not kinematic and detects collisions,
// each of its enabled, non-trigger colliders against every enabled,
// non-trigger collider without a body (scene order), skipping layer pairs
// told to ignore each other. A pair that meets now and did not at the last
// step is a contact start: the active and enabled components of the body's
// object, then those of the static collider's object, get OnCollisionEnter
// once. Pairs are forgotten when they stop meeting, so a new touch reports
// again.

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsFwd.h"

namespace engine {

class PhysicsWorld : public WorldSystem {
  public:
    explicit PhysicsWorld(World& world);

    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    const Vector3& gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity) { gravity_ = gravity; }
    // Layers outside 0..31 are refused with an error log.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // Bodies join when they wake (Awake); destroyed ones drop out by themselves.
    void AddBody(Rigidbody& body);

    void FixedStep(float dt) override;

  private:
    // Runs OnCollisionEnter on the live, enabled components of the object.
    static void Deliver(Object* object, const Collision& collision);
    void FindContacts();

    World& world_;
    bool queriesHitTriggers_ = true;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> ignoredLayers_{};
    std::vector<Ref<Rigidbody>> bodies_;
    // (body collider, static collider) pairs that met at the last step.
    std::set<std::pair<std::uint64_t, std::uint64_t>> contacts_;
};

}  // namespace engine
