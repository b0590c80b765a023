#pragma once
// Components on the rigid body a collider belongs to.

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Tavrel::Base::ColliderExtension {

// The T on the object of the collider's body; false with value null when the
// collider has no body or the body's object has no T.
template <class T>
bool TryGetComponentOnBody(const engine::Collider& collider, T*& value) {
    value = nullptr;
    const engine::Rigidbody* body = collider.attachedRigidbody();
    if (body == nullptr)
        return false;
    value = body->gameObject().GetComponent<T>();
    return value != nullptr;
}

}  // namespace Tavrel::Base::ColliderExtension
