#pragma once
// A shared 3-vector; starts as the zero vector.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"
#include "engine/math/Types.h"

namespace Tavrel::Base {

class Vector3Value : public BaseValue<engine::Vector3> {};
class Vector3ValueListener : public BaseValueListener<engine::Vector3, Vector3Value> {};

}  // namespace Tavrel::Base
