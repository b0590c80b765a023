#pragma once
// The phase of the level, shared by the level, the level mode and the screens.
// There is no value 4.

#include "base/values/BaseValue.h"
#include "base/values/BaseValueListener.h"

enum class GameState {
    Start = 0,
    Ingame = 1,
    Solved = 2,
    PartFree = 3,
    PartPlaced = 5,
    GameOver = 20
};

class GameStateValue : public Tavrel::Base::BaseValue<GameState> {};
class GameStateListener : public Tavrel::Base::BaseValueListener<GameState, GameStateValue> {};
