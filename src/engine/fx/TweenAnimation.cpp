/*
 * Drives one transform tween through a lazily made handle: each public call goes through
 * EnsureTween, which builds the tween on first use and hands back the same one while it is active.
 */
#include "engine/fx/TweenAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

void TweenAnimation::Play() {
    EnsureTween().Play();
}

void TweenAnimation::Pause() {
    EnsureTween().Pause();
}

void TweenAnimation::Rewind() {
    EnsureTween().Rewind();
}

void TweenAnimation::Restart() {
    EnsureTween().Restart();
}

void TweenAnimation::Start() {
    // Read before EnsureTween, which makes the tween active; if game code already played or paused
    // it, autoPlay does not override that.
    const bool made = tween_.IsActive();
    Tween& tween = EnsureTween();
    if (!made && autoPlay)
        tween.Play();
}

Tween& TweenAnimation::EnsureTween() {
    if (tween_.IsActive())
        return tween_;
    Transform& t = transform();
    switch (kind) {
        case Kind::LocalMove:
            tween_ = TweenLocalMove(t, endValue, duration);
            break;
        case Kind::LocalRotate:
            tween_ = TweenLocalRotate(t, endValue, duration, RotateMode::FastBeyond360);
            break;
        case Kind::Scale:
            tween_ = TweenScale(t, endValue, duration);
            break;
    }
    tween_.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetRelative(relative);
    // Kept after completion for Restart, and paused so that only the caller starts it.
    tween_.SetAutoKill(false).SetLink(Ref<Entity>(this)).Pause();
    return tween_;
}

}  // namespace engine
