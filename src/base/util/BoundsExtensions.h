#pragma once
// Bounds helpers.

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace Tavrel::Base::BoundsExtensions {

// The box's ground-plane footprint: from (min.x, min.z) to (max.x, max.z).
inline engine::Rect RectXZ(const engine::Bounds& bounds) {
    const engine::Vector3 min = bounds.Min();
    const engine::Vector3 max = bounds.Max();
    return engine::Rect::MinMaxRect(min.x, min.z, max.x, max.z);
}

}  // namespace Tavrel::Base::BoundsExtensions
