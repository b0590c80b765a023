#include "gameplay/box/LevelModeLink.h"

#include "base/modes/GameModeController.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/startup/Main.h"

namespace {

Tavrel::Base::GameModeController* Controller() {
    Main* main = Main::Instance();
    return main != nullptr ? main->GameController() : nullptr;
}

}  // namespace

namespace LevelModeLink {

LevelMode* Current() {
    Tavrel::Base::GameModeController* controller = Controller();
    LevelMode* mode = nullptr;
    if (controller != nullptr && controller->TryGetCurrentGameMode(mode))
        return mode;
    return nullptr;
}

LevelMode* Registered() {
    Tavrel::Base::GameModeController* controller = Controller();
    return controller != nullptr ? controller->GetGameMode<LevelMode>() : nullptr;
}

void RegisterTap(LevelMode* mode, bool success) {
    if (mode != nullptr)
        mode->RegisterTap(success);
}

void BlendTo(LevelMode* mode, std::string_view cameraName) {
    if (mode == nullptr)
        return;
    if (CameraSystem* cameras = mode->GetCameraSystem())
        cameras->BlendTo(cameraName);
}

}  // namespace LevelModeLink
