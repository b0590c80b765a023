/*
 * Takes a point through screen space: projected by the seeing camera, then placed on the interface
 * canvas. If a camera, world, screen manager or canvas it needs is missing, the input comes back
 * unchanged.
 */
#include "meta/screens/UiWorldPoint.h"

#include "base/ui/UiManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

engine::Vector3 UiWorldPoint(const engine::Vector3& world, const engine::Camera* seenBy) {
    engine::World* current = engine::World::TryCurrent();
    if (seenBy == nullptr || current == nullptr)
        return world;
    const auto* ui = Tavrel::Base::UiManager::Find();
    const engine::Canvas* canvas = ui != nullptr ? ui->Canvas() : nullptr;
    if (canvas == nullptr)
        return world;
    const engine::Vector3 screen3 = seenBy->WorldToScreenPoint(world);
    // The depth is dropped here, so two points on one line of sight from `seenBy` land on the same
    // interface point.
    const engine::Vector2 screen{screen3.x, screen3.y};
    if (const engine::Camera* uiCamera = canvas->camera())
        return uiCamera->ScreenPointToRay(screen).GetPoint(canvas->planeDistance);
    return canvas->ScreenToWorldPoint(screen);
}
