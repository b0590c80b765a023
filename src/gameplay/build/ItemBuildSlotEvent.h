#pragma once
// A build slot handed from a button or a tap to the build area: one asset for
// the auto-build tap and one per slot action.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"
#include "engine/core/Ref.h"

class ItemBuildSlot;

class ItemBuildSlotEvent : public Tavrel::Base::BaseValue<engine::Ref<ItemBuildSlot>> {};
class ItemBuildSlotEventListener
    : public Tavrel::Base::BaseValueListener<engine::Ref<ItemBuildSlot>, ItemBuildSlotEvent> {};
