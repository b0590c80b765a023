#pragma once
// The moves bonus: the moves left on a box are paid out move by move, each a
// coin burst into the in-level panel's counter.

#include <memory>

#include "base/ui/BasePanel.h"
#include "base/values/IntValue.h"
#include "data/economy/EconomyManager.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/screens/MoveCounter.h"
#include "meta/screens/TavrelButton.h"

class MoveOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(MoveOverlay, "MoveOverlay");

    MoveOverlay() = default;
    MoveOverlay(const MoveOverlay&) = default;

    void Show() override;
    void Hide() override;
    // Wired in the scene: a freed part offers the claim, or hides the overlay
    // when no moves are left.
    void OnItemFreed();
    void OnTap();
    void SetMoveCounterActive(bool active);
    void SetClaimButtonActive(bool active);

    // --- authored
    engine::Ref<TavrelButton> claimBtn;
    engine::Ref<MoveCounter> counter;
    engine::Ref<engine::RectTransform> coinsplosionCenter;
    engine::Ref<engine::Text> coinsPerMoveLeft;
    std::shared_ptr<EconomyManager> economyManager;

  protected:
    void Awake() override;

  private:
    engine::Routine AwardMoneyCo();
    int CoinsPerMove() const;
    int MovesLeft() const;

    engine::Ref<Tavrel::Base::IntValueListener> movesLeft_;
};
