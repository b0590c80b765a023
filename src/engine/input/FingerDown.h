#pragma once
// Reports every finger in the frame it touches down, with the finger as the
// input layer sees it then. Fingers that went down on the UI are left out
// unless asked for, so a press on a button never reaches the world behind it.

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/input/Finger.h"

namespace engine {

class FingerDown : public Component {
  public:
    FingerDown() = default;
    // A copy keeps the settings and the listeners.
    FingerDown(const FingerDown&) = default;

    // The finger is valid during the call only.
    Event<const Finger&> onFinger;
    bool ignoreStartedOverGui = true;

  protected:
    void Update() override;
};

}  // namespace engine
