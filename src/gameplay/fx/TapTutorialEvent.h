#pragma once
// The transform a tap hint points at: one asset for showing the hint, one for
// hiding it.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TapTutorialEvent : public Tavrel::Base::BaseValue<engine::Ref<engine::Transform>> {};
class TapTutorialEventListener
    : public Tavrel::Base::BaseValueListener<engine::Ref<engine::Transform>, TapTutorialEvent> {};
