#include "engine/physics/SceneOrder.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->parent() != nullptr; t = t->parent())
        ++depth;
    return depth;
}

int ComponentIndex(const Collider& collider) {
    const auto& components = collider.gameObject().components();
    const auto at = std::find_if(components.begin(), components.end(),
                                 [&](const auto& c) { return c.get() == &collider; });
    return static_cast<int>(at - components.begin());
}

}  // namespace

bool SceneOrderLess(const Collider& a, const Collider& b) {
    const Transform* ta = &a.transform();
    const Transform* tb = &b.transform();
    if (ta == tb)
        return ComponentIndex(a) < ComponentIndex(b);
    int da = Depth(ta);
    int db = Depth(tb);
    // An ancestor comes before everything below it.
    for (; da > db; --da) {
        ta = ta->parent();
        if (ta == tb)
            return false;
    }
    for (; db > da; --db) {
        tb = tb->parent();
        if (tb == ta)
            return true;
    }
    while (ta->parent() != tb->parent()) {
        ta = ta->parent();
        tb = tb->parent();
    }
    return ta->GetSiblingIndex() < tb->GetSiblingIndex();
}

}  // namespace engine
