#include "gameplay/level/LevelMode.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "gameplay/camera/CameraSystem.h"

void LevelMode::OnEnter() {
    GameMode::OnEnter();
    if (camSystem.Get() == nullptr)
        camSystem = engine::Ref<CameraSystem>(GetComponentInChildren<CameraSystem>());
    engine::Log::Info("LevelMode entered");
}

void LevelMode::RegisterTap(bool success) {
    if (boxInput)
        boxInput->SetValue(success);
    if (success) {
        ++tapCounterSuccess;
    } else {
        ++tapCounterFail;
    }
}

CameraSystem* LevelMode::GetCameraSystem() const {
    return camSystem.Get();
}
