#pragma once
// The interface's blink: one colour on the images under the target, with the
// timing of every blink. Scene events aim it at a component's object.

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "gameplay/fx/BlinkFxBase.h"

class BlinkFxUi : public engine::Component {
  public:
    BlinkFxUi() = default;
    // A copy keeps the authored settings and starts at rest.
    BlinkFxUi(const BlinkFxUi& other)
        : Component(other),
          target(other.target),
          color(other.color),
          useMaterial(other.useMaterial) {
        clock.duration = other.clock.duration;
        clock.loops = other.clock.loops;
        clock.looping = other.clock.looping;
    }

    void Trigger();
    void Trigger(float duration);
    void Kill();
    // Blinks the component's object; another object than the current target
    // first gets the old one's colours back and forgets them.
    void TriggerOn(engine::Component* component);
    void TriggerOnWithLoops(engine::Component* component, int loops);

    float Duration() const { return clock.duration; }
    bool Active() const { return clock.active; }

    // --- authored
    engine::Ref<engine::Object> target;
    engine::Color color = engine::Color::kRed;
    bool useMaterial = false;  // not read
    BlinkClock clock;

  protected:
    void Update() override;

  private:
    void SetBlinkMat();
    void SetStdMat();

    std::vector<std::pair<engine::Ref<engine::Image>, engine::Color>> stdColors_;
};
