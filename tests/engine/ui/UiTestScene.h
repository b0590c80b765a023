#pragma once
// A portrait screen with one root canvas, either in front of an interface
// camera or lying over the screen, and helpers to hang rectangles on it.

#include <ostream>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

enum class CanvasKind { Camera, Screen };

inline const char* KindName(CanvasKind kind) {
    return kind == CanvasKind::Camera ? "Camera" : "Screen";
}
inline void PrintTo(CanvasKind kind, std::ostream* out) {
    *out << KindName(kind);
}

struct UiTestScene {
    explicit UiTestScene(World& worldIn, CanvasKind kind) : world(worldIn) {
        world.screen() = {1080, 1920};
        if (kind == CanvasKind::Camera) {
            Object* camObject = world.CreateObject("UiCamera");
            // Off the axes and turned, so placement mistakes show.
            camObject->transform().SetPosition({3.0f, -2.0f, 5.0f});
            camObject->transform().SetRotation(Euler(10.0f, 25.0f, 0.0f));
            camera = camObject->AddComponent<Camera>();
            camera->fieldOfView = 50.0f;
        }
        Object* canvasObject = world.CreateObject("Canvas");
        canvasObject->SetActive(false);
        canvas = canvasObject->AddComponent<Canvas>();
        canvas->worldCamera = Ref<Camera>(camera);
        canvas->planeDistance = 40.0f;
        canvasObject->AddComponent<RectTransform>();
        canvasObject->SetActive(true);
    }

    // A rectangle under `parent` (the canvas when null).
    RectTransform* AddRect(const std::string& name, Object* parent, Vector2 anchorMin,
                           Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 position) {
        Object* o = world.CreateObject(name, parent != nullptr ? parent : &canvas->gameObject());
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    // A centred rectangle of that size at a canvas position.
    RectTransform* AddBox(const std::string& name, Object* parent, Vector2 size, Vector2 position) {
        return AddRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    }
    Vector2 ScreenAt(Vector2 canvasPoint) const { return canvas->CanvasToScreenPoint(canvasPoint); }

    World& world;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::test
