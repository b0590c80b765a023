#pragma once
// A value asset of a flap; box templates may carry its listener, nothing sets it.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"
#include "engine/core/Ref.h"

class BoxSide;

class BoxSideEvent : public Tavrel::Base::BaseValue<engine::Ref<BoxSide>> {};
class BoxSideEventListener
    : public Tavrel::Base::BaseValueListener<engine::Ref<BoxSide>, BoxSideEvent> {};
