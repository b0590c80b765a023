#pragma once
// A rigid body for things that fly, fall and tumble (lids, loose sides,
// peanuts, collectables). Each fixed step of the World the physics (see
// PhysicsWorld) adds gravity and the forces given since the last step, applies
// drag, resolves contacts with static colliders and other bodies (friction and
// bounciness from the colliders' materials), moves and turns its object's
// transform about the centre of mass, and reports contacts that begin
// (OnCollisionEnter). The colliders of a body are the enabled, non-trigger
// colliders on its object and below it whose nearest body it is.
//
// Units: velocity in units per second, angularVelocity in RADIANS per second
// about a world axis, forces in mass units times units per second squared.
// A kinematic body is never moved by the physics: it follows its transform,
// moved by whoever owns it, pushes dynamic bodies out of its way and starts no
// collisions with static colliders; forces on it are ignored. A disabled
// body, or one on an inactive object, is not stepped at all; moving the
// transform of a dynamic body puts it where it was moved.
//
// Mass properties: the centre of mass (in the object's local space, scale
// included) and the principal inertia (about the body's local axes) are taken
// from the attached colliders when first needed, unless set; the Reset calls
// take them from the colliders again at once.
//
// Sleep: a body whose kinetic energy per unit mass, 0.5 * (v^2 + w^2), stays
// below sleepThreshold for 10 steps in a row, together with every body it
// touches, stops (velocities zero) until a force, a velocity, WakeUp or a
// moving body touching it wakes it.
//
// Bad values: a body whose position, velocity or pending force is not finite
// is stopped before the step (velocities and forces zero, asleep; kept out of
// the step while its position is not finite), with one error log per body.
// A body that falls PhysicsWorld::fallDepth() below the lowest static
// collider is put to sleep, with one warning per body.

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsFwd.h"

namespace engine {

enum class ForceMode {
    Force = 0,           // mass * distance / time^2, spread over the next step
    Acceleration = 1,    // distance / time^2, mass ignored, over the next step
    Impulse = 2,         // mass * distance / time, at once
    VelocityChange = 3,  // distance / time, mass ignored, at once
};

class Rigidbody : public Component {
  public:
    Rigidbody() = default;
    // A copy keeps the authored settings and the motion; forces not yet applied
    // stay with the original.
    Rigidbody(const Rigidbody& other);

    float mass() const { return mass_; }
    // Non-positive or non-finite masses are refused with an error log.
    void SetMass(float mass);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on) { useGravity_ = on; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool on) { detectCollisions_ = on; }
    // Per second: velocity is scaled by max(0, 1 - drag * dt) each step.
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float threshold) { sleepThreshold_ = threshold; }
    // Radians per second; the angular speed is clamped to it every step.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float limit) { maxAngularVelocity_ = limit; }

    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity);
    const Vector3& angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& radiansPerSecond);
    // Velocity of the body's material at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint);

    Vector3 centerOfMass();  // local, scale included
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass();
    Vector3 inertiaTensor();  // principal moments about the local axes
    void SetInertiaTensor(const Vector3& moments);
    void ResetInertiaTensor();

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Torque about the centre of mass, world axes.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // The push acts at a world point: the linear part as AddForce; the turn is
    // what that push, taken as a force or an impulse on this mass, gives about
    // the centre of mass (so a VelocityChange at a point spins the body as an
    // impulse of mass * change would).
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return sleeping_; }
    void Sleep();
    void WakeUp();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class BulletScene;

    void EnsureMassProperties();
    // World inverse inertia applied to a world vector.
    Vector3 InverseInertiaTimes(const Vector3& v);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float sleepThreshold_ = 0.005f;
    float maxAngularVelocity_ = 50.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    Vector3 velocity_{0.0f, 0.0f, 0.0f};
    Vector3 angularVelocity_{0.0f, 0.0f, 0.0f};
    Vector3 centerOfMass_{0.0f, 0.0f, 0.0f};
    Vector3 inertia_{1.0f, 1.0f, 1.0f};
    // "Set": given by the game and kept by copies; "known": set or taken from
    // the colliders.
    bool centerOfMassSet_ = false;
    bool centerOfMassKnown_ = false;
    bool inertiaSet_ = false;
    bool inertiaKnown_ = false;
    // Accelerations waiting for the next step (forces already divided by the
    // mass, torques by the inertia).
    Vector3 pendingAcceleration_{0.0f, 0.0f, 0.0f};
    Vector3 pendingAngularAcceleration_{0.0f, 0.0f, 0.0f};
    bool sleeping_ = false;
    int quietSteps_ = 0;
    // Bumped by every change of mass, centre of mass or inertia.
    int massVersion_ = 0;
    int physicsBody_ = -1;  // the physics' record of this body while enabled
    bool reportedBadValue_ = false;
    bool reportedFall_ = false;
};

}  // namespace engine
