/*
 * Finds the level mode through Main's controller and passes taps, camera moves and removed parts
 * on to the level code. Nothing is cached: each lookup starts from Main again. The functions that
 * take a mode do nothing with null, so a caller can pass the result of Current straight on, as
 * BoxTape does for its camera cut.
 */
#include "gameplay/box/LevelModeLink.h"

#include "base/modes/GameModeController.h"
#include "engine/core/World.h"
#include "gameplay/box/BoxPart.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/level/Level.h"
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
    // The mode may have no camera system, and then the blend is dropped.
    if (CameraSystem* cameras = mode->GetCameraSystem())
        cameras->BlendTo(cameraName);
}

void CutTo(LevelMode* mode, std::string_view cameraName) {
    if (mode == nullptr)
        return;
    if (CameraSystem* cameras = mode->GetCameraSystem())
        cameras->CutTo(cameraName);
}

void SetAsRemovedPart(BoxPart& part) {
    Level* level = part.GetComponentInParent<Level>(true);
    // A part outside the level's hierarchy is still handed over through this world search.
    if (level == nullptr)
        level = part.gameObject().world().FindObjectOfType<Level>(true);
    if (level != nullptr)
        level->SetAsRemovedPart(part);
}

}  // namespace LevelModeLink
