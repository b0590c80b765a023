#pragma once
// A blink that sets one colour on the materials of the renderers under the
// target.

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "gameplay/fx/BlinkFxBase.h"

class BlinkFxColor : public BlinkFxBase {
  public:
    BlinkFxColor() = default;
    // A copy keeps the authored colour; it captures its own normal look.
    BlinkFxColor(const BlinkFxColor& other) : BlinkFxBase(other), color(other.color) {}

    engine::Color color = engine::Color::kRed;  // authored

  protected:
    void Init() override;
    void SetAsBlink() override;
    void SetAsStandard() override;

  private:
    std::vector<std::pair<engine::Ref<engine::Renderer>, engine::Color>> stdColors_;
};
