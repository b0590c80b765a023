#pragma once
// Base of the interface controls a finger can press (buttons, toggles).
// Presses reach a control only through engine::ui (Click, TapAt), which
// refuses a control that is hidden, disabled or not interactable.

#include "engine/core/Component.h"

namespace engine {

class Selectable;

namespace ui {
bool Click(Selectable& control);
}

class Selectable : public Component {
  public:
    // Off: presses are refused (the control still stops taps under it).
    bool interactable = true;

    // Interactable, enabled and on an object active in the hierarchy.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

  protected:
    // One accepted press.
    virtual void OnPressed() = 0;

  private:
    friend bool ui::Click(Selectable& control);
};

}  // namespace engine
