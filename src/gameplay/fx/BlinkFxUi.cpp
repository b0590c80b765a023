/*
 * Blinks interface images by overwriting their colour, on the shared clock but outside the
 * BlinkFxBase hierarchy. Triggering from rest records colours, then starts the clock and shows the
 * blink colour; Update applies the later switches. The recorded list does not know its target, so
 * retargeting has to restore and empty it first.
 */
#include "gameplay/fx/BlinkFxUi.h"

#include "engine/core/Time.h"
#include "gameplay/fx/BlinkTargets.h"

void BlinkFxUi::Trigger() {
    if (!clock.active)
        blink::Capture(target.Get(), stdColors_, [](const engine::Image& i) { return i.color; });
    clock.Start(engine::Time::time());
    SetBlinkMat();
}

void BlinkFxUi::Trigger(float duration) {
    clock.duration = duration;
    Trigger();
}

void BlinkFxUi::Kill() {
    clock.active = false;
    SetStdMat();
}

void BlinkFxUi::TriggerOn(engine::Component* component) {
    engine::Object* object = component != nullptr ? &component->gameObject() : nullptr;
    if (object != target.Get()) {
        // The old target must not keep the blink colour it may show now.
        SetStdMat();
        // Capture only appends, so the old object's images would otherwise blink along with the
        // new ones.
        stdColors_.clear();
        // Trigger captures only from rest, and the new target's images still have to be recorded.
        clock.active = false;
    }
    target = engine::Ref<engine::Object>(object);
    Trigger();
}

void BlinkFxUi::TriggerOnWithLoops(engine::Component* component, int loops) {
    // Both settings stay on the clock, so later plain triggers loop as well.
    clock.loops = loops;
    clock.looping = true;
    TriggerOn(component);
}

void BlinkFxUi::Update() {
    clock.Tick(
        engine::Time::time(), [this] { SetBlinkMat(); }, [this] { SetStdMat(); });
}

void BlinkFxUi::SetBlinkMat() {
    blink::ForEachAlive(stdColors_,
                        [this](engine::Image& i, const engine::Color&) { i.color = color; });
}

void BlinkFxUi::SetStdMat() {
    blink::ForEachAlive(stdColors_, [](engine::Image& i, const engine::Color& c) { i.color = c; });
}
