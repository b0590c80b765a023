#pragma once
// A shared colour; starts as four zeros (clear black).

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"
#include "engine/math/Color.h"

namespace Tavrel::Base {

class ColorValue : public BaseValue<engine::Color> {};
class ColorValueListener : public BaseValueListener<engine::Color, ColorValue> {};

}  // namespace Tavrel::Base
