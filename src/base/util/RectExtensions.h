#pragma once
// Rectangle helpers.

#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace Tavrel::Base::RectExtensions {

// Each coordinate clamped into the rectangle's span on its axis (a negative
// width or height spans the other way).
engine::Vector2 Clamp(const engine::Rect& rect, const engine::Vector2& position);
// Grown by `amount` on every side: (x - a, y - a, width + 2a, height + 2a).
engine::Rect Expand(const engine::Rect& rect, float amount);
// Moved by `amount`, size unchanged.
engine::Rect Translate(const engine::Rect& rect, const engine::Vector2& amount);

}  // namespace Tavrel::Base::RectExtensions
