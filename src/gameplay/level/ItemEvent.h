#pragma once
// A completed item handed from the item-complete overlay to the level mode:
// one asset for collecting it, one for selling it.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"
#include "engine/core/Ref.h"

class Item;

class ItemEvent : public Tavrel::Base::BaseValue<engine::Ref<Item>> {};
class ItemEventListener : public Tavrel::Base::BaseValueListener<engine::Ref<Item>, ItemEvent> {};
