#pragma once
// The physics of one World: its settings (read through Physics), the
// colliders and rigid bodies that take part, the queries' broadphase and the
// rigid-body simulation (BulletScene). Created on first use by
// World::GetSystem; stepped before FixedUpdate in every fixed step.
//
// Colliders join when enabled and leave when disabled; their moves reach the
// physics through the transforms' change tracking, their shape changes
// through the setters. Before each step and before each query only what
// moved or changed since is brought up to date.
//
// Contact starts: a pair of colliders (a body's against a static collider's,
// or two bodies') that meets after a step and did not after the last one.
// The live, enabled components of the first side's object, then those of the
// second side's, get OnCollisionEnter once. The first side is the body's
// against a static collider, else the one earlier in scene order; the starts
// of one step go in scene order of their first, then second, collider.
// Pairs are forgotten when they stop meeting, so a new touch reports again.
// Kinematic bodies start no collision with static colliders, and layers told
// to ignore each other (IgnoreLayerCollision) neither touch nor report.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Types.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/PhysicsFwd.h"

namespace engine {

class BulletScene;
namespace shapes {
class QueryTree;
}

class PhysicsWorld : public WorldSystem {
  public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    const Vector3& gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity) { gravity_ = gravity; }
    // Layers outside 0..31 are refused with an error log.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // How far below the lowest static collider a falling body is put to
    // sleep, in units (100 unless set); non-positive or non-finite values are
    // refused with an error log.
    float fallDepth() const { return fallDepth_; }
    void SetFallDepth(float units);

    // Engine use: bodies and colliders join when enabled, leave when disabled.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Size, centre, mesh, trigger or material changed.
    void ColliderChanged(Collider& collider);

    // The colliders taking part whose bounds may meet the box min..max (or,
    // for the segment form, the segment), in no particular order; the exact
    // tests are the caller's. Pointers are valid until a collider is destroyed.
    void Candidates(const shapes::Vec& min, const shapes::Vec& max, std::vector<Collider*>& out);
    void SegmentCandidates(const shapes::Vec& from, const shapes::Vec& to,
                           std::vector<Collider*>& out);
    // A distance from `origin` beyond every collider taking part now.
    double Reach(const shapes::Vec& origin);

    void FixedStep(float dt) override;

  private:
    struct Entry {
        Ref<Collider> collider;
        bool queryDirty = false;
    };

    // Runs OnCollisionEnter on the live, enabled components of the object.
    static void Deliver(Object* object, const Collision& collision);
    // Takes the moved transforms from the World and marks their colliders.
    void TakeMoves();
    void MarkDirty(int id, bool shapeChanged);
    // The queries' tree brought up to date.
    void SyncQueries();
    void ToColliders(const std::vector<int>& ids, std::vector<Collider*>& out) const;

    World& world_;
    bool queriesHitTriggers_ = true;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    float fallDepth_ = 100.0f;
    std::array<std::uint32_t, 32> ignoredLayers_{};
    std::vector<Entry> entries_;
    std::vector<int> freeEntries_;
    std::vector<int> queryDirty_;
    std::vector<Ref<Transform>> moved_;
    mutable std::vector<int> ids_;
    std::unique_ptr<shapes::QueryTree> tree_;
    std::unique_ptr<BulletScene> bullet_;
};

}  // namespace engine
