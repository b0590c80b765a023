#pragma once
// One element of a room's look that changes with the room's upgrade level
// (objects shown or hidden, materials swapped). The room sets every
// decorator below it to its level.

#include "engine/core/Component.h"

class RoomDecorator : public engine::Component {
  public:
    virtual void SetState(int state) = 0;
};
