#pragma once
// Owns the interface screens. Screen templates come from uiElements and are
// registered by their exact class when the manager is set up. A screen is
// made from its template on its first show, as the manager's last child, and
// is then kept and only switched on and off.
//
// Two kinds of showing: the one current panel (drawn behind everything: it is
// moved to be the manager's first child) and overlays, shown and hidden one
// by one. A class shown as a panel and as an overlay gives two objects.
//
// Set-up: create the manager's object inactive, add the Canvas and the
// UiManager, set uiElements, then activate it.

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#include "base/ui/BasePanel.h"
#include "base/ui/UiElementsCollection.h"
#include "base/util/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Tavrel::Base {

class UiManager : public Singleton<UiManager> {
  public:
    // Authored: the screen templates.
    std::shared_ptr<const UiElementsCollection> uiElements;

    // Shows T as the current panel (hiding the previous one, the same object
    // included) and returns it; null, with an error log, when T has no
    // template. The current panel then stays as it was.
    template <PanelType T>
    T* ShowPanel();
    // Shows T as an overlay and returns it; null, with an error log, when T
    // has no template. A first show puts it in front of every screen; a later
    // one leaves it where it was.
    template <PanelType T>
    T* ShowOverlay();
    // Hides the created overlay of T; nothing when there is none.
    template <PanelType T>
    void HideOverlay();
    // Hides the screen only when it is one of the created overlays.
    void HideOverlay(BasePanel* overlay);
    void HideAllOverlays();
    // Moves the created overlay in front of every other screen; nothing when
    // it is not a created overlay.
    template <PanelType T>
    void PushOverlayToFront();
    void PushOverlayToFront(BasePanel* overlay);
    // The created overlay of T, or null; never creates one.
    template <PanelType T>
    T* GetOverlay() const;
    // True when the overlay of T was created and its object is active.
    template <PanelType T>
    bool IsOverlayActive() const;

    // The panel shown last, or null before the first ShowPanel.
    BasePanel* GetCurrentPanel() const { return currentPanel_.Get(); }
    // The current panel when it is a T (subclasses count), else null.
    template <class T>
    T* GetCurrentPanelAs() const;
    // True, and the panel, when the current panel is exactly a T.
    template <PanelType T>
    bool TryGetCurrentPanel(T*& panel) const;

    // The canvas on the manager's object, the camera it renders with, and
    // its size as recorded before the first frame.
    engine::Canvas* Canvas() const;
    engine::Camera* Camera() const;
    engine::Vector2 CanvasSize() const { return canvasSize_; }

  protected:
    void OnAwake() override;
    void Start() override;

  private:
    using PanelMap = std::map<std::type_index, engine::Ref<BasePanel>>;

    BasePanel* Obtain(PanelMap& map, std::type_index type, std::string_view typeName);
    BasePanel* ShowPanel(std::type_index type, std::string_view typeName);
    BasePanel* ShowOverlay(std::type_index type, std::string_view typeName);
    BasePanel* FindOverlay(std::type_index type) const;
    bool IsCreatedOverlay(const BasePanel* overlay) const;

    PanelMap panelTemplates_;
    PanelMap panels_;
    PanelMap overlays_;
    engine::Ref<BasePanel> currentPanel_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Vector2 canvasSize_{0.0f, 0.0f};
};

template <PanelType T>
T* UiManager::ShowPanel() {
    return dynamic_cast<T*>(ShowPanel(typeid(T), T::kPanelTypeName));
}

template <PanelType T>
T* UiManager::ShowOverlay() {
    return dynamic_cast<T*>(ShowOverlay(typeid(T), T::kPanelTypeName));
}

template <PanelType T>
void UiManager::HideOverlay() {
    if (BasePanel* overlay = FindOverlay(typeid(T)))
        overlay->Hide();
}

template <PanelType T>
void UiManager::PushOverlayToFront() {
    PushOverlayToFront(FindOverlay(typeid(T)));
}

template <PanelType T>
T* UiManager::GetOverlay() const {
    return dynamic_cast<T*>(FindOverlay(typeid(T)));
}

template <PanelType T>
bool UiManager::IsOverlayActive() const {
    const BasePanel* overlay = FindOverlay(typeid(T));
    return overlay != nullptr && overlay->gameObject().activeSelf();
}

template <class T>
T* UiManager::GetCurrentPanelAs() const {
    return dynamic_cast<T*>(currentPanel_.Get());
}

template <PanelType T>
bool UiManager::TryGetCurrentPanel(T*& panel) const {
    BasePanel* current = currentPanel_.Get();
    panel =
        current != nullptr && typeid(*current) == typeid(T) ? static_cast<T*>(current) : nullptr;
    return panel != nullptr;
}

}  // namespace Tavrel::Base
