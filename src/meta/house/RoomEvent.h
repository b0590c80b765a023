#pragma once
// A room id passed around as a shared value asset: one instance announces a
// room upgrade, another a room opened on the spot. The listener is its scene
// side.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"
#include "data/ids/GameIds.h"

class RoomEvent : public Tavrel::Base::BaseValue<RoomId> {};

class RoomEventListener : public Tavrel::Base::BaseValueListener<RoomId, RoomEvent> {};
