/*
 * Keeps a finger graphic over a world position by carrying that position from the main camera's
 * view into the interface camera's. Show stores the hint and both cameras, and LateUpdate projects
 * again while the hint lives.
 */
#include "gameplay/fx/IngameTapTutorial.h"

#include <utility>

#include "base/ui/UiManager.h"
#include "engine/core/Object.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/ui/Canvas.h"

void IngameTapTutorial::Show(engine::Ref<engine::Transform> positionHint) {
    gameObject().SetActive(true);
    currentHint_ = std::move(positionHint);
    // Cameras are taken once per Show; a different main camera is picked up only at the next Show.
    mainCam_ = engine::Ref<engine::Camera>(engine::Camera::main());
    const Tavrel::Base::UiManager* ui = Tavrel::Base::UiManager::Instance();
    uiCam_ = engine::Ref<engine::Camera>(ui != nullptr ? ui->Camera() : nullptr);
}

void IngameTapTutorial::Hide(engine::Ref<engine::Transform> /*positionHint*/) {
    gameObject().SetActive(false);
    currentHint_.Reset();
}

void IngameTapTutorial::LateUpdate() {
    const engine::Transform* hint = currentHint_.Get();
    if (hint == nullptr) {
        // What it pointed at is gone (a picked-up coin, a destroyed box).
        Hide({});
        return;
    }
    const engine::Camera* mainCam = mainCam_.Get();
    const engine::Camera* uiCam = uiCam_.Get();
    const Tavrel::Base::UiManager* ui = Tavrel::Base::UiManager::Instance();
    const engine::Canvas* canvas = ui != nullptr ? ui->Canvas() : nullptr;
    // The finger stays where it was until both cameras and the canvas are available.
    if (mainCam == nullptr || uiCam == nullptr || canvas == nullptr)
        return;
    // The world point becomes a screen point of the main camera, then a ray of the interface
    // camera, and the finger goes where that ray meets the canvas plane.
    const engine::Vector3 screen = mainCam->WorldToScreenPoint(hint->position());
    const engine::Ray ray = uiCam->ScreenPointToRay({screen.x, screen.y});
    // With a planeDistance of 100 the plane passes through (0, 0, 100) and faces back along z.
    const engine::Plane plane(engine::Vector3{0.0f, 0.0f, -1.0f},
                              engine::Vector3{0.0f, 0.0f, canvas->planeDistance});
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter))
        return;
    engine::Transform* shown = finger.Get();
    (shown != nullptr ? shown : &transform())->SetPosition(ray.GetPoint(enter));
}
