#pragma once
// Keeps one blink running at a time: a newly reported blink stops the one
// before it, which shows its normal look again.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/fx/BlinkFxBase.h"

class BlinkFxController : public engine::Component {
  public:
    BlinkFxController() = default;
    BlinkFxController(const BlinkFxController&) = default;

    // Does not trigger `blinkFx` itself: wire it before the blink's own trigger.
    void OnBlinkTriggered(BlinkFxBase* blinkFx) {
        BlinkFxBase* previous = activeFx.Get();
        if (previous != nullptr && previous->Active())
            previous->Kill();
        activeFx = engine::Ref<BlinkFxBase>(blinkFx);
    }

    engine::Ref<BlinkFxBase> activeFx;
};
