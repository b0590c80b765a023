#pragma once
// The moves-left counter of the moves bonus.

#include <memory>

#include "data/economy/EconomyManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

class MoveCounter : public engine::Component {
  public:
    MoveCounter() = default;
    MoveCounter(const MoveCounter&) = default;

    // Shows max(0, movesLeft); running out of moves hides the counter 0.6 s later.
    void SetCount(int movesLeft);
    engine::Animator* Animator() const { return animator_.Get(); }
    int CachedCount() const { return cachedCount_; }

    // --- authored
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> amountPerMove;
    std::shared_ptr<EconomyManager> economyManager;

  protected:
    void Awake() override;

  private:
    engine::Routine HideCo();

    engine::Ref<engine::Animator> animator_;
    int cachedCount_ = 0;
};
