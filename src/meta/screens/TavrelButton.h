#pragma once
// The button of every screen: wraps the interface button on its object and
// plays its tap sound on every click. Screens add their actions through it,
// and clearing its listeners never silences it.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "gameplay/startup/AudioSfx.h"

class TavrelButton : public engine::Component {
  public:
    TavrelButton() = default;
    TavrelButton(const TavrelButton&) = default;

    // Plays the tap sound, when one is set.
    void OnClick();

    void AddListener(engine::Handler<> call);
    template <class T, class R>
    void AddListener(std::type_identity_t<T>* target, R (T::*method)()) {
        AddListener(engine::Handler<>(target, method));
    }
    void RemoveListener(const engine::Handler<>& call);
    template <class T, class R>
    void RemoveListener(std::type_identity_t<T>* target, R (T::*method)()) {
        RemoveListener(engine::Handler<>(target, method));
    }
    // Every listener goes, then the tap sound comes back.
    void RemoveAllListeners();

    bool interactable() const;
    void SetInteractable(bool interactable);

    // The button on the same object, looked up on first use; null without one.
    engine::Button* Button() const;

    // Authored; may be empty.
    std::shared_ptr<AudioSfx> tapSfx;

  protected:
    void Awake() override;

  private:
    void AddTapSound(engine::Button& wrapped);

    mutable engine::Ref<engine::Button> button_;
};
