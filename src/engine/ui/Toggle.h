#pragma once
// An on/off switch; a press flips it. Every change of isOn raises
// onValueChanged with the new state, except SetIsOnWithoutNotify.

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
  public:
    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on) {
        if (isOn_ == on)
            return;
        isOn_ = on;
        onValueChanged.Invoke(on);
    }
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    Event<bool> onValueChanged;

  protected:
    void OnPressed() override { SetIsOn(!isOn_); }

  private:
    bool isOn_ = true;
};

}  // namespace engine
