/*
 * Creates screens on demand from registered templates and keeps them for reuse. OnAwake indexes
 * the templates by exact type; ShowPanel and ShowOverlay then go through Obtain, each with its own
 * map, so panel and overlay instances never mix. Draw order follows the order of the manager's
 * children, which the show and push methods rearrange. The maps hold handles, so a screen
 * destroyed elsewhere reads as null.
 */
#include "base/ui/UiManager.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Types.h"
#include "engine/ui/Canvas.h"

namespace Tavrel::Base {

void UiManager::OnAwake() {
    // A missing canvas is only logged: templates are still registered, Camera() gives null and the
    // recorded size stays 0 by 0.
    canvas_ = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
    if (!canvas_) {
        engine::Log::Error("UiManager on '" + gameObject().name() +
                           "' has no Canvas on its object; screens have no camera");
    }
    panelTemplates_.clear();
    if (!uiElements) {
        engine::Log::Error("UiManager on '" + gameObject().name() +
                           "' has no UiElementsCollection; no screen can be shown");
        return;
    }
    for (const auto& ref : uiElements->panels) {
        const BasePanel* panel = ref.Get();
        if (panel == nullptr) {
            engine::Log::Error("UiElementsCollection holds an empty entry; it is skipped");
            continue;
        }
        // Dereferenced so that typeid gives the screen's concrete class, the same key that
        // typeid(T) yields in the header's templates.
        const std::type_index type = typeid(*panel);
        if (panelTemplates_.contains(type)) {
            // A configuration error: registration stops at the second template.
            engine::Log::Error(
                "Panel template listed twice: " + std::string(panel->PanelTypeName()) +
                "; the templates after it are not registered");
            return;
        }
        panelTemplates_.emplace(type, ref);
    }
}

void UiManager::Start() {
    if (const engine::Canvas* canvas = canvas_.Get())
        canvasSize_ = canvas->size();
}

engine::Canvas* UiManager::Canvas() const {
    return canvas_.Get();
}

engine::Camera* UiManager::Camera() const {
    const engine::Canvas* canvas = canvas_.Get();
    return canvas != nullptr ? canvas->camera() : nullptr;
}

// Returns the live instance kept in the given map, or instantiates the template under the manager
// and stores it there. Null means there is no usable template, and callers must check for it.
BasePanel* UiManager::Obtain(PanelMap& map, std::type_index type, std::string_view typeName) {
    if (auto it = map.find(type); it != map.end()) {
        BasePanel* kept = it->second.Get();
        // An object already marked for destruction can still be reached through its handle, so it
        // is treated as gone too.
        if (kept != nullptr && !kept->IsDestroying())
            return kept;
        // Destroyed by someone else: made afresh from the template below.
        map.erase(it);
    }
    BasePanel* created = nullptr;
    if (auto it = panelTemplates_.find(type); it != panelTemplates_.end()) {
        if (const BasePanel* source = it->second.Get()) {
            created = gameObject().world().Instantiate(*source, &gameObject());
        }
    }
    if (created == nullptr) {
        engine::Log::Error("Panel of type " + std::string(typeName) + " does not exist in list");
        return nullptr;
    }
    engine::Transform& t = created->transform();
    t.SetPositionAndRotation(transform().position(), engine::kQuaternionIdentity);
    // Set after the world rotation, so this one decides: the screen ends up turned exactly as the
    // manager is.
    t.SetLocalRotation(engine::kQuaternionIdentity);
    map[type] = engine::Ref<BasePanel>(created);
    return created;
}

BasePanel* UiManager::ShowPanel(std::type_index type, std::string_view typeName) {
    // Obtained before anything is hidden, so a failure leaves the current panel visible.
    BasePanel* panel = Obtain(panels_, type, typeName);
    if (panel == nullptr)
        return nullptr;
    // Also when the same panel is asked for again: it is hidden and shown.
    if (BasePanel* current = currentPanel_.Get())
        current->Hide();
    panel->Show();
    currentPanel_ = engine::Ref<BasePanel>(panel);
    // A new screen starts as the last child: with panel A and overlays X and Y, showing B first
    // gives A, X, Y, B, and this makes it B, A, X, Y, behind the overlays.
    panel->transform().SetAsFirstSibling();
    return panel;
}

BasePanel* UiManager::ShowOverlay(std::type_index type, std::string_view typeName) {
    BasePanel* overlay = Obtain(overlays_, type, typeName);
    if (overlay != nullptr)
        overlay->Show();
    return overlay;
}

BasePanel* UiManager::FindOverlay(std::type_index type) const {
    auto it = overlays_.find(type);
    // Null both when the overlay was never created and when its object is gone.
    return it != overlays_.end() ? it->second.Get() : nullptr;
}

bool UiManager::IsCreatedOverlay(const BasePanel* overlay) const {
    if (overlay == nullptr)
        return false;
    // Compares objects, not types: if a class is shown both ways, its panel instance does not
    // count as an overlay.
    for (const auto& [type, ref] : overlays_) {
        if (ref.Get() == overlay)
            return true;
    }
    return false;
}

void UiManager::HideOverlay(BasePanel* overlay) {
    if (IsCreatedOverlay(overlay))
        overlay->Hide();
}

void UiManager::HideAllOverlays() {
    // A Hide override may show or hide other screens: walk a copy.
    std::vector<engine::Ref<BasePanel>> shown;
    // Takes in overlays that are already hidden, so their Hide runs again. One created during the
    // walk is not in the copy and stays shown; one destroyed meanwhile reads as null and is
    // skipped.
    for (const auto& [type, ref] : overlays_)
        shown.push_back(ref);
    for (const auto& ref : shown) {
        if (BasePanel* overlay = ref.Get())
            overlay->Hide();
    }
}

void UiManager::PushOverlayToFront(BasePanel* overlay) {
    // Changes the order only; a hidden overlay stays hidden.
    if (IsCreatedOverlay(overlay))
        overlay->transform().SetAsLastSibling();
}

}  // namespace Tavrel::Base
