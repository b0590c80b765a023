#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

namespace {

// Component keeps OnCollisionEnter protected and befriends only the World.
// A member pointer formed through a derived class may be applied to any
// component, which is how the physics delivers the hook.
struct StaticCollider {
    Ref<Collider> collider;
    int layer = 0;
};

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("IgnoreLayerCollision: layers " + std::to_string(layer1) + " and " +
                   std::to_string(layer2) + " must both lie in 0..31");
        return;
    }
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

void PhysicsWorld::AddBody(Rigidbody& body) {
    for (const auto& ref : bodies_) {
        if (ref == &body)
            return;
    }
    bodies_.emplace_back(&body);
}

void PhysicsWorld::FixedStep(float dt) {
    std::erase_if(bodies_, [](const Ref<Rigidbody>& r) { return r.Get() == nullptr; });
    const std::vector<Ref<Rigidbody>> bodies = bodies_;
    for (const auto& ref : bodies) {
        Rigidbody* body = ref.Get();
        if (body != nullptr && body->isActiveAndEnabled())
            body->Integrate(dt, gravity_);
    }
    FindContacts();
}

void PhysicsWorld::FindContacts() {
    struct Moving {
        Ref<Rigidbody> body;
        std::vector<Ref<Collider>> colliders;
    };
    std::vector<Moving> moving;
    for (const auto& ref : bodies_) {
        Rigidbody* body = ref.Get();
        if (body == nullptr || !body->isActiveAndEnabled() || body->isKinematic() ||
            !body->detectCollisions()) {
            continue;
        }
        Moving m{ref, {}};
        for (Collider* c : body->gameObject().GetComponentsInChildren<Collider>(false)) {
            if (c->enabled() && !c->isTrigger() && c->attachedRigidbody() == body) {
                m.colliders.emplace_back(c);
            }
        }
        if (!m.colliders.empty())
            moving.push_back(std::move(m));
    }
    if (moving.empty()) {
        contacts_.clear();
        return;
    }

    std::vector<StaticCollider> statics;
    for (Object* o : world_.AllSceneObjects(false)) {
        for (const auto& component : o->components()) {
            auto* c = dynamic_cast<Collider*>(component.get());
            if (c != nullptr && c->enabled() && !c->isTrigger() &&
                c->attachedRigidbody() == nullptr) {
                statics.push_back({Ref<Collider>(c), o->layer()});
            }
        }
    }

    // The body colliders' shapes, built once per step.
    struct Own {
        Ref<Rigidbody> body;
        Ref<Collider> collider;
        int layer = 0;
        std::unique_ptr<shapes::ColliderShape> shape;
    };
    std::vector<Own> owns;
    shapes::Vec reachMin(std::numeric_limits<double>::infinity());
    shapes::Vec reachMax(-std::numeric_limits<double>::infinity());
    for (const Moving& m : moving) {
        for (const auto& ref : m.colliders) {
            Own own{m.body, ref, ref->gameObject().layer(),
                    std::make_unique<shapes::ColliderShape>()};
            ref->BuildShape(*own.shape);
            if (own.shape->empty)
                continue;
            reachMin = glm::min(reachMin, own.shape->min);
            reachMax = glm::max(reachMax, own.shape->max);
            owns.push_back(std::move(own));
        }
    }

    struct Start {
        std::size_t own = 0;  // index in owns, then in statics: the report order
        std::size_t other = 0;
        Vector3 point{0.0f};
        Vector3 normal{0.0f, 1.0f, 0.0f};
    };
    std::vector<Start> starts;
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    shapes::ColliderShape otherShape;
    for (std::size_t si = 0; si < statics.size(); ++si) {
        Collider* other = statics[si].collider.Get();
        if (other == nullptr)
            continue;
        other->BuildShape(otherShape);
        if (otherShape.empty ||
            !shapes::AabbOverlap(reachMin, reachMax, otherShape.min, otherShape.max)) {
            continue;
        }
        for (std::size_t oi = 0; oi < owns.size(); ++oi) {
            const Own& own = owns[oi];
            if (GetIgnoreLayerCollision(own.layer, statics[si].layer))
                continue;
            if (!shapes::ShapesOverlap(*own.shape, otherShape))
                continue;
            const auto key = std::make_pair(own.collider.Key().Packed(), other->Key().Packed());
            now.insert(key);
            if (contacts_.contains(key))
                continue;
            const Vector3 lo =
                glm::max(shapes::ToVector3(own.shape->min), shapes::ToVector3(otherShape.min));
            const Vector3 hi =
                glm::min(shapes::ToVector3(own.shape->max), shapes::ToVector3(otherShape.max));
            const Vector3 point = (lo + hi) * 0.5f;
            const Vector3 ownCenter = shapes::ToVector3((own.shape->min + own.shape->max) * 0.5);
            Vector3 normal = Normalize(ownCenter - point);
            if (SqrMagnitude(normal) == 0.0f)
                normal = kVector3Up;
            starts.push_back({oi, si, point, normal});
        }
    }
    std::sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) {
        return a.own != b.own ? a.own < b.own : a.other < b.other;
    });
    contacts_ = std::move(now);

    // Hooks run after the search, so that what they change cannot disturb it.
    for (const Start& s : starts) {
        const Ref<Rigidbody>& bodyRef = owns[s.own].body;
        const Ref<Collider>& ownRef = owns[s.own].collider;
        const Ref<Collider>& otherRef = statics[s.other].collider;
        Rigidbody* body = bodyRef.Get();
        Collider* own = ownRef.Get();
        Collider* other = otherRef.Get();
        if (body == nullptr || own == nullptr || other == nullptr)
            continue;
        Collision toBody;
        toBody.collider = other;
        toBody.gameObject = &other->gameObject();
        toBody.transform = &other->transform();
        toBody.relativeVelocity = -body->velocity();
        toBody.point = s.point;
        toBody.normal = s.normal;
        PhysicsWorld::Deliver(&body->gameObject(), toBody);

        body = bodyRef.Get();
        own = ownRef.Get();
        other = otherRef.Get();
        if (body == nullptr || own == nullptr || other == nullptr)
            continue;
        Collision toStatic;
        toStatic.collider = own;
        toStatic.rigidbody = body;
        toStatic.gameObject = &own->gameObject();
        toStatic.transform = &own->transform();
        toStatic.relativeVelocity = body->velocity();
        toStatic.point = s.point;
        toStatic.normal = s.normal;
        PhysicsWorld::Deliver(&other->gameObject(), toStatic);
    }
}

void PhysicsWorld::Deliver(Object* object, const Collision& collision) {
    if (object == nullptr)
        return;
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
