#pragma once
// A timed box challenge: the level from which it is open, its time limit and
// the box to open. A challenge is known by its box.

#include "engine/core/Ref.h"

class Box;

class ChallengeData {
  public:
    enum class State { Open = 0, Failed = 1, Completed = 2, Closed = 3, Unknown = 5 };

    int level = 0;
    int seconds = 0;
    engine::Ref<Box> box;
};
