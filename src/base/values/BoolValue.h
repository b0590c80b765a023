/*
 * Fixes the generic value, listener and controller classes to bool, so that components can share
 * one flag through an asset.
 */
#pragma once
// A shared flag; starts false.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueController.h"
#include "base/values/BaseValueListener.h"

namespace Tavrel::Base {

class BoolValue : public BaseValue<bool> {};
class BoolValueListener : public BaseValueListener<bool, BoolValue> {};
class BoolValueController : public BaseValueController<bool, BoolValue> {};

}  // namespace Tavrel::Base
