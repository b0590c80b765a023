/*
 * Wraps the button component on the same object and keeps one tap-sound listener on its click
 * event beside the screens' own actions. Every access goes through Button(), which looks the
 * component up when needed, so calls made before Awake work too. Without a component, changes are
 * ignored and interactable() is false.
 */
#include "meta/screens/TavrelButton.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

void TavrelButton::Awake() {
    if (engine::Button* wrapped = Button())
        AddTapSound(*wrapped);
    else
        engine::Log::Warning("TavrelButton on '" + name() + "' has no Button on its object");
}

void TavrelButton::AddTapSound(engine::Button& wrapped) {
    // The handler is built from this object and OnClick, so Contains can recognise one that is
    // already registered.
    const engine::Handler<> tap(this, &TavrelButton::OnClick);
    // A copy of a live button already carries the copied tap listener.
    if (!wrapped.onClick.Contains(tap))
        wrapped.onClick.AddListener(tap);
}

void TavrelButton::OnClick() {
    if (tapSfx)
        tapSfx->Play();
}

void TavrelButton::AddListener(engine::Handler<> call) {
    if (engine::Button* wrapped = Button())
        wrapped->onClick.AddListener(std::move(call));
}

void TavrelButton::RemoveListener(const engine::Handler<>& call) {
    if (engine::Button* wrapped = Button())
        wrapped->onClick.RemoveListener(call);
}

void TavrelButton::RemoveAllListeners() {
    engine::Button* wrapped = Button();
    if (wrapped == nullptr)
        return;
    wrapped->onClick.RemoveAllListeners();
    // Clearing took the tap sound along with the actions, so it is put back before a caller adds
    // new ones.
    AddTapSound(*wrapped);
}

bool TavrelButton::interactable() const {
    const engine::Button* wrapped = Button();
    return wrapped != nullptr && wrapped->interactable;
}

void TavrelButton::SetInteractable(bool on) {
    if (engine::Button* wrapped = Button())
        wrapped->interactable = on;
}

engine::Button* TavrelButton::Button() const {
    // A failed lookup leaves the reference empty, so the next call tries again.
    if (!button_)
        button_ = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    return button_.Get();
}
