/*
 * Moves the bar's fill toward each reported value with a single tween that reads and writes the
 * fill through barFill, so a new value takes over from wherever the bar stands.
 */
#include "meta/screens/IngameBoxProgress.h"

#include <cmath>

#include "engine/tween/PropertyTweens.h"

void IngameBoxProgress::Awake() {
    // One reusable tween: restarted from the current fill on every update.
    barFillTween_ = engine::TweenTo<float>([this] { return Fill(); },
                                           [this](const float& v) {
                                               if (engine::Image* bar = barFill.Get())
                                                   bar->SetFillAmount(v);
                                           },
                                           1.0f, 0.2f, this)
                        .SetEase(engine::Ease::Linear)
                        .SetAutoKill(false)
                        .Pause();
}

float IngameBoxProgress::Fill() const {
    const engine::Image* bar = barFill.Get();
    return bar != nullptr ? bar->fillAmount() : 0.0f;
}

void IngameBoxProgress::OnProgressUpdated(float progress) {
    const float from = Fill();
    // The duration grows with the distance, which keeps the speed constant: 0.2 to 0.6 takes 0.4 *
    // 1.5 = 0.6 s, and falling back takes as long.
    barFillTween_.ChangeValues<float>(from, progress, std::abs(progress - from) * 1.5f).Play();
}

void IngameBoxProgress::OnDisable() {
    // Paused before the reset, so the tween does not write over the zero.
    barFillTween_.Pause();
    if (engine::Image* bar = barFill.Get())
        bar->SetFillAmount(0.0f);
}
