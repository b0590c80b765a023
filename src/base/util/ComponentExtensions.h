#pragma once
// Component lookups one level down the tree, and Try... forms of the engine's
// searches. Direct children are looked at whether active or not (as
// GetComponent on an object is); the Try forms search as the engine's
// GetComponentInChildren / GetComponentInParent do.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Tavrel::Base::ComponentExtensions {

// The T of the first direct child, in child order, that has one; null otherwise.
template <class T>
T* GetComponentInDirectChildren(const engine::Component& component) {
    for (const engine::Transform* child : component.transform().children()) {
        if (T* found = child->gameObject().GetComponent<T>())
            return found;
    }
    return nullptr;
}

// The first T of every direct child that has one, in child order.
template <class T>
std::vector<T*> GetComponentsInDirectChildren(const engine::Component& component) {
    std::vector<T*> out;
    for (const engine::Transform* child : component.transform().children()) {
        if (T* found = child->gameObject().GetComponent<T>())
            out.push_back(found);
    }
    return out;
}

// Whether the component's own object carries a T.
template <class T>
bool HasComponent(const engine::Component& component) {
    return component.GetComponent<T>() != nullptr;
}

// The first T on the object or its descendants; false (and null) when none.
template <class T>
bool TryGetComponentInChildren(const engine::Component& component, T*& result) {
    result = component.GetComponentInChildren<T>();
    return result != nullptr;
}

// The first T on the object or its ancestors; false (and null) when none.
template <class T>
bool TryGetComponentInParent(const engine::Component& component, T*& result) {
    result = component.GetComponentInParent<T>();
    return result != nullptr;
}

}  // namespace Tavrel::Base::ComponentExtensions
