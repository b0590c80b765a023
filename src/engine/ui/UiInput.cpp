#include "engine/ui/UiInput.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

std::string PathOf(const Object& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

bool IsRaycastTarget(const Object& object) {
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled())
            continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            if (graphic->raycastTarget)
                return true;
        } else if (dynamic_cast<const Selectable*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

// Depth first in drawing order; the last hit is the topmost.
void HitTree(Object& object, const Vector2& screen, Object*& topmost) {
    if (!object.activeSelf())
        return;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        if (IsRaycastTarget(object) && rect->ContainsScreenPoint(screen))
            topmost = &object;
    }
    for (Transform* child : object.transform().children())
        HitTree(child->gameObject(), screen, topmost);
}

}  // namespace

bool Click(Selectable& control) {
    const Object& object = control.gameObject();
    const char* refusal = nullptr;
    if (object.IsTemplate() || !object.activeInHierarchy()) {
        refusal = "is inactive in the hierarchy";
    } else if (control.IsDestroying()) {
        refusal = "is being destroyed";
    } else if (!control.enabled() || !control.isActiveAndEnabled()) {
        refusal = "is disabled";
    } else if (!control.interactable) {
        refusal = "is not interactable";
    }
    if (refusal != nullptr) {
        Log::Warning("Click refused: '" + PathOf(object) + "' " + refusal);
        return false;
    }
    control.OnPressed();
    return true;
}

Object* RaycastObject(const Vector2& screen) {
    World* world = World::TryCurrent();
    if (world == nullptr)
        return nullptr;
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world->FindObjectsOfType<Canvas>()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    Object* topmost = nullptr;
    for (Canvas* canvas : canvases) {
        canvas->UpdatePlacement();
        HitTree(canvas->gameObject(), screen, topmost);
    }
    return topmost;
}

bool IsPointerOverUi(const Vector2& screen) {
    return RaycastObject(screen) != nullptr;
}

Selectable* SelectableAt(const Vector2& screen) {
    const Object* hit = RaycastObject(screen);
    for (const Transform* t = hit != nullptr ? &hit->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* control = dynamic_cast<Selectable*>(component.get());
            if (control == nullptr || !control->isActiveAndEnabled())
                continue;
            return control->interactable ? control : nullptr;
        }
    }
    return nullptr;
}

Button* ButtonAt(const Vector2& screen) {
    return dynamic_cast<Button*>(SelectableAt(screen));
}

bool TapAt(const Vector2& screen) {
    Selectable* control = SelectableAt(screen);
    return control != nullptr && Click(*control);
}

}  // namespace engine::ui
