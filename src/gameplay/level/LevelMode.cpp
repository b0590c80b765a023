#include "gameplay/level/LevelMode.h"

#include "engine/log/Log.h"

void LevelMode::OnEnter() {
    GameMode::OnEnter();
    engine::Log::Info("LevelMode entered");
}
