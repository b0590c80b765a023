#pragma once
// The timing claim: a button whose animator swings a needle over four
// multiplied amounts. The screen reads the needle when the button is tapped.

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "meta/screens/TavrelButton.h"

class ClaimTimingBtn : public TavrelButton {
  public:
    ClaimTimingBtn() = default;
    ClaimTimingBtn(const ClaimTimingBtn&) = default;

    // The base value times 2, 3, 4 and 5.
    void SetValue(int baseValue);
    // The animator on the button's object: enabled, the needle swings.
    engine::Animator* NeedleAnimator() const;
    void SetNeedleSwinging(bool swinging);

    // Authored.
    engine::Ref<engine::Text> amountX2;
    engine::Ref<engine::Text> amountX3;
    engine::Ref<engine::Text> amountX4;
    engine::Ref<engine::Text> amountX5;
};
