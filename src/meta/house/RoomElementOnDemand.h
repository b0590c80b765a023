#pragma once
// Marks an object of a room that only the new-room preview shows: the room
// switches it off when it is created.

#include "engine/core/Component.h"

class RoomElementOnDemand : public engine::Component {};
