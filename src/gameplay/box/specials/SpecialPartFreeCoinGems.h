#pragma once
// The heap of coins and gems: thrown onto the play field, tapped up one by
// one into the level-complete overlay's count (coins) and the gem counter
// (gems). A finger points at the nearest one until the first pickup after it
// appears; the claim buttons come once every collectable is thrown and none
// is left.

#include <limits>
#include <memory>
#include <vector>

#include "data/economy/EconomyManager.h"
#include "engine/core/Ref.h"
#include "gameplay/box/specials/CollectableBase.h"
#include "gameplay/box/specials/SpecialPartFree.h"
#include "gameplay/fx/TapTutorialEvent.h"
#include "gameplay/startup/AudioSfx.h"

class LevelCompleteOverlay;

class SpecialPartFreeCoinGems : public SpecialPartFree {
  public:
    enum class TutorialState { Waiting = 0, On = 1, Off = 2 };

    // Below this saved level the heap is always 5 coins and 1 gem.
    static constexpr int kFixedHeapBelowLevel = 7;

    SpecialPartFreeCoinGems() = default;
    // A copy keeps the authored fields; the run's state is its own.
    SpecialPartFreeCoinGems(const SpecialPartFreeCoinGems& other)
        : SpecialPartFree(other),
          coinFab(other.coinFab),
          gemFab(other.gemFab),
          pickupSfx(other.pickupSfx),
          economyManager(other.economyManager),
          showTutorial(other.showTutorial),
          hideTutorial(other.hideTutorial) {}

    // Listener of every thrown collectable's tap.
    void OnGemTapped(engine::Ref<CollectableBase> collectable);
    // Once per content: the overlay's reward block moves out of the way.
    void ShowClaimS();
    // Once per content: the claim buttons.
    void ShowClaim();

    TutorialState CurrentTutorialState() const { return tutorialState_; }
    // Collectables thrown and not yet picked up.
    const std::vector<engine::Ref<CollectableBase>>& Collectables() const {
        return collectableInstances_;
    }

    // --- authored
    engine::Ref<CollectableCoin> coinFab;
    engine::Ref<CollectableGem> gemFab;
    std::shared_ptr<AudioSfx> pickupSfx;
    std::shared_ptr<EconomyManager> economyManager;
    std::shared_ptr<TapTutorialEvent> showTutorial;
    std::shared_ptr<TapTutorialEvent> hideTutorial;

  protected:
    engine::Routine ExecuteCo() override;
    void Update() override;

  private:
    // The claim buttons, when every collectable is thrown and none is left.
    void ShowClaimWhenAllCollected();
    LevelCompleteOverlay* Overlay() const;

    std::vector<engine::Ref<CollectableBase>> collectableInstances_;
    engine::Ref<CollectableBase> tutorialGem_;
    TutorialState tutorialState_ = TutorialState::Off;
    float spawnDoneTime_ = std::numeric_limits<float>::max();
    float firstPickupTime_ = std::numeric_limits<float>::max();
    bool claimShown_ = false;
    bool claimShownLt_ = false;
    bool spawning_ = false;
    int allCollet_ = 0;
};
