#pragma once
// The one panel of the run, shown when the level mode is entered and never
// hidden: coin and gem counters, level label, the world's level strip with
// its key prize, the box progress bar, the prize machine's tokens and the
// options button, with the sub-panels below it (solving a box, between
// boxes). Every coin or gem reward flies into its counter through here and
// reaches the save only when the counter reports its count done.
//
// Sections: sub-panels; looks (solving, main, key, progress hidden); tokens;
// rewards; options and exit; auto-build.

#include <map>
#include <typeindex>
#include <vector>

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "meta/prizes/TokenCounter.h"
#include "meta/screens/CoinCounter.h"
#include "meta/screens/IngameBoxProgress.h"
#include "meta/screens/IngameLevelNumber.h"
#include "meta/screens/IngameWorldProgress.h"
#include "meta/screens/SubPanelBase.h"
#include "meta/screens/TavrelButton.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

class SaveGameManager;

class IngamePanel : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(IngamePanel, "IngamePanel");

    IngamePanel() = default;
    IngamePanel(const IngamePanel&) = default;

    // Base show, then the puzzle sub-panel.
    void Show() override;

    // --- sub-panels, by their exact type
    // The sub-panel of type M after showing it; null when none is registered.
    template <class M>
    M* ShowSubPanel();
    // Whether a sub-panel is registered under M; it is shown either way.
    template <class M>
    bool ShowSubPanel(M*& subPanel);
    template <class M>
    M* GetSubPanel() const;
    template <class M>
    void HideSubPanel();
    void HideAllSubPanels();

    // --- looks
    // Progress bar while a box is solved; a timed challenge hides the
    // currencies and the options button too.
    void SetAsSolvingBox(bool isTimeChallenge);
    void ShowBoxProgress();
    void SetCoinsAndGemsActive(bool active);
    // Between boxes: the world strip of the level, tokens from tokenFirst.
    void SetAsMain();
    void SetAsMain(int levelNr, bool levelCompleted);
    void ShowWorldProgress(int levelNr, bool levelCompleted);
    void ShowWorldProgress(bool beforeLevel);
    // The world's key was won: strip completed, key animated.
    void SetAsKeyObtained();
    void HideProgress();

    // --- tokens: at the end of a level
    void AddToken();

    // --- rewards: a burst into the counter; the save is credited when the
    // counter's count is done. A null camera is the main camera.
    void SetCoinsFromSave();
    void SetGemsFromSave();
    void RewardCoinsOnBoxOpened(const engine::Vector3& worldPosition, int amount,
                                const engine::Camera* cam = nullptr);
    void RewardCoinsOnCollection(const engine::Vector3& worldPosition, int amount,
                                 const engine::Camera* cam = nullptr);
    void RewardCoins(const engine::Vector3& worldPosition, int amount,
                     CoinCounter::Coinsplosion coinsplosion, const engine::Camera* cam = nullptr);
    // A null template is the counter's Normal burst.
    void RewardCoins(const engine::Vector3& worldPosition, int amount,
                     const engine::ParticleSystem* coinsplosionFab,
                     const engine::Camera* cam = nullptr);
    void RewardGems(const engine::Vector3& worldPosition, int amount,
                    const engine::ParticleSystem* gemsplosionFab,
                    const engine::Camera* cam = nullptr);
    // Listeners of the counters' count-done events.
    void OnCoinsRewarded();
    void OnGemsRewarded();
    // Not yet credited.
    int CoinsRewarding() const { return coinsRewarding_; }
    int GemsRewarding() const { return gemsRewarding_; }

    // --- options and exit
    void OnOptionsClicked();
    // The back key: over the open options only the exit overlay is added.
    void ExitGameShow();

    // --- auto-build values (the value is not read)
    void OnAutoBuildOn(bool on);
    void OnAutoBuildClosed(bool closed);

    // Authored.
    engine::Ref<CoinCounter> coinCounter;
    engine::Ref<CoinCounter> gemCounter;
    engine::Ref<TavrelButton> optionsBtn;
    engine::Ref<IngameLevelNumber> levelNumber;
    engine::Ref<IngameBoxProgress> boxProgress;
    engine::Ref<IngameWorldProgress> worldProgress;
    engine::Ref<TokenCounter> tokenCounter;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    enum class Currency { Coins, Gems };

    SubPanelBase* FindSubPanel(std::type_index type) const;
    void Reward(Currency currency, const engine::Vector3& worldPosition, int amount,
                const engine::Camera* cam, CoinCounter::Coinsplosion kind,
                const engine::ParticleSystem* fab);
    void Credit(Currency currency);
    // The save is about to be written: whatever is still flying goes in now;
    // the counters finish their count as they were.
    void CreditBeforeWrite();
    // A count cut short by hiding its counter never reports done: what it
    // carried is credited once the counter is back.
    void CreditCancelledCounts();
    void SetOptionsAndCurrenciesActive(bool active);
    void HideForOverlay(Tavrel::Base::BasePanel* overlay);
    engine::Routine WaitForOverlayCo(engine::Ref<Tavrel::Base::BasePanel> overlay);

    std::map<std::type_index, engine::Ref<SubPanelBase>> subPanels_;
    int coinsRewarding_ = 0;
    int gemsRewarding_ = 0;
    int cachedLevel_ = 0;
    std::vector<engine::Ref<engine::Component>> hideOnOptionsBase_;
    std::vector<engine::Ref<engine::Component>> hideOnOptionsActual_;
    engine::Ref<SaveGameManager> creditsBeforeWriteOf_;  // the save whose writes we wait for
};

template <class M>
M* IngamePanel::ShowSubPanel() {
    M* subPanel = nullptr;
    ShowSubPanel<M>(subPanel);
    return subPanel;
}

template <class M>
bool IngamePanel::ShowSubPanel(M*& subPanel) {
    SubPanelBase* registered = FindSubPanel(typeid(M));
    subPanel = dynamic_cast<M*>(registered);
    if (registered == nullptr)
        return false;
    registered->Show();
    return true;
}

template <class M>
M* IngamePanel::GetSubPanel() const {
    return dynamic_cast<M*>(FindSubPanel(typeid(M)));
}

template <class M>
void IngamePanel::HideSubPanel() {
    if (SubPanelBase* registered = FindSubPanel(typeid(M)))
        registered->Hide();
}
