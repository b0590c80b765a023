#pragma once
// The black sprite that covers the screen while the view cuts between the
// play field and the house. Switching its object on starts the cover;
// IsOn turns true once the screen is black, and PlayExit uncovers it again.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class ToHouseTransition : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.08f;

    ToHouseTransition() = default;
    // A copy keeps the sprite; it is not covering.
    ToHouseTransition(const ToHouseTransition& other) : Component(other), black(other.black) {}

    // From transparent to opaque black; IsOn at the end.
    void PlayEnter();
    // Back to transparent; IsOn false at the end.
    void PlayExit();
    bool IsOn() const { return isOn_; }

    engine::Ref<engine::SpriteRenderer> black;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void FadeTo(float alpha, bool onAtEnd);

    bool isOn_ = false;
};
