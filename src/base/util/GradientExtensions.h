#pragma once
// Gradient helpers.

#include "engine/curve/Gradient.h"

namespace Tavrel::Base::GradientExtensions {

// A new gradient running the other way: every colour and alpha key moved to
// time 1 - t, in reverse order. The given gradient is unchanged.
engine::Gradient Reverse(const engine::Gradient& gradient);

}  // namespace Tavrel::Base::GradientExtensions
