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

// The level mode grows its tap counter and camera system with the level loop;
// until then these calls do nothing.
template <class M>
void RegisterTapOn(M& mode, bool success) {
    if constexpr (requires { mode.RegisterTap(success); })
        mode.RegisterTap(success);
}

template <class M>
CameraSystem* CameraSystemOf(M& mode) {
    if constexpr (requires { mode.GetCameraSystem(); }) {
        return mode.GetCameraSystem();
    } else if constexpr (requires { mode.camSystem.Get(); }) {
        return mode.camSystem.Get();
    } else {
        return nullptr;
    }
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
        RegisterTapOn(*mode, success);
}

void BlendTo(LevelMode* mode, std::string_view cameraName) {
    if (mode == nullptr)
        return;
    if (CameraSystem* cameras = CameraSystemOf(*mode))
        cameras->BlendTo(cameraName);
}

}  // namespace LevelModeLink
