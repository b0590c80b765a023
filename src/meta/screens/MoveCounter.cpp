/*
 * Displays the moves left and the coins paid per move, and starts the hide animation when the
 * moves run out. cachedCount_ keeps the previous count for that purpose.
 */
#include "meta/screens/MoveCounter.h"

#include <algorithm>
#include <string>

void MoveCounter::Awake() {
    animator_ = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    cachedCount_ = 0;
    if (engine::Text* label = amountPerMove.Get()) {
        const int coins = economyManager != nullptr ? economyManager->CoinsForBoxOpened(0)
                                                    : EconomyManager().CoinsForBoxOpened(0);
        label->text = std::to_string(coins);
    }
}

void MoveCounter::SetCount(int movesLeft) {
    if (engine::Text* label = count.Get())
        label->text = std::to_string(std::max(0, movesLeft));
    // Needs a step from a positive count: 1 then 0 hides the counter, 0 then 0 does not.
    if (movesLeft == 0 && cachedCount_ > 0)
        StartRoutine(HideCo());
    cachedCount_ = movesLeft;
}

engine::Routine MoveCounter::HideCo() {
    co_await engine::WaitSeconds{0.6f};
    if (engine::Animator* anim = animator_.Get())
        anim->SetTrigger("Hide");
}
