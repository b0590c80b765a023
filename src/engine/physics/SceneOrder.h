#pragma once
// The documented order of physics results: scene order of the collider's
// object (roots in their order, depth first), then the collider's place
// among its object's components. Internal to engine/physics.

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsFwd.h"

namespace engine {

using SceneOrderKey = std::vector<std::uint32_t>;

// The key of a collider: compare keys lexicographically.
SceneOrderKey OrderKeyOf(const Collider& collider);

}  // namespace engine

#include <algorithm>
#include <utility>

namespace engine {

// Puts `items` in that order; `of(item)` gives an item's collider.
template <class T, class Of>
void SortInSceneOrder(std::vector<T>& items, Of of) {
    if (items.size() < 2)
        return;
    std::vector<std::pair<SceneOrderKey, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.emplace_back(OrderKeyOf(*of(items[i])), i);
    std::sort(keys.begin(), keys.end());
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& k : keys)
        sorted.push_back(std::move(items[k.second]));
    items = std::move(sorted);
}

}  // namespace engine
