/*
 * Turns a box collider into an overlap query on the BoxSide layer and measures what was found in
 * that collider's own frame.
 */
#include "gameplay/box/BoxContacts.h"

#include "base/util/BoxColliderExtensions.h"
#include "base/util/Layers.h"
#include "base/util/PhysicsHelper.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "gameplay/box/BoxPart.h"

namespace BoxContacts {

Tavrel::Base::Box ContactBox(const engine::BoxCollider& collider) {
    Tavrel::Base::Box box = *Tavrel::Base::BoxColliderExtensions::GetWorldBox(collider);
    // With a half depth of 0.1 the centre moves back by 0.05 and the half depth grows to 0.12.
    // Along forward the box then spans -0.17 to 0.07 instead of -0.1 to 0.1, reaching further
    // outwards and less far inwards.
    box.center -= collider.transform().forward() * kShift;
    box.halfExtents.z *= kDepthStretch;
    return box;
}

int Query(const engine::BoxCollider& collider, std::span<engine::Collider*> buffer) {
    return Tavrel::Base::PhysicsHelper::OverlapBoxNonAlloc(ContactBox(collider), buffer,
                                                           Tavrel::Base::Layers::BoxSide.Mask());
}

Contact Read(const engine::BoxCollider& collider, const engine::Collider& found) {
    Contact contact;
    contact.part = found.GetComponentInParent<BoxPart>();
    const engine::Transform& frame = collider.transform();
    const engine::Transform& other = found.transform();
    contact.facing = engine::Dot(other.forward(), frame.forward());
    // Negative values lie against the collider's forward, the side kHolderDepth tests for.
    contact.depth = frame.InverseTransformPoint(other.position()).z;
    return contact;
}

}  // namespace BoxContacts
