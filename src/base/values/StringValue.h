#pragma once
// A shared text; starts empty (a text is never null here, so "none" reads as "").

#include <string>

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"

namespace Tavrel::Base {

class StringValue : public BaseValue<std::string> {};
class StringValueListener : public BaseValueListener<std::string, StringValue> {};

}  // namespace Tavrel::Base
