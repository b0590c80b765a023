#pragma once
// A panel around one coin counter.

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "meta/screens/CoinCounter.h"

class CoinCounterPanel : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(CoinCounterPanel, "CoinCounterPanel");

    CoinCounterPanel() = default;
    CoinCounterPanel(const CoinCounterPanel&) = default;

    void SetCount(int count);
    // A Normal burst of `amount`, ending at amount + the counter's end value;
    // endTotalAmount is not used.
    void RewardCoins(const engine::Vector3& worldPosition, int amount, int endTotalAmount);
    void RewardCoins(const engine::Vector3& worldPosition, int amount);

    engine::Ref<CoinCounter> counter;
};
