#include "meta/house/ToHouseTransition.h"

#include "engine/log/Log.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenSystem.h"

void ToHouseTransition::OnEnable() {
    isOn_ = false;
    PlayEnter();
}

void ToHouseTransition::OnDisable() {
    // A fade still running must not flip the state after the object is gone.
    engine::KillTweensOf(*this);
    isOn_ = false;
}

void ToHouseTransition::PlayEnter() {
    if (engine::SpriteRenderer* sprite = black.Get())
        sprite->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    FadeTo(1.0f, true);
}

void ToHouseTransition::PlayExit() {
    FadeTo(0.0f, false);
}

void ToHouseTransition::FadeTo(float alpha, bool onAtEnd) {
    engine::KillTweensOf(*this);
    if (black.Get() == nullptr) {
        // The routines wait for IsOn: without a sprite the cut happens at once
        // rather than never.
        engine::Log::Warning("ToHouseTransition on '" + name() +
                             "' has no black sprite; the view cuts without a fade");
        isOn_ = onAtEnd;
        return;
    }
    const engine::Ref<engine::SpriteRenderer> sprite = black;
    engine::TweenFade([sprite] { return sprite ? sprite->color : engine::Color::kClear; },
                      [sprite](const engine::Color& c) {
                          if (sprite)
                              sprite->color = c;
                      },
                      alpha, kFadeSeconds, engine::Ref<engine::Entity>(this))
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([this, onAtEnd] { isOn_ = onAtEnd; });
}
