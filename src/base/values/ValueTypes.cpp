// Every member of the typed values, built once here, so that a value type
// lacking an operation the generic classes need fails in this library.

#include "base/values/BoolValue.h"
#include "base/values/ColorValue.h"
#include "base/values/FloatValue.h"
#include "base/values/IntValue.h"
#include "base/values/PositionAndRotationValue.h"
#include "base/values/QuaternionValue.h"
#include "base/values/StringValue.h"
#include "base/values/Vector3Value.h"

namespace Tavrel::Base {

template class BaseValue<bool>;
template class BaseValue<int>;
template class BaseValue<float>;
template class BaseValue<std::string>;
template class BaseValue<engine::Color>;
template class BaseValue<engine::Vector3>;
template class BaseValue<engine::Quaternion>;
template class BaseValue<PositionAndRotation>;

template class BaseValueListener<bool, BoolValue>;
template class BaseValueListener<int, IntValue>;
template class BaseValueListener<float, FloatValue>;
template class BaseValueListener<std::string, StringValue>;
template class BaseValueListener<engine::Color, ColorValue>;
template class BaseValueListener<engine::Vector3, Vector3Value>;
template class BaseValueListener<engine::Quaternion, QuaternionValue>;
template class BaseValueListener<PositionAndRotation, PositionAndRotationValue>;

template class BaseValueController<bool, BoolValue>;

}  // namespace Tavrel::Base
