/*
 * Writes the amount into the label and wires the collect button to close the screen, skipping
 * unset references.
 */
#include "meta/screens/BoxCoinOverlay.h"

#include <string>

void BoxCoinOverlay::Awake() {
    if (TavrelButton* button = collectBtn.Get())
        button->AddListener(this, &BoxCoinOverlay::OnCollectClicked);
}

void BoxCoinOverlay::Init(int amount) {
    if (engine::Text* label = amountTxt.Get())
        label->text = std::to_string(amount);
}
