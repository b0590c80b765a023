#pragma once
// An interface image: colour and fill amount (0 to 1). Nothing is drawn.

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

class Image : public Component {
public:
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
