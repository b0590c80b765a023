#pragma once
// A shared rotation; starts as four zeros, which is not the identity: read it
// only after something wrote it.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"
#include "engine/math/Types.h"

namespace Tavrel::Base {

class QuaternionValue : public BaseValue<engine::Quaternion> {};
class QuaternionValueListener : public BaseValueListener<engine::Quaternion, QuaternionValue> {};

}  // namespace Tavrel::Base
