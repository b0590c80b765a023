#pragma once
// The bridge's own exit prompt: an inactive child "ExitPanel" of a canvas,
// with a confirm and a cancel button.

#include "engine/core/Component.h"

namespace Zg {

class ExitPanel : public engine::Component {
  public:
    // Quits the app through the engine.
    void SureClick();
    // Hides the prompt again.
    void CancleClick();
};

}  // namespace Zg
