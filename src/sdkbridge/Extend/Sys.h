#pragma once
// Lookups in the object tree that the bridge's panels use.

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Zg::Extend {

class Sys {
  public:
    Sys() = delete;

    // The direct child called `goName`, else the first match depth-first below
    // each child in child order; null when none or for no `trans`.
    static engine::Transform* FindChild(engine::Transform* trans, std::string_view goName);

    // The nearest M on an object above `transform` (its own object excluded).
    template <class M>
    static M* FindParent(engine::Transform* transform) {
        for (engine::Transform* up = transform != nullptr ? transform->parent() : nullptr;
             up != nullptr; up = up->parent()) {
            if (M* found = up->gameObject().GetComponent<M>())
                return found;
        }
        return nullptr;
    }
};

}  // namespace Zg::Extend
