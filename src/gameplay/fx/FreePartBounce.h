#pragma once
// The holder in front of the camera that a freed part flies to: its authored
// tween animations bounce and spin whatever it holds. Paused between boxes.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/TweenAnimation.h"

class FreePartBounce : public engine::Component {
  public:
    FreePartBounce() = default;
    FreePartBounce(const FreePartBounce&) = default;

    // Every animation back to its start, paused.
    void Pause();
    // Every animation from its start, playing.
    void Restart();

    std::vector<engine::Ref<engine::TweenAnimation>> animations;

  protected:
    // Takes the animations of its own object and pauses them.
    void Awake() override;
};
