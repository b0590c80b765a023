#pragma once
// The shared fold-started value: a part sets it to itself when it starts to
// open. The level, the tap hints, the packing peanuts and the tapes listen.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"
#include "engine/core/Ref.h"

class BoxPart;

class BoxPartEvent : public Tavrel::Base::BaseValue<engine::Ref<BoxPart>> {};
class BoxPartEventListener
    : public Tavrel::Base::BaseValueListener<engine::Ref<BoxPart>, BoxPartEvent> {};
