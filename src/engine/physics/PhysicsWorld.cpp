/*
 * Keeps a table of registered colliders and feeds their changes to two consumers, the query tree
 * and the Bullet scene. A collider's slot in that table is its id in both. Moves and setter
 * changes end in MarkDirty, which queues the id for the tree and tells the Bullet scene at once;
 * the tree catches up only when a query runs SyncQueries. Queries and steps both begin by taking
 * the World's moved transforms, so whichever runs first marks them for both consumers.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/QueryTree.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

}  // namespace

// BulletScene receives *this before the constructor has finished; bullet_ is declared last, so the
// other members already exist by then, and it is also destroyed before them.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      tree_(std::make_unique<shapes::QueryTree>()),
      bullet_(std::make_unique<BulletScene>(*this)) {}

// Defined here because the unique_ptr members need the complete QueryTree and BulletScene types,
// which the header only declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("IgnoreLayerCollision: layers " + std::to_string(layer1) + " and " +
                   std::to_string(layer2) + " must both lie in 0..31");
        return;
    }
    // The table is kept symmetric so that a lookup reads one row: ignoring layers 3 and 5 sets bit
    // 5 (32) in row 3 and bit 3 (8) in row 5.
    const auto bit1 = 1u << layer1;
    const auto bit2 = 1u << layer2;
    auto& row1 = ignoredLayers_[static_cast<std::size_t>(layer1)];
    auto& row2 = ignoredLayers_[static_cast<std::size_t>(layer2)];
    if (ignore) {
        row1 |= bit2;
        row2 |= bit1;
    } else {
        row1 &= ~bit2;
        row2 &= ~bit1;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2))
        return false;
    return ((ignoredLayers_[static_cast<std::size_t>(layer1)] >> layer2) & 1u) != 0;
}

void PhysicsWorld::SetFallDepth(float units) {
    // Zero, negatives and NaN fail the first test; positive infinity passes it and is caught by
    // the second.
    if (!(units > 0.0f) || !std::isfinite(units)) {
        Log::Error("Physics fall depth " + std::to_string(units) + " refused, it stays " +
                   std::to_string(fallDepth_) + "; give a positive distance");
        return;
    }
    fallDepth_ = units;
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    bullet_->AddBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    bullet_->RemoveBody(body);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.physicsEntry_ >= 0)
        return;
    int id;
    // Freed slots are reused last in, first out: after ids 2 and then 4 are released, the next
    // collider gets 4.
    if (!freeEntries_.empty()) {
        id = freeEntries_.back();
        freeEntries_.pop_back();
    } else {
        id = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    entries_[static_cast<std::size_t>(id)] = Entry{Ref<Collider>(&collider), false};
    collider.physicsEntry_ = id;
    MarkDirty(id, true);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    const int id = collider.physicsEntry_;
    if (id < 0)
        return;
    collider.physicsEntry_ = -1;
    // The id may still wait in queryDirty_. Resetting the entry clears its flag, so SyncQueries
    // skips it; if the slot is reused first, the id is queued twice and the first visit clears the
    // flag for the second.
    entries_[static_cast<std::size_t>(id)] = Entry{};
    tree_->Remove(id);
    bullet_->ColliderGone(id);
    freeEntries_.push_back(id);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (collider.physicsEntry_ >= 0)
        MarkDirty(collider.physicsEntry_, true);
}

void PhysicsWorld::MarkDirty(int id, bool shapeChanged) {
    Entry& e = entries_[static_cast<std::size_t>(id)];
    if (!e.queryDirty) {
        e.queryDirty = true;
        queryDirty_.push_back(id);
    }
    // Told even when the id is already queued for the tree, since a move may be followed by a
    // shape change before the next query.
    bullet_->ColliderDirty(id, e.collider, shapeChanged);
}

void PhysicsWorld::TakeMoves() {
    world_.TakeMovedTransforms(moved_);
    for (const Ref<Transform>& ref : moved_) {
        const Transform* t = ref.Get();
        if (t == nullptr)
            continue;
        // Only the moved object's own components are searched, so a child's collider is marked
        // only if the child's transform is in the list too.
        for (const auto& component : t->gameObject().components()) {
            const Collider* c = Collider::From(component.get());
            if (c != nullptr && c->physicsEntry_ >= 0)
                MarkDirty(c->physicsEntry_, false);
        }
    }
    moved_.clear();
}

void PhysicsWorld::SyncQueries() {
    TakeMoves();
    if (queryDirty_.empty())
        return;
    shapes::ColliderShape shape;
    for (const int id : queryDirty_) {
        Entry& e = entries_[static_cast<std::size_t>(id)];
        if (!e.queryDirty)
            continue;
        e.queryDirty = false;
        const Collider* c = e.collider.Get();
        if (c == nullptr)
            continue;
        c->BuildShape(shape);
        // An empty shape leaves the tree but keeps its slot, so a later change can put it back
        // under the same id.
        if (shape.empty)
            tree_->Remove(id);
        else
            tree_->Set(id, shape.min, shape.max);
    }
    queryDirty_.clear();
}

void PhysicsWorld::ToColliders(const std::vector<int>& ids, std::vector<Collider*>& out) const {
    out.clear();
    for (const int id : ids) {
        if (Collider* c = entries_[static_cast<std::size_t>(id)].collider.Get())
            out.push_back(c);
    }
}

void PhysicsWorld::Candidates(const shapes::Vec& min, const shapes::Vec& max,
                              std::vector<Collider*>& out) {
    SyncQueries();
    // The tree appends to its output, so results of the previous query must be dropped first.
    ids_.clear();
    tree_->Overlap(min, max, ids_);
    ToColliders(ids_, out);
}

void PhysicsWorld::SegmentCandidates(const shapes::Vec& from, const shapes::Vec& to,
                                     std::vector<Collider*>& out) {
    SyncQueries();
    ids_.clear();
    tree_->Segment(from, to, ids_);
    ToColliders(ids_, out);
}

double PhysicsWorld::Reach(const shapes::Vec& origin) {
    SyncQueries();
    return tree_->Reach(origin);
}

void PhysicsWorld::FixedStep(float dt) {
    TakeMoves();
    const std::vector<ContactStart> starts = bullet_->Step(dt);
    // Hooks run after the search, so that what they change cannot disturb it.
    for (const ContactStart& s : starts) {
        Collider* first = s.first.Get();
        Collider* second = s.second.Get();
        if (first == nullptr || second == nullptr)
            continue;
        Collision toFirst;
        toFirst.collider = second;
        toFirst.rigidbody = s.secondBody;
        toFirst.gameObject = &second->gameObject();
        toFirst.transform = &second->transform();
        // The velocity of the other side as seen by the receiver: if the first moves at (0, -5, 0)
        // and the second rests, the first is told (0, 5, 0) and the second (0, -5, 0).
        toFirst.relativeVelocity = s.secondVelocity - s.firstVelocity;
        toFirst.point = s.point;
        toFirst.normal = s.normal;
        Deliver(&first->gameObject(), toFirst);

        // The first side's hooks may have destroyed either collider, so both references are
        // resolved again before the second side is told.
        first = s.first.Get();
        second = s.second.Get();
        if (first == nullptr || second == nullptr)
            continue;
        Collision toSecond;
        toSecond.collider = first;
        toSecond.rigidbody = s.firstBody;
        toSecond.gameObject = &first->gameObject();
        toSecond.transform = &first->transform();
        toSecond.relativeVelocity = s.firstVelocity - s.secondVelocity;
        toSecond.point = s.point;
        toSecond.normal = s.normal;
        Deliver(&second->gameObject(), toSecond);
    }
}

void PhysicsWorld::Deliver(Object* object, const Collision& collision) {
    if (object == nullptr)
        return;
    // Hooks may add or remove components, which would break a loop over the live list. The copy
    // holds references, so a destroyed component reads as null, and one disabled by an earlier
    // hook is skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object->components())
        receivers.emplace_back(c.get());
    for (const auto& ref : receivers) {
        Component* c = ref.Get();
        if (c != nullptr && c->isActiveAndEnabled())
            c->OnCollisionEnter(collision);
    }
}

}  // namespace engine
