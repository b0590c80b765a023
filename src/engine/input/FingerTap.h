#pragma once
// Reports every tap of a finger, whatever it touched: in the frame a finger is
// lifted as a tap, `onScreenTap` is raised with its screen position. Taps of
// fingers that went down on the UI are left out unless asked for. The
// listener decides (usually by a ScreenQuery) whether the tap was on it.

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/math/Types.h"

namespace engine {

class FingerTap : public Component {
  public:
    FingerTap() = default;
    // A copy keeps the settings and the listeners.
    FingerTap(const FingerTap&) = default;

    Event<Vector2> onScreenTap;
    bool ignoreStartedOverGui = true;

  protected:
    void Update() override;
};

}  // namespace engine
