/*
 * Mirrors the engine's colliders and rigid bodies into a Bullet dynamics world, steps it and
 * copies the results back. Collider changes wait in a list; Step applies that list, prepares the
 * bodies, runs one Bullet step, writes places and velocities back, puts quiet islands to sleep and
 * returns the contacts that began. Solid colliders without a body become static objects indexed by
 * entry id, while a body's colliders become children of its compound shape. Each Bullet object
 * carries its index and kind in its user indices, which is how callbacks and contacts find the
 * records again.
 */
#include "engine/physics/BulletScene.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SceneOrder.h"

// Sections: conversions | shapes | the scene's records | colliders |
// bodies | the step | contacts

namespace engine {

namespace {

// Quiet steps in a row before a body may sleep; WriteBack counts them, and one lively step sets
// the count back to 0.
constexpr int kStepsBeforeSleep = 10;
// Contact points nearer than this count as meeting: a body at rest keeps
// its points within it, so resting does not read as a string of new touches.
constexpr btScalar kMeetDistance = 0.005f;
constexpr int kStaticKind = 1;
constexpr int kBodyKind = 2;
// Bullet's shapes keep a margin for robust contacts; thin parts get less.
constexpr btScalar kMargin = 0.004f;
// Smallest radius or half extent handed to Bullet: a flat box of height 0 still gets a half height
// of 0.0001.
constexpr btScalar kSmallest = 1e-4f;

// ---------------------------------------------------------------- conversions

btVector3 Bt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
btVector3 Bt(const shapes::Vec& v) {
    return btVector3(static_cast<btScalar>(v.x), static_cast<btScalar>(v.y),
                     static_cast<btScalar>(v.z));
}
btQuaternion Bt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
glm::vec3 Glm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
glm::quat Glm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The object's own frame: where it stands and how it is turned, no scale.
btTransform FrameOf(const Transform& t) {
    return btTransform(Bt(t.rotation()), Bt(t.position()));
}

// A drag of `perSecond` scales the velocity by max(0, 1 - drag * dt) per
// step; Bullet scales it by (1 - damping)^dt.
btScalar DampingFor(float perSecond, float dt) {
    // Bullet's damping d is solved from (1 - d)^dt = keep. With a drag of 2 and a dt of 0.02, keep
    // is 0.96 and d is 1 - 0.96^50, about 0.87; Bullet's 0.13^0.02 then gives 0.96 again. A drag
    // strong enough to make keep 0 gives a damping of 1.
    const float keep = std::max(0.0f, 1.0f - std::max(0.0f, perSecond) * dt);
    if (keep >= 1.0f || dt <= 0.0f)
        return 0.0f;
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// Used in place of Bullet's product of the two values: 0.4 and 0.6 give 0.5, not 0.24.
btScalar MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar LargerBounciness(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

// ---------------------------------------------------------------- shapes

// A collider's shape for Bullet, in a frame of our choosing (the object's
// frame for static colliders, the body's for a body's).
struct BulletShape {
    std::unique_ptr<btTriangleMesh> mesh;  // before the shape: it outlives it
    std::unique_ptr<btCollisionShape> shape;
    // Spheres, capsules and boxes are built around their own origin, so their place and turn go
    // here. Hulls and meshes have their points in the frame already and leave it at identity.
    btTransform local = btTransform::getIdentity();  // the shape in the frame
};

std::unique_ptr<btConvexHullShape> HullOf(const shapes::ColliderShape& s,
                                          const btTransform& toFrame) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const shapes::Vec& p : s.points)
        hull->addPoint(toFrame * Bt(p), false);
    hull->recalcLocalAabb();
    hull->setMargin(kMargin);
    return hull;
}

// From the world-space shape the queries use, so that both see the same
// size, centre and scale. A body's triangle mesh becomes its convex hull:
// Bullet moves no triangle meshes.
BulletShape MakeShape(const shapes::ColliderShape& s, const btTransform& toFrame, bool movable) {
    BulletShape out;
    // A null shape tells the callers that there is nothing to collide with: UpsertStatic adds no
    // object and Build skips the collider.
    if (s.empty)
        return out;
    if (s.triangles) {
        if (movable) {
            out.shape = HullOf(s, toFrame);
            return out;
        }
        // Bullet's mesh shape refers to the triangles without owning them, so both are kept in the
        // result.
        out.mesh = std::make_unique<btTriangleMesh>();
        for (const auto& t : s.tris) {
            out.mesh->addTriangle(toFrame * Bt(s.points[t[0]]), toFrame * Bt(s.points[t[1]]),
                                  toFrame * Bt(s.points[t[2]]));
        }
        out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
        return out;
    }
    const shapes::Convex& c = s.convex;
    switch (c.kind) {
        case shapes::Kind::Point:
        case shapes::Kind::Triangle: {
            out.shape = std::make_unique<btSphereShape>(
                std::max(kSmallest, static_cast<btScalar>(c.radius)));
            out.local.setOrigin(toFrame *
                                Bt(c.kind == shapes::Kind::Point ? c.p[0] : c.AnyPoint()));
            return out;
        }
        case shapes::Kind::Segment: {
            const btVector3 a = toFrame * Bt(c.p[0]);
            const btVector3 b = toFrame * Bt(c.p[1]);
            const btScalar radius = std::max(kSmallest, static_cast<btScalar>(c.radius));
            // Bullet measures a capsule's length between the centres of its two caps, which is a
            // to b: a length of 2 with a radius of 0.5 stands 3 high overall.
            const btScalar length = (b - a).length();
            out.local.setOrigin((a + b) * 0.5f);
            if (length < kSmallest) {
                out.shape = std::make_unique<btSphereShape>(radius);
                return out;
            }
            out.shape = std::make_unique<btCapsuleShape>(radius, length);
            // btCapsuleShape stands along its y axis, so it is turned from there onto the segment.
            out.local.setRotation(shortestArcQuat(btVector3(0, 1, 0), (b - a) / length));
            return out;
        }
        case shapes::Kind::Box: {
            const btVector3 half(std::max(kSmallest, static_cast<btScalar>(c.half.x)),
                                 std::max(kSmallest, static_cast<btScalar>(c.half.y)),
                                 std::max(kSmallest, static_cast<btScalar>(c.half.z)));
            auto box = std::make_unique<btBoxShape>(half);
            // The margin is taken from inside the box and has to stay below the smallest half
            // extent: with a half of 0.002 it becomes 0.001 instead of 0.004.
            box->setMargin(std::min(kMargin, half[half.minAxis()] * 0.5f));
            // btMatrix3x3 takes its values row by row. Listed this way the three box axes become
            // the columns, which maps the shape's x, y and z onto them.
            const btMatrix3x3 axes(Bt(c.axis[0]).x(), Bt(c.axis[1]).x(), Bt(c.axis[2]).x(),
                                   Bt(c.axis[0]).y(), Bt(c.axis[1]).y(), Bt(c.axis[2]).y(),
                                   Bt(c.axis[0]).z(), Bt(c.axis[1]).z(), Bt(c.axis[2]).z());
            out.local.setBasis(toFrame.getBasis() * axes);
            out.local.setOrigin(toFrame * Bt(c.center));
            out.shape = std::move(box);
            return out;
        }
        case shapes::Kind::Hull:
            out.shape = HullOf(s, toFrame);
            return out;
    }
    return out;
}

// ---------------------------------------------------------------- records

struct StaticObject {
    Ref<Collider> collider;
    BulletShape shape;
    btCollisionObject object;
    glm::vec3 scale{0.0f};  // the lossy scale the shape was built for
    // True while the world holds a pointer to object; it has to leave the world before its shape
    // is replaced or the record is destroyed.
    bool inWorld = false;
};

// The Bullet body points to the compound, and the compound to the child shapes, without owning
// them. The order of the members destroys the body first, then the compound, then the children.
struct Body {
    Ref<Rigidbody> rigidbody;
    // children, colliders, entries and childPoses run in parallel: index i in each belongs to
    // child i of the compound.
    std::vector<BulletShape> children;
    std::vector<Ref<Collider>> colliders;  // by child index of the compound
    std::vector<int> entries;
    // Each collider's object as the body's object saw it when built.
    std::vector<glm::mat4> childPoses;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> none;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    bool kinematic = false;
    bool needsBuild = true;
    bool held = false;  // kept out of the step: its position is not finite
    int massVersion = -1;
    // The pose after the last build, step or move seen by Prepare. A Transform that differs from
    // it was moved by something other than the simulation.
    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The velocity with this step's gravity, before contacts are solved. FindContacts reports it,
    // because after the step Bullet's own value has already been changed by the impact.
    Vector3 stepVelocity{0.0f};
};

struct Dirty {
    int id = -1;
    Ref<Collider> collider;
    bool shape = false;
};

// Compared with a tolerance, because a pose worked out from two world matrices picks up rounding
// when both move, even if the child stands still against the body.
bool SameMatrix(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (std::fabs(a[c][r] - b[c][r]) > 1e-5f)
                return false;
        }
    }
    return true;
}

glm::mat4 RelativePose(const Transform& body, const Transform& child) {
    return body.worldToLocalMatrix() * child.localToWorldMatrix();
}

class FilteringDispatcher;

}  // namespace

struct BulletScene::Impl {
    explicit Impl(const PhysicsWorld& physics);
    ~Impl();

    // colliders
    void SyncColliders();
    void UpsertStatic(int id, const Collider& collider, bool shapeChanged);
    void RemoveStatic(int id);
    void WakeBodiesNear(const btCollisionObject& object);
    void FindLowestStatic();
    bool Ignores(const btCollisionObject& a, const btCollisionObject& b) const;
    int LayerOf(const btCollisionObject& o) const;

    // bodies
    int& OwnerOf(int id);
    void Build(Body& b, int index);
    void TakeOut(Body& b);
    void Prepare(Body& b, int index, float dt);
    void WriteBack(Body& b);
    void SleepQuietIslands();

    // contacts
    Collider* ColliderOf(const btCollisionObject& o, int childIndex) const;
    std::vector<ContactStart> FindContacts();

    const PhysicsWorld& settings;
    btDefaultCollisionConfiguration configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Refers to the four parts declared above it, so it comes after them and is destroyed before
    // them.
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<StaticObject>> statics;  // by entry id
    // Names the body whose compound took the collider at its last build. That can differ from the
    // current attachedRigidbody, and SyncColliders looks for just this difference.
    std::vector<int> owners;                             // by entry id: body index or -1
    // Slots are reused but records do not change index while they live, since Bullet's user
    // indices, owners and physicsBody_ all store it.
    std::vector<std::unique_ptr<Body>> bodies;           // by Rigidbody::physicsBody_
    std::vector<int> freeBodies;
    std::vector<Dirty> dirty;
    std::vector<int> dirtyAt;  // by entry id: index in `dirty`, or -1
    bool staticsMoved = true;
    bool haveStatic = false;
    btScalar lowestStatic = 0.0f;
    // Pairs of collider keys that met in the last step; a pair that is found here again is not a
    // new contact.
    std::set<std::pair<std::uint64_t, std::uint64_t>> contacts;
};

namespace {

class FilteringDispatcher : public btCollisionDispatcher {
  public:
    FilteringDispatcher(btCollisionConfiguration* configuration, const BulletScene::Impl& scene)
        : btCollisionDispatcher(configuration), scene_(scene) {
        setNearCallback(&FilteringDispatcher::Near);
    }

  private:
    // Pairs on layers told to ignore each other, or with a body that detects
    // no collisions, get no contacts (and lose any they had).
    static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                     const btDispatcherInfo& info) {
        const auto& self = static_cast<const FilteringDispatcher&>(dispatcher);
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (self.scene_.Ignores(*a, *b)) {
            // Without the clearing, points from before the pair was ignored would stay in the
            // manifold, and FindContacts would go on finding them.
            if (pair.m_algorithm != nullptr) {
                btManifoldArray manifolds;
                pair.m_algorithm->getAllContactManifolds(manifolds);
                for (int i = 0; i < manifolds.size(); ++i)
                    manifolds[i]->clearManifold();
            }
            return;
        }
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }

    const BulletScene::Impl& scene_;
};

}  // namespace

BulletScene::Impl::Impl(const PhysicsWorld& physics) : settings(physics) {
    dispatcher = std::make_unique<FilteringDispatcher>(&configuration, *this);
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), &broadphase, &solver,
                                                      &configuration);
    world->setGravity(btVector3(0, 0, 0));  // per body, from its useGravity
    // Shallow overlaps are pushed apart in a few steps rather than a dozen,
    // so that a body at rest sits on its support when it falls asleep.
    world->getSolverInfo().m_erp = 0.8f;
    // These two hooks are global in Bullet, so they apply to every Bullet world in the process and
    // not just to this one.
    gCalculateCombinedFrictionCallback = &MeanFriction;
    gCalculateCombinedRestitutionCallback = &LargerBounciness;
}

BulletScene::Impl::~Impl() {
    // Bodies leave first, so the waking in RemoveStatic finds none and calls into no Rigidbody.
    // Bodies and statics both have to leave before their records are freed, because the world
    // keeps raw pointers to them and is destroyed later.
    for (auto& b : bodies) {
        if (b != nullptr)
            TakeOut(*b);
    }
    for (std::size_t i = 0; i < statics.size(); ++i)
        RemoveStatic(static_cast<int>(i));
}

// ---------------------------------------------------------------- colliders

int& BulletScene::Impl::OwnerOf(int id) {
    const auto index = static_cast<std::size_t>(id);
    // Grows on demand with -1, which means no body. The returned reference holds only until a
    // later call grows the vector.
    if (index >= owners.size())
        owners.resize(index + 1, -1);
    return owners[index];
}

void BulletScene::Impl::SyncColliders() {
    std::vector<Dirty> work;
    // The list is swapped out first, so anything reported while it is worked off lands in a fresh
    // list for the next step. The dirtyAt entries are reset because they index the old list.
    work.swap(dirty);
    for (const Dirty& d : work) {
        if (static_cast<std::size_t>(d.id) < dirtyAt.size())
            dirtyAt[static_cast<std::size_t>(d.id)] = -1;
    }
    for (const Dirty& d : work) {
        Collider* c = d.collider.Get();
        if (c == nullptr || c->physicsEntry_ != d.id)
            continue;  // gone: ColliderGone cleaned up after it
        Rigidbody* owner = c->attachedRigidbody();
        const int ownerIndex = owner != nullptr ? owner->physicsBody_ : -1;
        int& recorded = OwnerOf(d.id);
        // Both the body that lost the collider and the one that gained it are rebuilt. The owners
        // entry itself is changed by Build, not here.
        if (recorded != ownerIndex) {
            if (recorded >= 0)
                bodies[static_cast<std::size_t>(recorded)]->needsBuild = true;
            if (ownerIndex >= 0)
                bodies[static_cast<std::size_t>(ownerIndex)]->needsBuild = true;
        } else if (ownerIndex >= 0) {
            Body& b = *bodies[static_cast<std::size_t>(ownerIndex)];
            if (d.shape) {
                b.needsBuild = true;
            } else if (&c->gameObject() != &owner->gameObject()) {
                // A collider below the body's object moved: only a move
                // against the body changes the body's shape.
                const auto at = std::find(b.colliders.begin(), b.colliders.end(), d.collider);
                if (at == b.colliders.end() ||
                    !SameMatrix(b.childPoses[static_cast<std::size_t>(at - b.colliders.begin())],
                                RelativePose(owner->transform(), c->transform()))) {
                    b.needsBuild = true;
                }
            }
        }
        // Triggers get no Bullet object at all, and a body's colliders live in its compound, so
        // neither may remain as a static object.
        if (owner != nullptr || c->isTrigger()) {
            RemoveStatic(d.id);
        } else {
            UpsertStatic(d.id, *c, d.shape);
        }
    }
}

void BulletScene::Impl::UpsertStatic(int id, const Collider& collider, bool shapeChanged) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= statics.size())
        statics.resize(index + 1);
    std::unique_ptr<StaticObject>& s = statics[index];
    if (s == nullptr || s->collider != &collider) {
        RemoveStatic(id);
        s = std::make_unique<StaticObject>();
        s->collider = const_cast<Collider*>(&collider);
        shapeChanged = true;
    }
    const Transform& t = collider.transform();
    const btTransform frame = FrameOf(t);
    const glm::vec3 scale = t.lossyScale();
    staticsMoved = true;
    // The shape is built in the object's frame, which has no scale. A move or turn therefore needs
    // only a new transform, while a new scale needs a new shape.
    if (shapeChanged || scale != s->scale || s->shape.shape == nullptr) {
        // The object leaves the world while its old shape still exists, which also drops the pairs
        // and contacts made with that shape.
        if (s->inWorld) {
            world->removeCollisionObject(&s->object);
            s->inWorld = false;
        }
        shapes::ColliderShape shape;
        collider.BuildShape(shape);
        s->shape = MakeShape(shape, frame.inverse(), false);
        s->scale = scale;
        if (s->shape.shape == nullptr)
            return;  // nothing to meet
        s->object.setCollisionShape(s->shape.shape.get());
        s->object.setFriction(collider.material().friction);
        s->object.setRestitution(collider.material().bounciness);
        s->object.setUserIndex(id);
        s->object.setUserIndex2(kStaticKind);
        s->object.setWorldTransform(frame * s->shape.local);
        // The mask leaves out the static group, so static objects do not pair with each other, nor
        // with kinematic bodies, which addRigidBody puts in that group.
        world->addCollisionObject(&s->object, btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        s->inWorld = true;
        WakeBodiesNear(s->object);
        return;
    }
    s->object.setWorldTransform(frame * s->shape.local);
    world->updateSingleAabb(&s->object);
    WakeBodiesNear(s->object);
}

void BulletScene::Impl::RemoveStatic(int id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= statics.size() || statics[index] == nullptr)
        return;
    if (statics[index]->inWorld) {
        WakeBodiesNear(statics[index]->object);
        world->removeCollisionObject(&statics[index]->object);
    }
    statics[index].reset();
    staticsMoved = true;
}

// Bullet leaves a sleeping body where it is when what it rests on moves or
// goes: wake the bodies around it.
void BulletScene::Impl::WakeBodiesNear(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        explicit Waker(Impl& impl) : scene(impl) {}
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (o->getUserIndex2() != kBodyKind || o->isActive())
                return true;
            Body& b = *scene.bodies[static_cast<std::size_t>(o->getUserIndex())];
            // Only the Rigidbody is woken here. Prepare later finds it awake while Bullet's body
            // is still asleep, and activates that one.
            if (Rigidbody* rb = b.rigidbody.Get())
                rb->WakeUp();
            return true;
        }
        Impl& scene;
    };
    if (bodies.empty())
        return;
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    Waker waker(*this);
    // Widened by the meeting distance, so that a body resting with a small gap still counts as
    // near.
    broadphase.aabbTest(min - btVector3(kMeetDistance, kMeetDistance, kMeetDistance),
                        max + btVector3(kMeetDistance, kMeetDistance, kMeetDistance), waker);
}

void BulletScene::Impl::FindLowestStatic() {
    // Bodies ask for this in each step, but the scan over all statics runs again only after one
    // was changed or removed.
    if (!staticsMoved)
        return;
    staticsMoved = false;
    haveStatic = false;
    for (const auto& s : statics) {
        if (s == nullptr || !s->inWorld)
            continue;
        btVector3 min;
        btVector3 max;
        s->object.getCollisionShape()->getAabb(s->object.getWorldTransform(), min, max);
        lowestStatic = haveStatic ? std::min(lowestStatic, min.y()) : min.y();
        haveStatic = true;
    }
}

int BulletScene::Impl::LayerOf(const btCollisionObject& o) const {
    const auto index = static_cast<std::size_t>(o.getUserIndex());
    if (o.getUserIndex2() == kStaticKind) {
        const Collider* c = statics[index] != nullptr ? statics[index]->collider.Get() : nullptr;
        // A collider that is gone gives -1, which Ignores takes as a reason to ignore the pair.
        return c != nullptr ? c->gameObject().layer() : -1;
    }
    const Rigidbody* rb = bodies[index] != nullptr ? bodies[index]->rigidbody.Get() : nullptr;
    return rb != nullptr ? rb->gameObject().layer() : -1;
}

bool BulletScene::Impl::Ignores(const btCollisionObject& a, const btCollisionObject& b) const {
    // A body with detectCollisions off, or whose Rigidbody is gone, meets nothing, whatever the
    // layers say.
    for (const btCollisionObject* o : {&a, &b}) {
        if (o->getUserIndex2() != kBodyKind)
            continue;
        const Body* body = bodies[static_cast<std::size_t>(o->getUserIndex())].get();
        const Rigidbody* rb = body != nullptr ? body->rigidbody.Get() : nullptr;
        if (rb == nullptr || !rb->detectCollisions())
            return true;
    }
    const int layerA = LayerOf(a);
    const int layerB = LayerOf(b);
    return layerA < 0 || layerB < 0 || settings.GetIgnoreLayerCollision(layerA, layerB);
}

// ---------------------------------------------------------------- bodies

void BulletScene::Impl::TakeOut(Body& b) {
    if (b.inWorld) {
        world->removeRigidBody(b.body.get());
        b.inWorld = false;
    }
}

// The body's shape from its colliders now, its mass properties and its
// place; it (re)enters the dynamics world.
void BulletScene::Impl::Build(Body& b, int index) {
    Rigidbody& rb = *b.rigidbody.Get();
    // The body is out of the world while its shape, mass and flags change, because Bullet picks
    // its collision group from them when it is added.
    TakeOut(b);
    for (const int id : b.entries) {
        // Ownership is given up only where this body still holds it, as another body's build may
        // have claimed the collider since.
        if (OwnerOf(id) == index)
            OwnerOf(id) = -1;
    }
    b.children.clear();
    b.colliders.clear();
    b.entries.clear();
    b.childPoses.clear();

    rb.EnsureMassProperties();
    Transform& t = rb.transform();
    // Bullet turns a body about its origin, so the frame sits at the centre of mass and not at the
    // object's position. WriteBack takes the shift out again.
    const btTransform frame(Bt(t.rotation()), Bt(t.TransformPoint(rb.centerOfMass_)));
    const btTransform toFrame = frame.inverse();
    auto compound = std::make_unique<btCompoundShape>(false);
    shapes::ColliderShape scratch;
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(false)) {
        // Colliders that belong to another body further down are left to that body's own build.
        if (c->physicsEntry_ < 0 || c->isTrigger() || c->attachedRigidbody() != &rb)
            continue;
        c->BuildShape(scratch);
        BulletShape shape = MakeShape(scratch, toFrame, true);
        if (shape.shape == nullptr)
            continue;
        // The collider may have been a static object until now; left in the world, that object
        // would collide with the body it is part of.
        RemoveStatic(c->physicsEntry_);
        OwnerOf(c->physicsEntry_) = index;
        compound->addChildShape(shape.local, shape.shape.get());
        b.children.push_back(std::move(shape));
        b.colliders.emplace_back(c);
        b.entries.push_back(c->physicsEntry_);
        b.childPoses.push_back(RelativePose(t, c->transform()));
    }
    btCollisionShape* shape = compound.get();
    // A body without shapes still has to fall and turn, but addRigidBody passes over a body that
    // has no shape at all. It gets an empty one, and contact response is switched off below.
    if (b.children.empty()) {
        b.none = std::make_unique<btEmptyShape>();
        shape = b.none.get();
    }
    const bool kinematic = rb.isKinematic();
    const btScalar mass = kinematic ? 0.0f : rb.mass();
    const btVector3 inertia = kinematic ? btVector3(0, 0, 0) : Bt(rb.inertia_);
    if (b.body == nullptr) {
        b.body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    } else {
        b.body->setCollisionShape(shape);
        b.body->setMassProps(mass, inertia);
    }
    b.compound = std::move(compound);
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.children.empty())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    body.setWorldTransform(frame);
    body.setInterpolationWorldTransform(frame);
    // Sleep is decided here, by the body's own threshold (see the step).
    body.setSleepingThresholds(0.0f, 0.0f);
    // One friction and one bounciness serve the whole body: those of its first collider, or the
    // defaults when it has none.
    const PhysicMaterial material =
        b.colliders.empty() ? PhysicMaterial{} : b.colliders.front()->material();
    body.setFriction(material.friction);
    body.setRestitution(material.bounciness);
    body.setUserIndex(index);
    body.setUserIndex2(kBodyKind);
    world->addRigidBody(&body);
    // Done after addRigidBody, which puts a body of mass 0 to sleep. Bullet does not follow the
    // movement of a sleeping kinematic body, so this one is kept awake.
    if (kinematic)
        body.setActivationState(DISABLE_DEACTIVATION);
    else if (rb.IsSleeping())
        body.setActivationState(ISLAND_SLEEPING);
    else
        body.activate(true);
    b.inWorld = true;
    b.kinematic = kinematic;
    b.needsBuild = false;
    b.held = false;
    b.massVersion = rb.massVersion_;
    b.lastPosition = t.position();
    b.lastRotation = t.rotation();
}

void BulletScene::Impl::Prepare(Body& b, int index, float dt) {
    Rigidbody& rb = *b.rigidbody.Get();
    Transform& t = rb.transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const bool placeOk = Finite(position) && Finite(rotation);
    const bool motionOk = Finite(rb.velocity_) && Finite(rb.angularVelocity_) &&
                          Finite(rb.pendingAcceleration_) && Finite(rb.pendingAngularAcceleration_);
    if (!placeOk || !motionOk) {
        if (!rb.reportedBadValue_) {
            rb.reportedBadValue_ = true;
            Log::Error("Rigid body of '" + rb.name() + "': its " +
                       (placeOk ? "velocity or force" : "position") +
                       " is not a finite number; the body is stopped. Check the value given "
                       "to it (a zero-length direction, a division by zero)");
        }
        rb.Sleep();
        // With a bad place the body leaves the world until the place is finite again, when held
        // leads to a new build. A bad velocity or force only puts it to sleep, and Bullet is given
        // zero velocities below.
        if (!placeOk) {
            TakeOut(b);
            b.held = true;
            return;
        }
    }
    if (b.held || b.needsBuild || rb.massVersion_ != b.massVersion ||
        rb.isKinematic() != b.kinematic) {
        Build(b, index);
    }
    btRigidBody& body = *b.body;
    if (position != b.lastPosition || rotation != b.lastRotation) {
        // Moved by its owner (a kinematic body) or put somewhere (a dynamic one).
        const btTransform frame(Bt(rotation), Bt(t.TransformPoint(rb.centerOfMass_)));
        body.setWorldTransform(frame);
        // A kinematic body keeps its old interpolation transform: Bullet takes the velocity of the
        // move from the way between the two and pushes others with it. A dynamic body is simply
        // put in the new place, without such a velocity, and woken.
        if (!b.kinematic) {
            body.setInterpolationWorldTransform(frame);
            rb.WakeUp();
        }
        b.lastPosition = position;
        b.lastRotation = rotation;
    }
    // Forces do not act on a kinematic body. What was asked for is dropped, so that it does not
    // pile up and act at once when the body becomes dynamic.
    if (b.kinematic) {
        rb.pendingAcceleration_ = kVector3Zero;
        rb.pendingAngularAcceleration_ = kVector3Zero;
        return;
    }
    FindLowestStatic();
    // With the lowest static at y = -2 and a depth of 100, a body whose centre of mass is below
    // -102 is put to sleep. Without a static collider there is no such limit.
    if (haveStatic && !rb.IsSleeping() &&
        body.getWorldTransform().getOrigin().y() < lowestStatic - settings.fallDepth()) {
        if (!rb.reportedFall_) {
            rb.reportedFall_ = true;
            Log::Warning("Rigid body of '" + rb.name() + "' fell " +
                         std::to_string(settings.fallDepth()) +
                         " units below the lowest static collider and was put to sleep");
        }
        rb.Sleep();
    }
    const Vector3 gravity = rb.useGravity() ? settings.gravity() : kVector3Zero;
    Vector3 velocity = rb.velocity_ + rb.pendingAcceleration_ * dt;
    Vector3 spin = rb.angularVelocity_ + rb.pendingAngularAcceleration_ * dt;
    const float maxSpin = std::max(0.0f, rb.maxAngularVelocity());
    const float spinSpeed = glm::length(spin);
    // Keeps the axis and shortens the spin: 14 against a maximum of 7 is halved. spinSpeed is
    // above 0 here, so the division is defined.
    if (spinSpeed > maxSpin)
        spin *= maxSpin / spinSpeed;
    rb.pendingAcceleration_ = kVector3Zero;
    rb.pendingAngularAcceleration_ = kVector3Zero;
    if (rb.IsSleeping()) {
        if (body.getActivationState() != ISLAND_SLEEPING)
            body.setActivationState(ISLAND_SLEEPING);
        velocity = kVector3Zero;
        spin = kVector3Zero;
    } else if (body.getActivationState() == ISLAND_SLEEPING) {
        body.activate(true);
    }
    body.setLinearVelocity(Bt(velocity));
    body.setAngularVelocity(Bt(spin));
    // Has to follow Build: Bullet turns the acceleration into a force with the body's mass, and
    // adding a body to the world sets its gravity to the world's, which is zero.
    body.setGravity(Bt(gravity));
    body.setDamping(DampingFor(rb.drag(), dt), DampingFor(rb.angularDrag(), dt));
    b.stepVelocity = rb.IsSleeping() ? kVector3Zero : velocity + gravity * dt;
}

void BulletScene::Impl::WriteBack(Body& b) {
    Rigidbody& rb = *b.rigidbody.Get();
    const btRigidBody& body = *b.body;
    if (body.getActivationState() == ISLAND_SLEEPING) {
        if (!rb.IsSleeping())
            rb.Sleep();
        return;
    }
    rb.sleeping_ = false;
    const btTransform& frame = body.getWorldTransform();
    Transform& t = rb.transform();
    // The rotation goes first, because the world place of the centre of mass depends on it. The
    // object is then shifted by the gap between that point and the origin of Bullet's frame.
    t.SetRotation(Glm(frame.getRotation()));
    const glm::vec3 center = t.TransformPoint(rb.centerOfMass_);
    t.SetPosition(t.position() + (Glm(frame.getOrigin()) - center));
    // Read back from the Transform and not taken from Bullet, since the two can differ by
    // rounding, and Prepare would take that for a move and wake the body.
    b.lastPosition = t.position();
    b.lastRotation = t.rotation();
    rb.velocity_ = Glm(body.getLinearVelocity());
    rb.angularVelocity_ = Glm(body.getAngularVelocity());
    // Energy without the mass, so heavy and light bodies share one scale: a speed of 0.1 with no
    // spin gives 0.005.
    const float energy = 0.5f * (glm::dot(rb.velocity_, rb.velocity_) +
                                 glm::dot(rb.angularVelocity_, rb.angularVelocity_));
    rb.quietSteps_ = energy < rb.sleepThreshold() ? rb.quietSteps_ + 1 : 0;
}

// A body sleeps when it and every body it touches have been quiet long enough.
void BulletScene::Impl::SleepQuietIslands() {
    // Keyed by Bullet's island tag, which bodies joined through contacts share. A stack with 12,
    // 15 and 4 quiet steps comes out false, so all three stay awake.
    std::map<int, bool> quiet;
    for (const auto& b : bodies) {
        if (b == nullptr || !b->inWorld || b->kinematic || !b->body->isActive())
            continue;
        const Rigidbody* rb = b->rigidbody.Get();
        const bool still = rb != nullptr && rb->quietSteps_ >= kStepsBeforeSleep;
        auto [at, added] = quiet.emplace(b->body->getIslandTag(), still);
        if (!added)
            at->second = at->second && still;
    }
    // A second pass is needed because a body late in the list can still keep its whole island
    // awake.
    for (const auto& b : bodies) {
        if (b == nullptr || !b->inWorld || b->kinematic || !b->body->isActive())
            continue;
        Rigidbody* rb = b->rigidbody.Get();
        if (rb == nullptr || !quiet[b->body->getIslandTag()])
            continue;
        rb->Sleep();
        b->body->setActivationState(ISLAND_SLEEPING);
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

// ---------------------------------------------------------------- contacts

Collider* BulletScene::Impl::ColliderOf(const btCollisionObject& o, int childIndex) const {
    const auto index = static_cast<std::size_t>(o.getUserIndex());
    if (o.getUserIndex2() == kStaticKind)
        return statics[index] != nullptr ? statics[index]->collider.Get() : nullptr;
    const Body* b = bodies[index].get();
    if (b == nullptr || b->colliders.empty())
        return nullptr;
    // For a compound, Bullet's index is the child's number; it can be -1 where there is no child.
    // Clamping keeps the lookup inside colliders.
    const auto child = static_cast<std::size_t>(std::max(0, childIndex));
    return b->colliders[std::min(child, b->colliders.size() - 1)].Get();
}

std::vector<ContactStart> BulletScene::Impl::FindContacts() {
    struct Found {
        ContactStart start;
        SceneOrderKey firstKey;
        SceneOrderKey secondKey;
    };
    std::vector<Found> found;
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    const int count = dispatcher->getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject& a = *manifold->getBody0();
        const btCollisionObject& b = *manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points whose surfaces are still apart: a gap of 0.01 is passed
            // over here, while 0.004 or an overlap, which is negative, counts as meeting.
            if (point.getDistance() > kMeetDistance)
                continue;
            Collider* ca = ColliderOf(a, point.m_index0);
            Collider* cb = ColliderOf(b, point.m_index1);
            if (ca == nullptr || cb == nullptr)
                continue;
            const std::uint64_t ka = ca->Key().Packed();
            const std::uint64_t kb = cb->Key().Packed();
            // The smaller key goes first, so 7 with 3 and 3 with 7 are the same pair, whichever
            // way round Bullet holds them.
            const auto key = std::make_pair(std::min(ka, kb), std::max(ka, kb));
            // The insert fails for a further point of a pair already seen in this step, and
            // contacts knows the pairs of the last one. The insert has to come first, so that a
            // lasting pair is carried over into now.
            if (!now.insert(key).second || contacts.contains(key))
                continue;
            ContactStart s;
            const Body* bodyA = a.getUserIndex2() == kBodyKind
                                    ? bodies[static_cast<std::size_t>(a.getUserIndex())].get()
                                    : nullptr;
            const Body* bodyB = b.getUserIndex2() == kBodyKind
                                    ? bodies[static_cast<std::size_t>(b.getUserIndex())].get()
                                    : nullptr;
            SceneOrderKey keyA = OrderKeyOf(*ca);
            SceneOrderKey keyB = OrderKeyOf(*cb);
            // The body first against a static collider, else scene order.
            const bool aFirst = bodyB == nullptr || (bodyA != nullptr && keyA <= keyB);
            // Bullet's normal points from b toward a. It is negated below when b comes first, so
            // s.normal points from second toward first in both cases.
            const btVector3 towardA = point.m_normalWorldOnB;
            s.first = aFirst ? ca : cb;
            s.second = aFirst ? cb : ca;
            const Body* firstBody = aFirst ? bodyA : bodyB;
            const Body* secondBody = aFirst ? bodyB : bodyA;
            s.firstBody = firstBody != nullptr ? firstBody->rigidbody : Ref<Rigidbody>();
            s.secondBody = secondBody != nullptr ? secondBody->rigidbody : Ref<Rigidbody>();
            s.firstVelocity = firstBody != nullptr ? firstBody->stepVelocity : kVector3Zero;
            s.secondVelocity = secondBody != nullptr ? secondBody->stepVelocity : kVector3Zero;
            s.point = Glm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            s.normal = Glm(aFirst ? towardA : -towardA);
            found.push_back({s, aFirst ? std::move(keyA) : std::move(keyB),
                             aFirst ? std::move(keyB) : std::move(keyA)});
        }
    }
    // Replaced as a whole, so a pair that has parted is forgotten and counts as new when it meets
    // again.
    contacts = std::move(now);
    // The order of the manifolds comes from Bullet's own bookkeeping; sorting by the scene keys
    // gives the caller an order that does not depend on it.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.firstKey != y.firstKey ? x.firstKey < y.firstKey : x.secondKey < y.secondKey;
    });
    std::vector<ContactStart> out;
    out.reserve(found.size());
    for (Found& f : found)
        out.push_back(std::move(f.start));
    return out;
}

// ---------------------------------------------------------------- BulletScene

BulletScene::BulletScene(const PhysicsWorld& settings) : impl_(std::make_unique<Impl>(settings)) {}

// Defined where Impl is a complete type, which unique_ptr needs in order to delete it.
BulletScene::~BulletScene() = default;

void BulletScene::ColliderDirty(int id, const Ref<Collider>& collider, bool shapeChanged) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= impl_->dirtyAt.size())
        impl_->dirtyAt.resize(index + 1, -1);
    // Reports for one collider are merged between steps: a move followed by a shape change leaves
    // a single entry with shape set. A different collider under the same id gets an entry of its
    // own.
    const int at = impl_->dirtyAt[index];
    if (at >= 0 && impl_->dirty[static_cast<std::size_t>(at)].collider == collider) {
        impl_->dirty[static_cast<std::size_t>(at)].shape |= shapeChanged;
        return;
    }
    impl_->dirtyAt[index] = static_cast<int>(impl_->dirty.size());
    impl_->dirty.push_back({id, collider, shapeChanged});
}

void BulletScene::ColliderGone(int id) {
    const auto index = static_cast<std::size_t>(id);
    if (index < impl_->dirtyAt.size())
        impl_->dirtyAt[index] = -1;
    impl_->RemoveStatic(id);
    int& owner = impl_->OwnerOf(id);
    // The body's compound goes on holding the shape until its next Prepare builds it again.
    if (owner >= 0)
        impl_->bodies[static_cast<std::size_t>(owner)]->needsBuild = true;
    owner = -1;
}

void BulletScene::AddBody(Rigidbody& body) {
    if (body.physicsBody_ >= 0)
        return;
    int index;
    if (!impl_->freeBodies.empty()) {
        index = impl_->freeBodies.back();
        impl_->freeBodies.pop_back();
    } else {
        index = static_cast<int>(impl_->bodies.size());
        impl_->bodies.emplace_back();
    }
    // The new record has needsBuild set, so the Bullet body itself is made in Prepare during the
    // next step, once the colliders have been synced.
    auto record = std::make_unique<Body>();
    record->rigidbody = &body;
    impl_->bodies[static_cast<std::size_t>(index)] = std::move(record);
    body.physicsBody_ = index;
}

void BulletScene::RemoveBody(Rigidbody& body) {
    const int index = body.physicsBody_;
    if (index < 0)
        return;
    body.physicsBody_ = -1;
    std::unique_ptr<Body>& record = impl_->bodies[static_cast<std::size_t>(index)];
    impl_->TakeOut(*record);
    // Its colliders are looked at again: without the body they may be static.
    for (std::size_t i = 0; i < record->entries.size(); ++i) {
        // Cleared before the slot is emptied, because SyncColliders would otherwise follow the old
        // index to a null record.
        if (impl_->OwnerOf(record->entries[i]) == index)
            impl_->OwnerOf(record->entries[i]) = -1;
        ColliderDirty(record->entries[i], record->colliders[i], true);
    }
    record.reset();
    impl_->freeBodies.push_back(index);
}

std::vector<ContactStart> BulletScene::Step(float dt) {
    Impl& s = *impl_;
    const bool anyBody =
        std::any_of(s.bodies.begin(), s.bodies.end(), [](const auto& b) { return b != nullptr; });
    // Without bodies no contact can begin. Reported colliders stay queued for a later step, and
    // contacts is emptied so that a later touch counts as new.
    if (!anyBody) {
        s.contacts.clear();
        return {};
    }
    // Runs before Prepare, so that the rebuilds and wakes it asks for take effect in this same
    // step.
    s.SyncColliders();
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        if (s.bodies[i] != nullptr && s.bodies[i]->rigidbody.Get() != nullptr)
            s.Prepare(*s.bodies[i], static_cast<int>(i), dt);
    }
    // With 0 substeps Bullet advances by exactly dt in one step and saves no remainder for the
    // next call.
    s.world->stepSimulation(dt, 0, dt);
    for (const auto& b : s.bodies) {
        if (b != nullptr && b->inWorld && !b->kinematic && b->rigidbody.Get() != nullptr)
            s.WriteBack(*b);
    }
    s.SleepQuietIslands();
    return s.FindContacts();
}

}  // namespace engine
