#pragma once
// An interface image: sprite name, colour and fill amount (0 to 1). Nothing is
// drawn; the state is kept for the game and its tests.

#include <algorithm>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

    std::string sprite;

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
