#pragma once
// A shared number; starts at 0.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"

namespace Tavrel::Base {

class FloatValue : public BaseValue<float> {};
class FloatValueListener : public BaseValueListener<float, FloatValue> {};

}  // namespace Tavrel::Base
