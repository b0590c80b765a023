/*
 * Computes clamped points and grown or moved rectangles as new values, leaving the rectangle
 * passed in unchanged.
 */
#include "base/util/RectExtensions.h"

#include <algorithm>

namespace Tavrel::Base::RectExtensions {

namespace {
// std::clamp requires a low bound not above the high one, so the ends are sorted first: ends 5 and
// 2 become 2 and 5, and value 1 gives 2.
float ClampToSpan(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}
}  // namespace

engine::Vector2 Clamp(const engine::Rect& rect, const engine::Vector2& position) {
    return {ClampToSpan(position.x, rect.XMin(), rect.XMax()),
            ClampToSpan(position.y, rect.YMin(), rect.YMax())};
}

engine::Rect Expand(const engine::Rect& rect, float amount) {
    // The size grows by twice the amount because the origin moves back by one: x 0, width 4,
    // amount 1 gives x -1, width 6, right edge 5.
    return {rect.x - amount, rect.y - amount, rect.width + 2.0f * amount,
            rect.height + 2.0f * amount};
}

engine::Rect Translate(const engine::Rect& rect, const engine::Vector2& amount) {
    return {rect.x + amount.x, rect.y + amount.y, rect.width, rect.height};
}

}  // namespace Tavrel::Base::RectExtensions
