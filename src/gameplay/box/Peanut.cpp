/*
 * Caches the capsule and body, freezes the body, then tests the capsule once for overlap and hides
 * the peanut on a hit.
 */
#include "gameplay/box/Peanut.h"

#include <array>

#include "base/util/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

void Peanut::Awake() {
    collider = engine::Ref<engine::CapsuleCollider>(GetComponent<engine::CapsuleCollider>());
    body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    if (engine::Rigidbody* b = body.Get())
        b->SetIsKinematic(true);
}

void Peanut::Start() {
    const engine::CapsuleCollider* capsule = collider.Get();
    if (capsule == nullptr)
        return;
    // The capsule lies along the peanut's local z.
    const float r = capsule->radius();
    // Distance from the capsule's centre to the centre of each end cap: height 1 and radius 0.2
    // give 0.5 - 0.2 = 0.3.
    const float a = capsule->height() * 0.5f - r;
    const engine::Vector3 c = capsule->center();
    const engine::Transform& t = transform();
    const engine::Vector3 start = t.TransformPoint(c + engine::Vector3{0.0f, 0.0f, a});
    const engine::Vector3 end = t.TransformPoint(c - engine::Vector3{0.0f, 0.0f, a});
    const int mask = Tavrel::Base::Layers::Item.Mask() | Tavrel::Base::Layers::BoxSide.Mask();
    if (engine::Physics::CheckCapsule(start, end, r, mask))
        gameObject().SetActive(false);
}

void Peanut::Activate() {
    if (engine::Rigidbody* b = body.Get()) {
        b->SetIsKinematic(false);
        // A sleeping body would hang in place until something disturbed it.
        b->WakeUp();
    }
}
