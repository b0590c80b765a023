#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

namespace {

using shapes::ToVec;
using shapes::ToVector3;
using shapes::Vec;

PhysicsWorld& System() {
    return World::Current().GetSystem<PhysicsWorld>();
}

struct Filter {
    LayerMask mask;
    bool triggers = true;
};

Filter MakeFilter(int layerMask, QueryTriggerInteraction qti) {
    Filter f;
    f.mask = layerMask;
    switch (qti) {
        case QueryTriggerInteraction::Ignore:
            f.triggers = false;
            break;
        case QueryTriggerInteraction::Collide:
            f.triggers = true;
            break;
        case QueryTriggerInteraction::UseGlobal:
            f.triggers = System().queriesHitTriggers();
            break;
    }
    return f;
}

// Which component types are colliders, learnt once per type: a dynamic_cast
// on every component of every object in every query would cost more than the
// rest of the query. A slot holds the last type met that hashes to it.
Collider* AsCollider(Component* component) {
    struct Known {
        const std::type_info* type = nullptr;
        bool collider = false;
    };
    static std::array<Known, 64> known;
    const std::type_info& type = typeid(*component);
    Known& slot = known[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % known.size()];
    if (slot.type != &type) {
        slot.type = &type;
        slot.collider = dynamic_cast<Collider*>(component) != nullptr;
    }
    return slot.collider ? static_cast<Collider*>(component) : nullptr;
}

// Where an object stands, worked out from its parent on the way down the
// scene tree, so that a query walks each chain of parents once rather than
// once per collider. It matches the transform's own values up to rounding:
// good for turning down colliders clearly out of reach, never for the exact
// tests, which read the transforms.
struct Placement {
    Vector3 origin{0.0f};      // the object's world position
    Vector3 lossyScale{1.0f};  // as Transform::lossyScale
    float stretch = 1.0f;      // at least the world length of a local unit vector
    // The largest coordinate met on the way down: rounding is relative to
    // it, also where a far parent and a far-back offset cancel out.
    float magnitude = 0.0f;
};

// The world matrix of an object with children, for placing them.
struct Frame {
    glm::mat3 linear{1.0f};
    glm::vec3 origin{0.0f};
    glm::vec3 lossyScale{1.0f};
    float stretch = 1.0f;  // at least the operator norm of `linear`
    float magnitude = 0.0f;
};

float MaxAbs(const glm::vec3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// Visits the object and the active objects below it in scene order (as
// World::AllSceneObjects), with the colliders that take part and their
// placement; false once `visit` has asked to stop.
template <class F>
bool VisitTree(Object& o, const Frame& parent, const Filter& filter, F& visit) {
    if (!o.activeSelf())
        return true;
    const Transform& transform = o.transform();
    const std::vector<Transform*>& children = transform.children();
    const bool inMask = filter.mask.Contains(o.layer());
    if (!inMask && children.empty())
        return true;
    const glm::vec3& scale = transform.localScale();
    Placement placement;
    const glm::vec3 offset = parent.linear * transform.localPosition();
    placement.origin = parent.origin + offset;
    placement.lossyScale = parent.lossyScale * scale;
    placement.stretch = parent.stretch * MaxAbs(scale);
    placement.magnitude = std::max({parent.magnitude, MaxAbs(offset), MaxAbs(placement.origin)});
    if (inMask) {
        for (const auto& component : o.components()) {
            if (component.get() == &transform)
                continue;
            Collider* collider = AsCollider(component.get());
            if (collider == nullptr || !collider->enabled())
                continue;
            if (collider->isTrigger() && !filter.triggers)
                continue;
            if (!visit(*collider, placement))
                return false;
        }
    }
    if (children.empty())
        return true;
    const glm::mat3 turn = glm::mat3_cast(transform.localRotation());
    Frame frame;
    frame.linear =
        parent.linear * glm::mat3(turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z);
    frame.origin = placement.origin;
    frame.lossyScale = placement.lossyScale;
    frame.stretch = placement.stretch;
    frame.magnitude = placement.magnitude;
    for (Transform* child : children) {
        if (!VisitTree(child->gameObject(), frame, filter, visit))
            return false;
    }
    return true;
}

// Visits the colliders that take part, in the documented order; stops when
// `visit(collider, placement)` returns false.
template <class F>
void ForEachCollider(const Filter& filter, F&& visit) {
    const Frame world;
    for (Object* root : World::Current().Roots()) {
        if (!root->IsTemplate() && !VisitTree(*root, world, filter, visit))
            return;
    }
}

// The box min..max as the quick rejection reads it: touching counts, and
// float rounding between a placement and the transform's own values stays
// far below a ten-thousandth of the magnitudes involved.
struct Near {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    float magnitude = 0.0f;

    Near(const Vec& lo, const Vec& hi) {
        const double t = shapes::kTouchTolerance;
        min = ToVector3(lo - Vec(t));
        max = ToVector3(hi + Vec(t));
        magnitude = std::max(MaxAbs(min), MaxAbs(max));
    }

    // False only when a sphere around the collider's shape, widened by the
    // slack, is out of touch; true also when the collider cannot say.
    bool MayMeet(const Collider& collider, const Placement& placement) const {
        if (collider.reachRadius() < 0.0f)
            return true;
        // The shape's size follows the lossy scale; its centre moves with
        // the whole matrix, which stretches no vector more than `stretch`.
        const float radius = MaxAbs(placement.lossyScale) * collider.reachRadius() +
                             placement.stretch * collider.reachOffset();
        const glm::vec3& c = placement.origin;
        const float r =
            radius + 1e-4f * (1.0f + std::max({magnitude, placement.magnitude, radius}));
        return c.x - r <= max.x && c.x + r >= min.x && c.y - r <= max.y && c.y + r >= min.y &&
               c.z - r <= max.z && c.z + r >= min.z;
    }
};

// Every collider meeting `query`, in order, until `take` returns false.
template <class F>
void OverlapQuery(const shapes::Convex& query, const Filter& filter, F&& take) {
    Vec min(0.0);
    Vec max(0.0);
    query.Aabb(min, max);
    const Near near(min, max);
    shapes::ColliderShape shape;
    ForEachCollider(filter, [&](Collider& collider, const Placement& placement) {
        // Most colliders are far away: a sphere from the placement turns them
        // down without building their shape from the transforms.
        if (!near.MayMeet(collider, placement))
            return true;
        collider.BuildShape(shape);
        if (shape.empty || !shapes::AabbOverlap(min, max, shape.min, shape.max))
            return true;
        if (!shapes::OverlapAgainst(shape, query))
            return true;
        return take(collider);
    });
}

std::vector<Collider*> OverlapAll(const shapes::Convex& query, const Filter& filter) {
    std::vector<Collider*> out;
    OverlapQuery(query, filter, [&](Collider& c) {
        out.push_back(&c);
        return true;
    });
    return out;
}

int OverlapInto(const shapes::Convex& query, const Filter& filter, std::span<Collider*> results) {
    std::size_t count = 0;
    if (results.empty())
        return 0;
    OverlapQuery(query, filter, [&](Collider& c) {
        results[count++] = &c;
        return count < results.size();
    });
    return static_cast<int>(count);
}

bool OverlapAny(const shapes::Convex& query, const Filter& filter) {
    bool found = false;
    OverlapQuery(query, filter, [&](Collider&) {
        found = true;
        return false;
    });
    return found;
}

RaycastHit MakeHit(Collider& collider, const shapes::CastHit& found, int triangle) {
    RaycastHit hit;
    hit.point = ToVector3(found.point);
    hit.normal = ToVector3(found.normal);
    hit.distance = static_cast<float>(found.distance);
    hit.collider = &collider;
    Rigidbody* body = collider.attachedRigidbody();
    hit.rigidbody = body;
    hit.transform = body != nullptr ? &body->transform() : &collider.transform();
    hit.triangleIndex = triangle;
    return hit;
}

// The bounds a cast can reach, for a quick rejection; none when endless.
struct Reach {
    bool bounded = false;
    Vec min{0.0};
    Vec max{0.0};
};

Reach SweptBounds(const shapes::Convex& start, const Vec& direction, double maxDistance) {
    Reach r;
    if (!std::isfinite(maxDistance))
        return r;
    start.Aabb(r.min, r.max);
    const Vec travel = direction * maxDistance;
    r.min = glm::min(r.min, r.min + travel);
    r.max = glm::max(r.max, r.max + travel);
    r.bounded = true;
    return r;
}

// Every collider met by the ray or sweep, ordered by distance (ties in scene
// order). A null `moving` shape casts a ray from `origin`.
std::vector<RaycastHit> CastAll(const shapes::Convex* moving, const Vector3& origin,
                                const Vector3& direction, float maxDistance, const Filter& filter) {
    std::vector<RaycastHit> hits;
    const Vector3 unit = Normalize(direction);
    if (SqrMagnitude(unit) == 0.0f || !(maxDistance >= 0.0f))
        return hits;
    const Vec dir = ToVec(unit);
    const Vec from = ToVec(origin);
    const auto limit = static_cast<double>(maxDistance);
    const Reach reach =
        SweptBounds(moving != nullptr ? *moving : shapes::MakePoint(from), dir, limit);
    const Near near(reach.min, reach.max);
    shapes::ColliderShape shape;
    ForEachCollider(filter, [&](Collider& collider, const Placement& placement) {
        if (reach.bounded && !near.MayMeet(collider, placement))
            return true;
        collider.BuildShape(shape);
        if (shape.empty)
            return true;
        if (reach.bounded && !shapes::AabbOverlap(reach.min, reach.max, shape.min, shape.max)) {
            return true;
        }
        shapes::CastHit found;
        int triangle = -1;
        if (moving == nullptr) {
            if (shapes::RayAgainst(shape, from, dir, limit, found, triangle)) {
                hits.push_back(MakeHit(collider, found, triangle));
            }
            return true;
        }
        switch (shapes::SweepAgainst(*moving, dir, limit, shape, found, triangle)) {
            case shapes::SweepResult::Miss:
                break;
            case shapes::SweepResult::StartsInside:
                found.distance = 0.0;
                found.point = from;
                found.normal = -dir;
                hits.push_back(MakeHit(collider, found, triangle));
                break;
            case shapes::SweepResult::Hit:
                hits.push_back(MakeHit(collider, found, triangle));
                break;
        }
        return true;
    });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

bool CastFirst(const shapes::Convex* moving, const Vector3& origin, const Vector3& direction,
               float maxDistance, const Filter& filter, RaycastHit& hitInfo) {
    std::vector<RaycastHit> hits = CastAll(moving, origin, direction, maxDistance, filter);
    if (hits.empty())
        return false;
    hitInfo = hits.front();
    return true;
}

int CastInto(const shapes::Convex* moving, const Vector3& origin, const Vector3& direction,
             float maxDistance, const Filter& filter, std::span<RaycastHit> results) {
    const std::vector<RaycastHit> hits = CastAll(moving, origin, direction, maxDistance, filter);
    const std::size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

shapes::Convex QueryBox(const Vector3& center, const Vector3& halfExtents,
                        const Quaternion& orientation) {
    const Quaternion q = Normalize(orientation);
    return shapes::MakeBox(
        ToVec(center),
        {ToVec(q * kVector3Right), ToVec(q * kVector3Up), ToVec(q * kVector3Forward)},
        ToVec(halfExtents));
}

shapes::Convex QueryCapsule(const Vector3& start, const Vector3& end, float radius) {
    return shapes::MakeSegment(ToVec(start), ToVec(end), static_cast<double>(radius));
}

shapes::Convex QuerySphere(const Vector3& position, float radius) {
    return shapes::MakePoint(ToVec(position), static_cast<double>(radius));
}

}  // namespace

// ---------------------------------------------------------------- settings

bool Physics::queriesHitTriggers() {
    return System().queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool on) {
    System().SetQueriesHitTriggers(on);
}
Vector3 Physics::gravity() {
    return System().gravity();
}
void Physics::SetGravity(const Vector3& gravity) {
    System().SetGravity(gravity);
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    System().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return System().GetIgnoreLayerCollision(layer1, layer2);
}

// ---------------------------------------------------------------- rays

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return CastFirst(nullptr, origin, direction, maxDistance, MakeFilter(layerMask, qti), hitInfo);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction qti) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, qti);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    return Raycast(ray.Origin(), ray.Direction(), hitInfo, maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
    return RaycastAll(ray.Origin(), ray.Direction(), maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
    return CastAll(nullptr, origin, direction, maxDistance, MakeFilter(layerMask, qti));
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction qti) {
    return RaycastNonAlloc(ray.Origin(), ray.Direction(), results, maxDistance, layerMask, qti);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                             std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction qti) {
    return CastInto(nullptr, origin, direction, maxDistance, MakeFilter(layerMask, qti), results);
}

// ---------------------------------------------------------------- boxes

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction qti) {
    return OverlapAll(QueryBox(center, halfExtents, orientation), MakeFilter(layerMask, qti));
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation,
                                int layerMask, QueryTriggerInteraction qti) {
    return OverlapInto(QueryBox(center, halfExtents, orientation), MakeFilter(layerMask, qti),
                       results);
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents,
                       const Quaternion& orientation, int layerMask, QueryTriggerInteraction qti) {
    return OverlapAny(QueryBox(center, halfExtents, orientation), MakeFilter(layerMask, qti));
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hitInfo, const Quaternion& orientation, float maxDistance,
                      int layerMask, QueryTriggerInteraction qti) {
    const shapes::Convex box = QueryBox(center, halfExtents, orientation);
    return CastFirst(&box, center, direction, maxDistance, MakeFilter(layerMask, qti), hitInfo);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
    const shapes::Convex box = QueryBox(center, halfExtents, orientation);
    return CastAll(&box, center, direction, maxDistance, MakeFilter(layerMask, qti));
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                             const Vector3& direction, std::span<RaycastHit> results,
                             const Quaternion& orientation, float maxDistance, int layerMask,
                             QueryTriggerInteraction qti) {
    const shapes::Convex box = QueryBox(center, halfExtents, orientation);
    return CastInto(&box, center, direction, maxDistance, MakeFilter(layerMask, qti), results);
}

// ---------------------------------------------------------------- spheres, capsules

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction qti) {
    return OverlapAll(QuerySphere(position, radius), MakeFilter(layerMask, qti));
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius,
                                   std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction qti) {
    return OverlapInto(QuerySphere(position, radius), MakeFilter(layerMask, qti), results);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction qti) {
    return OverlapAny(QuerySphere(position, radius), MakeFilter(layerMask, qti));
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& start, const Vector3& end,
                                               float radius, int layerMask,
                                               QueryTriggerInteraction qti) {
    return OverlapAll(QueryCapsule(start, end, radius), MakeFilter(layerMask, qti));
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& start, const Vector3& end, float radius,
                                    std::span<Collider*> results, int layerMask,
                                    QueryTriggerInteraction qti) {
    return OverlapInto(QueryCapsule(start, end, radius), MakeFilter(layerMask, qti), results);
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction qti) {
    return OverlapAny(QueryCapsule(start, end, radius), MakeFilter(layerMask, qti));
}

}  // namespace engine
