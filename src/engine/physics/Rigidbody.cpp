/*
 * Keeps a body's mass, motion and sleep state, and turns the game's forces into velocity changes
 * or accelerations that wait for the next step. PhysicsWorld holds the body while it is enabled.
 * Centre of mass and inertia are worked out on first use from the colliders, so the methods here
 * that need them go through EnsureMassProperties. Changes to mass data raise massVersion_, while
 * forces and velocity setters wake the body.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Floor for each moment of inertia, which keeps the division in InverseInertiaTimes away from
// zero.
constexpr float kMinInertia = 1e-6f;

// The colliders whose nearest body is `body`, in scene order.
std::vector<Collider*> OwnColliders(const Rigidbody& body) {
    std::vector<Collider*> out;
    for (Collider* c : body.gameObject().GetComponentsInChildren<Collider>(true)) {
        // The attachedRigidbody test drops colliders that sit below this object but belong to a
        // nested body.
        if (c->enabled() && !c->isTrigger() && c->attachedRigidbody() == &body)
            out.push_back(c);
    }
    return out;
}
}  // namespace

// The known flags start from the set flags, so values derived from the original's colliders are
// worked out again from the copy's own. Pending accelerations, the quiet step count, the physics
// record and the report flags start at their defaults.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      sleepThreshold_(other.sleepThreshold_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      detectCollisions_(other.detectCollisions_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      centerOfMass_(other.centerOfMass_),
      inertia_(other.inertia_),
      centerOfMassSet_(other.centerOfMassSet_),
      centerOfMassKnown_(other.centerOfMassSet_),
      inertiaSet_(other.inertiaSet_),
      inertiaKnown_(other.inertiaSet_),
      sleeping_(other.sleeping_) {}

void Rigidbody::OnEnable() {
    gameObject().world().GetSystem<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    gameObject().world().GetSystem<PhysicsWorld>().RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("Rigid body of '" + name() + "': mass " + std::to_string(mass) +
                   " refused, it stays " + std::to_string(mass_) + "; give a positive mass");
        return;
    }
    // Derived inertia grows in proportion to mass, so going from 2 to 6 triples it without another
    // look at the colliders. This must run while mass_ still holds the old value; inertia set by
    // the game stays as given.
    if (inertiaKnown_ && !inertiaSet_)
        inertia_ *= mass / mass_;
    mass_ = mass;
    ++massVersion_;
}

void Rigidbody::SetIsKinematic(bool on) {
    isKinematic_ = on;
    if (!on)
        WakeUp();
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    WakeUp();
}

// Linear velocity plus spin cross arm: at 2 radians per second about z, a point 3 units along x
// from the centre gains 6 along y.
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) {
    return velocity_ + Cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::centerOfMass() {
    EnsureMassProperties();
    return centerOfMass_;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    centerOfMass_ = local;
    centerOfMassSet_ = true;
    centerOfMassKnown_ = true;
    ++massVersion_;
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMassSet_ = false;
    centerOfMassKnown_ = false;
    ++massVersion_;
    // Also fills in the inertia if that is not known yet.
    EnsureMassProperties();
}

Vector3 Rigidbody::worldCenterOfMass() {
    return transform().TransformPoint(centerOfMass());
}

Vector3 Rigidbody::inertiaTensor() {
    EnsureMassProperties();
    return inertia_;
}

void Rigidbody::SetInertiaTensor(const Vector3& moments) {
    // Signs are dropped and small moments raised to the floor: (-2, 0, 3) is stored as (2, 1e-6,
    // 3).
    inertia_ = glm::max(glm::abs(moments), Vector3(kMinInertia));
    inertiaSet_ = true;
    inertiaKnown_ = true;
    ++massVersion_;
}

void Rigidbody::ResetInertiaTensor() {
    inertiaSet_ = false;
    inertiaKnown_ = false;
    ++massVersion_;
    EnsureMassProperties();
}

// Fills in only what is not known and then keeps it. Colliders added, resized or moved afterwards
// do not change the result here until a Reset call clears the known flag.
void Rigidbody::EnsureMassProperties() {
    if (centerOfMassKnown_ && inertiaKnown_)
        return;
    const Transform& t = transform();
    const std::vector<Collider*> colliders = OwnColliders(*this);
    std::vector<Bounds> boxes;
    boxes.reserve(colliders.size());
    for (const Collider* c : colliders)
        boxes.push_back(c->bounds());

    if (!centerOfMassKnown_) {
        // Volume-weighted middle of the colliders' bounds; equal weights when flat.
        Vector3 sum(0.0f);
        float weight = 0.0f;
        for (const Bounds& b : boxes) {
            const Vector3 size = b.Size();
            // Volumes 1 at x = 0 and 3 at x = 4 give 12 / 4, a centre at x = 3.
            const float volume = size.x * size.y * size.z;
            sum += b.center * volume;
            weight += volume;
        }
        // Without colliders the centre of mass is the object's position.
        Vector3 world = t.position();
        // Flat boxes have no volume, and dividing by a weight of zero would give a centre that is
        // not finite.
        if (weight > 1e-9f) {
            world = sum / weight;
        } else if (!boxes.empty()) {
            Vector3 plain(0.0f);
            for (const Bounds& b : boxes)
                plain += b.center;
            world = plain / static_cast<float>(boxes.size());
        }
        // Stored in local space so that it follows the object; worldCenterOfMass applies the
        // opposite transform.
        centerOfMass_ = t.InverseTransformPoint(world);
        centerOfMassKnown_ = true;
    }
    if (!inertiaKnown_) {
        // A solid box of this mass filling the colliders' bounds, seen from
        // the body's own axes (a unit cube without colliders).
        Vector3 size(1.0f);
        if (!boxes.empty()) {
            const Quaternion toLocal = Inverse(t.rotation());
            // Starts as a zero-size box at a collider's centre, so the body's origin is not
            // counted unless the colliders reach it.
            Bounds local(toLocal * (boxes.front().center - t.position()), kVector3Zero);
            for (const Bounds& b : boxes) {
                const Vector3 lo = b.Min();
                const Vector3 hi = b.Max();
                // All eight corners are needed because, after the turn into the body's axes, any
                // of them may be the extreme one. The bits of the index pick the sides: corner 5
                // takes hi.x, lo.y, hi.z.
                for (int corner = 0; corner < 8; ++corner) {
                    const Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                                    (corner & 4) ? hi.z : lo.z);
                    local.Encapsulate(toLocal * (p - t.position()));
                }
            }
            size = local.Size();
        }
        const Vector3 sq = size * size;
        // Mass 12 and size (1, 2, 3) give the moments (13, 10, 5).
        inertia_ = glm::max(mass_ / 12.0f * Vector3(sq.y + sq.z, sq.x + sq.z, sq.x + sq.y),
                            Vector3(kMinInertia));
        inertiaKnown_ = true;
    }
}

Vector3 Rigidbody::InverseInertiaTimes(const Vector3& v) {
    EnsureMassProperties();
    const Quaternion r = transform().rotation();
    // The moments hold only about the body's own axes, so the vector is turned into them, divided
    // axis by axis and turned back.
    return r * ((Inverse(r) * v) / inertia_);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_)
        return;
    WakeUp();
    switch (mode) {
        case ForceMode::Force:
            // Divided by the mass of this moment: a force of 10 on mass 2 waits as 5, and a later
            // SetMass does not alter it.
            pendingAcceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocity_ += force;
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_)
        return;
    WakeUp();
    switch (mode) {
        case ForceMode::Force:
            // Uses the rotation at the time of the call; the stored acceleration is in world axes.
            pendingAngularAcceleration_ += InverseInertiaTimes(torque);
            break;
        case ForceMode::Acceleration:
            pendingAngularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            angularVelocity_ += InverseInertiaTimes(torque);
            break;
        case ForceMode::VelocityChange:
            angularVelocity_ += torque;
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (isKinematic_)
        return;
    // The arm is taken from the centre of mass, so a push straight through it gives no turn.
    const Vector3 arm = position - worldCenterOfMass();
    AddForce(force, mode);
    switch (mode) {
        case ForceMode::Force:
            AddTorque(Cross(arm, force), ForceMode::Force);
            break;
        case ForceMode::Acceleration:
            // The mass turns the acceleration back into a force, which the inertia then divides.
            // For a VelocityChange of 3 on mass 2 at a right-angled arm of 1, the angular impulse
            // is likewise 6.
            AddTorque(Cross(arm, force * mass_), ForceMode::Force);
            break;
        case ForceMode::Impulse:
            AddTorque(Cross(arm, force), ForceMode::Impulse);
            break;
        case ForceMode::VelocityChange:
            AddTorque(Cross(arm, force * mass_), ForceMode::Impulse);
            break;
    }
}

// Pending accelerations are dropped as well, so forces given before the sleep do not act after
// waking. To sleep with a velocity is not possible: setting one afterwards wakes the body.
void Rigidbody::Sleep() {
    sleeping_ = true;
    quietSteps_ = 0;
    velocity_ = kVector3Zero;
    angularVelocity_ = kVector3Zero;
    pendingAcceleration_ = kVector3Zero;
    pendingAngularAcceleration_ = kVector3Zero;
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    // The run of quiet steps needed for sleep starts over.
    quietSteps_ = 0;
}

}  // namespace engine
