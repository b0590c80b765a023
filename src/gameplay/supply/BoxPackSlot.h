#pragma once
// One place of a box pack; holds the box made for one ordered puzzle until it
// hops into the queue.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/box/Box.h"

class BoxPackSlot : public engine::Component {
  public:
    engine::Ref<Box> box;
};
