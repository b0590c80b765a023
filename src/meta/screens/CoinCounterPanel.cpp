/*
 * Forwards counts and rewards to the panel's coin counter and does nothing when none is set; the
 * counter works out the end value from its own running total.
 */
#include "meta/screens/CoinCounterPanel.h"

void CoinCounterPanel::SetCount(int count) {
    if (CoinCounter* c = counter.Get())
        c->SetValue(count);
}

void CoinCounterPanel::RewardCoins(const engine::Vector3& worldPosition, int amount,
                                   int /*endTotalAmount*/) {
    RewardCoins(worldPosition, amount);
}

void CoinCounterPanel::RewardCoins(const engine::Vector3& worldPosition, int amount) {
    if (CoinCounter* c = counter.Get())
        c->RewardCoins(worldPosition, amount, CoinCounter::Coinsplosion::Normal);
}
