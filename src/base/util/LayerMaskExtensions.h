#pragma once
// Layer-mask values that hold a layer index (as the layer table's entries
// do) turned into the bit mask a physics query takes.

#include "engine/physics/LayerMask.h"

namespace Tavrel::Base::LayerMaskExtensions {

// 1 shifted left by (index AND 31): the index wraps instead of overflowing.
constexpr int Mask(engine::LayerMask layerMask) {
    return static_cast<int>(1u << (static_cast<unsigned>(layerMask.value) & 31u));
}

}  // namespace Tavrel::Base::LayerMaskExtensions
