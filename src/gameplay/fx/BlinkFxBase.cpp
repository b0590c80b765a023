/*
 * Drives a blink from a clock that Update steps and that answers with a look only when it changes.
 * Trigger shows the blink look itself, because the clock starts in phase 0 and reports no change
 * for it. Later switches go to the look methods of the derived kind.
 */
#include "gameplay/fx/BlinkFxBase.h"

#include <cmath>

#include "engine/core/Time.h"

void BlinkClock::Start(float now) {
    totalDuration = looping ? duration * static_cast<float>(loops) : duration;
    currentLoop = 0;
    startTime = now;
    active = true;
}

BlinkClock::Look BlinkClock::Step(float now) {
    if (!active)
        return Look::Same;
    Look step = Look::Same;
    if (looping && duration > 0.0f) {
        // With a duration of 0.2 and 3 loops, 0.25 s is phase 1 (normal) and 0.45 s is phase 2
        // (blink). If a long frame skips a phase, the parity still picks the right look.
        const int phase = static_cast<int>(std::floor((now - startTime) / duration));
        if (phase != currentLoop) {
            step = phase % 2 != 0 ? Look::Standard : Look::Blink;
            currentLoop = phase;
        }
    }
    // Comes after the phase check so that the end overrides a blink phase: with 2 loops of 0.2,
    // 0.41 s is phase 2 but must show the normal look.
    if (now > startTime + totalDuration) {
        active = false;
        step = Look::Standard;
    }
    return step;
}

BlinkFxBase::BlinkFxBase(const BlinkFxBase& other) : Component(other), target(other.target) {
    clock.duration = other.clock.duration;
    clock.loops = other.clock.loops;
    clock.looping = other.clock.looping;
}

void BlinkFxBase::Trigger() {
    // The normal look is taken only from rest.
    if (!clock.active)
        Init();
    clock.Start(engine::Time::time());
    SetAsBlink();
}

void BlinkFxBase::Trigger(float duration) {
    clock.duration = duration;
    Trigger();
}

void BlinkFxBase::Kill() {
    clock.active = false;
    SetAsStandard();
}

void BlinkFxBase::Update() {
    clock.Tick(
        engine::Time::time(), [this] { SetAsBlink(); }, [this] { SetAsStandard(); });
}
