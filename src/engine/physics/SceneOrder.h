#pragma once
// The documented order of physics results: scene order of the collider's
// object (roots in their order, depth first), then the collider's place
// among its object's components. Internal to engine/physics.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsFwd.h"

namespace engine {

// Whether collider a comes before collider b in that order.
bool SceneOrderLess(const Collider& a, const Collider& b);

// Puts `items` in that order; `of(item)` gives an item's collider. Queries
// meet a handful of colliders: an insertion sort without allocation.
template <class T, class Of>
void SortInSceneOrder(std::vector<T>& items, Of of) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        for (std::size_t j = i; j > 0 && SceneOrderLess(*of(items[j]), *of(items[j - 1])); --j)
            std::swap(items[j], items[j - 1]);
    }
}

}  // namespace engine
