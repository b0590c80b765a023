/*
 * Collects the tween animations of its own object in Awake, then rewinds or restarts them as a
 * group, skipping those that no longer exist.
 */
#include "gameplay/fx/FreePartBounce.h"

#include "engine/core/Object.h"

void FreePartBounce::Awake() {
    animations.clear();
    for (engine::TweenAnimation* animation : gameObject().GetComponents<engine::TweenAnimation>())
        animations.emplace_back(animation);
    // Must follow the loop, since Pause reaches only listed animations.
    Pause();
}

void FreePartBounce::Pause() {
    for (const auto& animation : animations) {
        if (engine::TweenAnimation* a = animation.Get())
            a->Rewind();
    }
}

void FreePartBounce::Restart() {
    for (const auto& animation : animations) {
        if (engine::TweenAnimation* a = animation.Get())
            a->Restart();
    }
}
