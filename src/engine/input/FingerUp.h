#pragma once
// Reports every finger in the frame it is lifted, taps included. Fingers that
// went down on the UI are left out unless asked for.

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/input/Finger.h"

namespace engine {

class FingerUp : public Component {
  public:
    FingerUp() = default;
    // A copy keeps the settings and the listeners.
    FingerUp(const FingerUp&) = default;

    // The finger is valid during the call only.
    Event<const Finger&> onFinger;
    bool ignoreStartedOverGui = true;

  protected:
    void Update() override;
};

}  // namespace engine
