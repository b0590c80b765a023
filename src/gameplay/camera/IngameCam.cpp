/*
 * Zooms by tweening the transposer's follow offset between the offset recorded in Awake and a
 * slightly shorter one. Both directions share one tween handle and kill the running tween first,
 * so two tweens never write the offset together.
 */
#include "gameplay/camera/IngameCam.h"

#include "engine/tween/PropertyTweens.h"

namespace {
// Scales the whole vector: an offset of (0, 10, -4) becomes (0, 9.75, -3.9), closer along the same
// line.
constexpr float kRipZoom = 0.975f;
constexpr float kRipZoomInSeconds = 0.05f;
}  // namespace

void IngameCam::Awake() {
    virtualCamera = GetComponent<engine::VirtualCamera>();
    transposer = GetComponent<engine::Transposer>();
    if (const engine::Transposer* body = transposer.Get())
        followerOffsetStd = body->followOffset;
}

engine::Tween IngameCam::TweenOffset(const engine::Vector3& to, float duration) {
    const engine::Ref<engine::Transposer> body = transposer;
    if (!body)
        return {};
    // The lambdas hold a Ref and test it on each call, because the transposer may go away while
    // the tween runs.
    return engine::TweenTo<engine::Vector3>(
        [body] {
            return body ? body->followOffset : engine::Vector3{0.0f, 0.0f, 0.0f};
        },
        [body](const engine::Vector3& v) {
            if (engine::Transposer* t = body.Get())
                t->followOffset = v;
        },
        to, duration, body);
}

void IngameCam::DoRipZoomIn(float /*duration*/) {
    zoomTween.Kill();
    // Scaled from the recorded offset, not the current one, so repeated rips do not add up.
    zoomTween = TweenOffset(followerOffsetStd * kRipZoom, kRipZoomInSeconds);
}

void IngameCam::DoRipZoomOut(float duration) {
    zoomTween.Kill();
    zoomTween = TweenOffset(followerOffsetStd, duration).SetEase(engine::Ease::Linear);
}
