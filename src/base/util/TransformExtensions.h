#pragma once
// Changes to whole object trees (layers, sorting layers) and small transform
// shortcuts.

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Tavrel::Base::TransformExtensions {

// The layer of the transform's object, then of every child in child order,
// depth first; inactive children are changed too.
void SetLayerRecursive(engine::Transform& transform, int layer);

// The sorting layer of every renderer on the transform's object and on its
// descendants that are active (themselves and every object up to the
// transform); an inactive child's whole subtree is left alone.
void SetSortingLayerRecursive(engine::Transform& transform, const std::string& name);

// Local scale with x replaced.
void SetLocalScaleX(engine::Transform& transform, float x);

// The T on the child found by name or path ("a/b") under the transform; null
// when it has none. A missing child is a wiring error: logged, null returned.
template <class T>
T* Find(const engine::Transform& transform, std::string_view path) {
    engine::Transform* child = transform.Find(path);
    if (child == nullptr) {
        engine::Log::Error("'" + transform.name() + "' has no child '" + std::string(path) + "'");
        return nullptr;
    }
    return child->gameObject().GetComponent<T>();
}

}  // namespace Tavrel::Base::TransformExtensions
