#pragma once
// Bit masks built from lists of layer indices, and the layer test on a
// component.

#include <initializer_list>
#include <span>

namespace engine {
class Component;
}

namespace Tavrel::Base::LayerMaskHelper {

// The OR of 1 shifted left by each index; indices outside 0..31 add nothing.
int GetMask(std::span<const int> layers);
int GetMask(std::initializer_list<int> layers);
// Every layer except the listed ones (the complement of GetMask).
int GetMaskExcluding(std::span<const int> layers);
int GetMaskExcluding(std::initializer_list<int> layers);

}  // namespace Tavrel::Base::LayerMaskHelper

namespace Tavrel::Base::ComponentExtensions {

// Whether the component's object is on the layer with that index.
bool CompareLayer(const engine::Component& component, int layer);

}  // namespace Tavrel::Base::ComponentExtensions
