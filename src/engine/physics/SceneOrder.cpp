#include "engine/physics/SceneOrder.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

SceneOrderKey OrderKeyOf(const Collider& collider) {
    // Sibling indices from the root down, each plus one, then 0 and the
    // component's place: an object's own colliders come before any child's.
    SceneOrderKey key;
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent())
        key.push_back(static_cast<std::uint32_t>(t->GetSiblingIndex()) + 1u);
    std::reverse(key.begin(), key.end());
    key.push_back(0u);
    const auto& components = collider.gameObject().components();
    const auto at = std::find_if(components.begin(), components.end(),
                                 [&](const auto& c) { return c.get() == &collider; });
    key.push_back(static_cast<std::uint32_t>(at - components.begin()));
    return key;
}

}  // namespace engine
