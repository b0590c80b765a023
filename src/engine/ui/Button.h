#pragma once
// A pressable button; its click listeners run in the order they were added.

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    Event<> onClick;

  protected:
    void OnPressed() override { onClick.Invoke(); }
};

}  // namespace engine
