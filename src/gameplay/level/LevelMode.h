#pragma once
// The game's only mode: the conductor of the level loop.

#include "base/modes/GameMode.h"

class LevelMode : public Tavrel::Base::GameMode {
public:
    void OnEnter() override;
};
