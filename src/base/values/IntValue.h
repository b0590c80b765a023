#pragma once
// A shared whole number; starts at 0.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"

namespace Tavrel::Base {

class IntValue : public BaseValue<int> {};
class IntValueListener : public BaseValueListener<int, IntValue> {};

}  // namespace Tavrel::Base
