/*
 * Pushes one setting down an object tree by recursion, parent before children. The layer walk
 * stops at a refused layer and includes inactive children; the sorting-layer walk leaves inactive
 * children out with all that hangs below them. SetLocalScaleX changes a single transform.
 */
#include "base/util/TransformExtensions.h"

#include "engine/render/Renderer.h"

namespace Tavrel::Base::TransformExtensions {

void SetLayerRecursive(engine::Transform& transform, int layer) {
    engine::Object& object = transform.gameObject();
    object.SetLayer(layer);
    // A refused layer (outside 0..31) was logged once; the children would
    // refuse it the same way.
    if (object.layer() != layer)
        return;
    for (engine::Transform* child : transform.children())
        SetLayerRecursive(*child, layer);
}

namespace {
void SetSortingLayerBelow(const engine::Transform& transform, const std::string& name) {
    for (engine::Renderer* renderer : transform.gameObject().GetComponents<engine::Renderer>()) {
        renderer->sortingLayerName = name;
    }
    for (const engine::Transform* child : transform.children()) {
        // Only children are tested: the object the walk starts from gets the name even when it is
        // inactive itself.
        if (child->gameObject().activeSelf())
            SetSortingLayerBelow(*child, name);
    }
}
}  // namespace

void SetSortingLayerRecursive(engine::Transform& transform, const std::string& name) {
    SetSortingLayerBelow(transform, name);
}

void SetLocalScaleX(engine::Transform& transform, float x) {
    engine::Vector3 scale = transform.localScale();
    scale.x = x;
    transform.SetLocalScale(scale);
}

}  // namespace Tavrel::Base::TransformExtensions
