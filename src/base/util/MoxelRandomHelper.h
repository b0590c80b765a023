#pragma once
// Small draws on the engine's global source: signs, coin flips, signed ranges
// and per-axis vector ranges. Each draw's count is fixed: Sign, SignAsInt and
// Bool draw once, SignedRange twice (sign first), Range on vectors three times.

#include "engine/math/Types.h"

namespace Tavrel::Base::MoxelRandomHelper {

// 1 when a value drawn in [0, 1] is at least 0.5, else -1.
float Sign();
int SignAsInt();
// Sign() times a float drawn in [min, max], in that order.
float SignedRange(float min, float max);
// True when a value drawn in [0, 1] is above 0.5 (0.5 itself gives false).
bool Bool();
// A float in [min, max] per axis, drawn x, then y, then z.
engine::Vector3 Range(const engine::Vector3& min, const engine::Vector3& max);

}  // namespace Tavrel::Base::MoxelRandomHelper
