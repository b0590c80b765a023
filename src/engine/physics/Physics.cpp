/*
 * Answers ray, overlap and box-cast queries against the colliders of the current world and passes
 * settings on to its PhysicsWorld. Each public query builds a Convex and a Filter, then goes
 * through OverlapQuery or CastAll. Both ask PhysicsWorld for candidates by bounds, drop those the
 * filter excludes, rebuild each remaining collider's shape and run the exact test. Results are put
 * into scene order, casts by distance first, so that the list, array and yes-or-no forms of a
 * query agree.
 */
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
#include "engine/physics/SceneOrder.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

namespace {

using shapes::ToVec;
using shapes::ToVector3;
using shapes::Vec;

// Looked up on each call, so queries and settings follow whichever world is current at that
// moment.
PhysicsWorld& System() {
    return World::Current().GetSystem<PhysicsWorld>();
}

struct Filter {
    LayerMask mask;
    bool triggers = true;
};

// UseGlobal is resolved here, once per query, so all candidates of one query are judged by the
// same trigger setting.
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

// The layer is read from the game object at query time, so a changed layer counts from the next
// query on.
bool TakesPart(const Collider& collider, const Filter& filter) {
    return filter.mask.Contains(collider.gameObject().layer()) &&
           (filter.triggers || !collider.isTrigger());
}

// Every collider meeting `query`, in order, until `take` returns false.
template <class F>
void OverlapQuery(const shapes::Convex& query, const Filter& filter, F&& take) {
    // The bounds come from the query shape with its margin and serve twice: to fetch candidates
    // and to reject colliders cheaply before the exact test.
    Vec min(0.0);
    Vec max(0.0);
    query.Aabb(min, max);
    std::vector<Collider*> met;
    System().Candidates(min, max, met);
    // One shape is reused for all candidates; BuildShape refills it each time, so nothing from it
    // may be kept past the next call.
    shapes::ColliderShape shape;
    std::erase_if(met, [&](const Collider* collider) {
        if (!TakesPart(*collider, filter))
            return true;
        collider->BuildShape(shape);
        // The order matters: an empty shape may have no computed bounds, so it is dropped before
        // they are read, and the exact test runs last because it costs most.
        return shape.empty || !shapes::AabbOverlap(min, max, shape.min, shape.max) ||
               !shapes::OverlapAgainst(shape, query);
    });
    // Sorting comes before the first call of take, so a caller that stops early still gets the
    // first colliders in scene order. Stopping early therefore saves no shape tests.
    SortInSceneOrder(met, [](Collider* c) { return c; });
    for (Collider* c : met) {
        if (!take(*c))
            return;
    }
}

std::vector<Collider*> OverlapAll(const shapes::Convex& query, const Filter& filter) {
    std::vector<Collider*> out;
    OverlapQuery(query, filter, [&](Collider& c) {
        out.push_back(&c);
        return true;
    });
    return out;
}

// Fills the caller's array and stops when it is full: with 3 slots and 5 colliders met, it returns
// 3 and the first three in scene order. Slots beyond the returned count keep their old content.
int OverlapInto(const shapes::Convex& query, const Filter& filter, std::span<Collider*> results) {
    std::size_t count = 0;
    // The callback writes before it compares the count with the size, so an array without slots
    // must be turned away here.
    if (results.empty())
        return 0;
    OverlapQuery(query, filter, [&](Collider& c) {
        results[count++] = &c;
        return count < results.size();
    });
    return static_cast<int>(count);
}

// Returning false at the first collider ends the walk, since one is enough for the answer.
bool OverlapAny(const shapes::Convex& query, const Filter& filter) {
    bool found = false;
    OverlapQuery(query, filter, [&](Collider&) {
        found = true;
        return false;
    });
    return found;
}

// Narrows the double-precision result to floats. For a collider attached to a body, the transform
// reported is the body's, not that of the collider's own object.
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

// Every collider met by the ray or sweep, ordered by distance (ties in scene
// order). A null `moving` shape casts a ray from `origin`.
std::vector<RaycastHit> CastAll(const shapes::Convex* moving, const Vector3& origin,
                                const Vector3& direction, float maxDistance, const Filter& filter) {
    // Rays and sweeps share this path up to the exact test. A sweep uses the position held in its
    // shape; origin then only helps to find the reach and stands in as the contact point when the
    // shape starts in contact.
    std::vector<RaycastHit> hits;
    const Vector3 unit = Normalize(direction);
    // The negated comparison also turns away a NaN distance. A distance of 0 is allowed, and a
    // direction that normalises to zero meets nothing.
    if (SqrMagnitude(unit) == 0.0f || !(maxDistance >= 0.0f))
        return hits;
    const Vec dir = ToVec(unit);
    const Vec from = ToVec(origin);
    const auto limit = static_cast<double>(maxDistance);
    // These bounds enclose the shape at its start, or just the origin for a ray. Their diagonal is
    // added to the reach of an endless cast, so that a large shape is still carried past the
    // farthest collider.
    Vec min(0.0);
    Vec max(0.0);
    (moving != nullptr ? *moving : shapes::MakePoint(from)).Aabb(min, max);
    // An endless cast ends beyond every collider there is.
    const double reach =
        std::isfinite(limit) ? limit : System().Reach(from) + glm::length(max - min) + 1.0;
    std::vector<Collider*> candidates;
    if (moving == nullptr) {
        System().SegmentCandidates(from, from + dir * reach, candidates);
    } else {
        // Needs the finite reach and not the limit: a zero component of dir times infinity would
        // be NaN and spoil the bounds.
        const Vec travel = dir * reach;
        // Stretches the start box to cover the end box as well. With x from -1 to 1, a travel of
        // 10 gives -1 to 11 and a travel of -10 gives -11 to 1.
        min = glm::min(min, min + travel);
        max = glm::max(max, max + travel);
        System().Candidates(min, max, candidates);
    }
    // Reused for every candidate; MakeHit copies what it needs from the result, so the next
    // BuildShape may overwrite the shape.
    shapes::ColliderShape shape;
    for (Collider* collider : candidates) {
        if (!TakesPart(*collider, filter))
            continue;
        collider->BuildShape(shape);
        if (shape.empty)
            continue;
        shapes::CastHit found;
        // Stays at -1 unless the exact test names a triangle.
        int triangle = -1;
        if (moving == nullptr) {
            // The exact tests get the caller's limit, which may be infinite; the finite reach
            // serves only to collect candidates.
            if (shapes::RayAgainst(shape, from, dir, limit, found, triangle))
                hits.push_back(MakeHit(*collider, found, triangle));
            continue;
        }
        switch (shapes::SweepAgainst(*moving, dir, limit, shape, found, triangle)) {
            case shapes::SweepResult::Miss:
                break;
            // A shape already in contact has not moved, so there is no surface point to report.
            // The hit gets distance 0, the query's origin and a normal against the motion, which
            // puts it ahead of all hits farther along.
            case shapes::SweepResult::StartsInside:
                found.distance = 0.0;
                found.point = from;
                found.normal = -dir;
                hits.push_back(MakeHit(*collider, found, triangle));
                break;
            case shapes::SweepResult::Hit:
                hits.push_back(MakeHit(*collider, found, triangle));
                break;
        }
    }
    // Two passes give the order: scene order first, then a stable sort by distance, which leaves
    // equal distances as they were. Hits at 2, 1 and 2 become 1, 2, 2 with the two at distance 2
    // still in scene order. The distances compared are the narrowed floats.
    SortInSceneOrder(hits, [](const RaycastHit& h) { return h.collider.Get(); });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

// Takes the front of the sorted list, so it costs as much as CastAll. On a miss hitInfo is left as
// the caller passed it.
bool CastFirst(const shapes::Convex* moving, const Vector3& origin, const Vector3& direction,
               float maxDistance, const Filter& filter, RaycastHit& hitInfo) {
    std::vector<RaycastHit> hits = CastAll(moving, origin, direction, maxDistance, filter);
    if (hits.empty())
        return false;
    hitInfo = hits.front();
    return true;
}

// Truncates after sorting, so a short array receives the nearest hits: 5 hits and 2 slots give the
// two closest and a return of 2. The list is still built in full inside CastAll.
int CastInto(const shapes::Convex* moving, const Vector3& origin, const Vector3& direction,
             float maxDistance, const Filter& filter, std::span<RaycastHit> results) {
    const std::vector<RaycastHit> hits = CastAll(moving, origin, direction, maxDistance, filter);
    const std::size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

// The orientation is normalised first, so that rotating the three unit vectors does not scale
// them. Their order must match the components of halfExtents: right with x, up with y, forward
// with z.
shapes::Convex QueryBox(const Vector3& center, const Vector3& halfExtents,
                        const Quaternion& orientation) {
    const Quaternion q = Normalize(orientation);
    return shapes::MakeBox(
        ToVec(center),
        {ToVec(q * kVector3Right), ToVec(q * kVector3Up), ToVec(q * kVector3Forward)},
        ToVec(halfExtents));
}

// The two points are the centres of the round ends, not the tips: from (0, 0, 0) to (0, 2, 0) with
// radius 0.5 the capsule covers y from -0.5 to 2.5.
shapes::Convex QueryCapsule(const Vector3& start, const Vector3& end, float radius) {
    return shapes::MakeSegment(ToVec(start), ToVec(end), static_cast<double>(radius));
}

// All of the sphere's size lies in the margin, so radius 0 tests a single point.
shapes::Convex QuerySphere(const Vector3& position, float radius) {
    return shapes::MakePoint(ToVec(position), static_cast<double>(radius));
}

}  // namespace

// ---------------------------------------------------------------- settings

bool Physics::queriesHitTriggers() {
    // MakeFilter reads the same value for queries that pass UseGlobal.
    return System().queriesHitTriggers();
}
// Queries that pass Ignore or Collide are not affected by this switch.
void Physics::SetQueriesHitTriggers(bool on) {
    System().SetQueriesHitTriggers(on);
}
Vector3 Physics::gravity() {
    return System().gravity();
}
void Physics::SetGravity(const Vector3& gravity) {
    System().SetGravity(gravity);
}
// The queries here do not consult this table: TakesPart looks only at the mask and the trigger
// flag, so an ignored pair of layers can still be found by them.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    System().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return System().GetIgnoreLayerCollision(layer1, layer2);
}

// ---------------------------------------------------------------- rays

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    // The null shape makes CastAll cast a ray instead of a sweep.
    return CastFirst(nullptr, origin, direction, maxDistance, MakeFilter(layerMask, qti), hitInfo);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction qti) {
    // Needed to reach the overload that does the work; the hit is filled in and then thrown away.
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, qti);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    return Raycast(ray.Origin(), ray.Direction(), hitInfo, maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
    // The ray is split into origin and direction, and CastAll normalises the direction, so
    // distances are in world units.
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
    // Only the caller's array is reused here; CastInto still gathers the hits in a list of its
    // own.
    return CastInto(nullptr, origin, direction, maxDistance, MakeFilter(layerMask, qti), results);
}

// ---------------------------------------------------------------- boxes

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction qti) {
    // OverlapAll has no upper limit, so the result holds every match, in scene order.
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
    // The centre goes in twice: within the box as its real position, and as the origin that is
    // reported if the box starts in contact. The box is a local passed by address, which is fine
    // because the cast is finished before it goes out of scope.
    const shapes::Convex box = QueryBox(center, halfExtents, orientation);
    return CastFirst(&box, center, direction, maxDistance, MakeFilter(layerMask, qti), hitInfo);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
    const shapes::Convex box = QueryBox(center, halfExtents, orientation);
    // Colliders already touching the box at its start are included and come first, with distance
    // 0.
    return CastAll(&box, center, direction, maxDistance, MakeFilter(layerMask, qti));
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                             const Vector3& direction, std::span<RaycastHit> results,
                             const Quaternion& orientation, float maxDistance, int layerMask,
                             QueryTriggerInteraction qti) {
    const shapes::Convex box = QueryBox(center, halfExtents, orientation);
    // Contacts at the start take up slots as well, ahead of the hits met on the way.
    return CastInto(&box, center, direction, maxDistance, MakeFilter(layerMask, qti), results);
}

// ---------------------------------------------------------------- spheres, capsules

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction qti) {
    // A collider that only touches the sphere counts too, as the exact test allows a small
    // tolerance.
    return OverlapAll(QuerySphere(position, radius), MakeFilter(layerMask, qti));
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius,
                                   std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction qti) {
    // A result equal to the array's size may mean that more colliders were met than fitted.
    return OverlapInto(QuerySphere(position, radius), MakeFilter(layerMask, qti), results);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction qti) {
    return OverlapAny(QuerySphere(position, radius), MakeFilter(layerMask, qti));
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& start, const Vector3& end,
                                               float radius, int layerMask,
                                               QueryTriggerInteraction qti) {
    // Start and end can be swapped without changing the result, since they only span the segment.
    return OverlapAll(QueryCapsule(start, end, radius), MakeFilter(layerMask, qti));
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& start, const Vector3& end, float radius,
                                    std::span<Collider*> results, int layerMask,
                                    QueryTriggerInteraction qti) {
    return OverlapInto(QueryCapsule(start, end, radius), MakeFilter(layerMask, qti), results);
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction qti) {
    // Uses the same shape and filter as OverlapCapsule, so it is true exactly when that list would
    // not be empty.
    return OverlapAny(QueryCapsule(start, end, radius), MakeFilter(layerMask, qti));
}

}  // namespace engine
