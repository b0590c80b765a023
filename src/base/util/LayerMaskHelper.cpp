/*
 * Folds layer indices into a bit mask, with the list overloads and the complements all resting on
 * the span form of GetMask, and compares a component's object with a single layer index.
 */
#include "base/util/LayerMaskHelper.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrel::Base::LayerMaskHelper {

int GetMask(std::span<const int> layers) {
    unsigned mask = 0;
    for (const int layer : layers) {
        // Shifting a 32-bit value by a negative count or by 32 or more is undefined, so such
        // indices are dropped before the shift.
        if (layer >= 0 && layer < 32)
            mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

int GetMask(std::initializer_list<int> layers) {
    return GetMask(std::span<const int>(layers.begin(), layers.size()));
}

int GetMaskExcluding(std::span<const int> layers) {
    // An empty list excludes nothing and gives ~0, every layer; {0, 2} gives ~5.
    return ~GetMask(layers);
}

int GetMaskExcluding(std::initializer_list<int> layers) {
    return GetMaskExcluding(std::span<const int>(layers.begin(), layers.size()));
}

}  // namespace Tavrel::Base::LayerMaskHelper

namespace Tavrel::Base::ComponentExtensions {

bool CompareLayer(const engine::Component& component, int layer) {
    return component.gameObject().layer() == layer;
}

}  // namespace Tavrel::Base::ComponentExtensions
