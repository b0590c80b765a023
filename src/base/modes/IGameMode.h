/*
 * Hooks through which GameModeController registers a mode, enters it, leaves it or resets it.
 */
#pragma once

namespace Tavrel::Base {

class GameModeController;

class IGameMode {
  public:
    virtual ~IGameMode() = default;
    virtual void Init(GameModeController* controller) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnReset() = 0;
};

}  // namespace Tavrel::Base
