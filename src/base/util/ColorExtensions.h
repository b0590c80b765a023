#pragma once
// Colour helpers.

#include "engine/math/Color.h"

namespace Tavrel::Base::ColorExtensions {

// The colour's r, g, b with the alpha of `alpha`.
inline engine::Color MixWithAlpha(const engine::Color& color, const engine::Color& alpha) {
    return {color.r, color.g, color.b, alpha.a};
}
// The colour's r, g, b with alpha `alpha`.
inline engine::Color MixWithAlpha(const engine::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace Tavrel::Base::ColorExtensions
