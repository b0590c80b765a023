/*
 * Fills the four claim labels with multiples of one base value and switches the needle's animator
 * on or off, skipping a label or animator that is absent.
 */
#include "meta/screens/ClaimTimingBtn.h"

#include <string>

void ClaimTimingBtn::SetValue(int baseValue) {
    const engine::Ref<engine::Text>* amounts[] = {&amountX2, &amountX3, &amountX4, &amountX5};
    int factor = 2;
    for (const auto* amount : amounts) {
        if (engine::Text* label = amount->Get())
            label->text = std::to_string(baseValue * factor);
        // Counts on past an absent label, so the later ones keep their own factor: a base of 50
        // gives 100, 150, 200 and 250.
        ++factor;
    }
}

engine::Animator* ClaimTimingBtn::NeedleAnimator() const {
    return GetComponent<engine::Animator>();
}

void ClaimTimingBtn::SetNeedleSwinging(bool swinging) {
    if (engine::Animator* needle = NeedleAnimator())
        needle->SetEnabled(swinging);
}
