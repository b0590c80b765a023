#pragma once
// A shared pose; starts with zeros throughout, rotation included.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"
#include "base/values/PositionAndRotation.h"

namespace Tavrel::Base {

class PositionAndRotationValue : public BaseValue<PositionAndRotation> {};
class PositionAndRotationValueListener
    : public BaseValueListener<PositionAndRotation, PositionAndRotationValue> {};

}  // namespace Tavrel::Base
