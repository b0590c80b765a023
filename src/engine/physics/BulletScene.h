#pragma once
// The rigid-body half of a World's physics, on Bullet: one discrete dynamics
// world with the static colliders and the bodies, stepped once per fixed step
// with one internal step and no interpolation, so that a run replays exactly.
// Bullet's types stay inside BulletScene.cpp. Internal to engine/physics.
//
// Static colliders and bodies are brought up to date before each step from
// what PhysicsWorld reports (colliders that moved, changed or left) and from
// the bodies' own settings; after the step the bodies' transforms, velocities
// and sleep are written back, and the contacts that began are returned.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsFwd.h"

namespace engine {

class PhysicsWorld;

// A contact that began in the last step, between two colliders: `first` is
// the body's side against a static collider, else the earlier in scene order.
struct ContactStart {
    Ref<Collider> first;
    Ref<Collider> second;
    Ref<Rigidbody> firstBody;
    Ref<Rigidbody> secondBody;    // none for a static collider
    Vector3 firstVelocity{0.0f};  // going into the step
    Vector3 secondVelocity{0.0f};
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};  // from the second side toward the first
};

class BulletScene {
  public:
    explicit BulletScene(const PhysicsWorld& settings);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    // The collider behind entry `id` moved or (shapeChanged) changed shape,
    // trigger, material or joined; looked at before the next step.
    void ColliderDirty(int id, const Ref<Collider>& collider, bool shapeChanged);
    // The collider behind entry `id` left the physics.
    void ColliderGone(int id);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    // One step of dt seconds; the contacts that began, in scene order.
    std::vector<ContactStart> Step(float dt);

    struct Impl;  // Bullet's side, in the .cpp

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
