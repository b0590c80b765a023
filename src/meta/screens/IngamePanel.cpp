/*
 * Switches the in-level widgets between their looks and carries rewards from the world into the
 * save. A reward is first added to a pending total and sent to its counter as a burst; the
 * counter's count-done event then moves the total into the save. Two other paths empty the same
 * totals: the save's beforeWrite event, and the check made when counters are shown again after
 * being hidden. Overlays hide a recorded set of widgets, and a routine brings that set back once
 * the overlay is gone. Awake must run before sub-panels are looked up, because it fills their map.
 */
#include "meta/screens/IngamePanel.h"

#include <string>

#include "base/ui/UiManager.h"
#include "data/config/TavrelConfig.h"
#include "data/save/SaveGameManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/startup/CurrentConfig.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/ExitGameOverlay.h"
#include "meta/screens/OptionsOverlay.h"
#include "meta/screens/PuzzleSubPanel.h"
#include "meta/screens/UiWorldPoint.h"

namespace {

// A null component is skipped, so callers can pass the result of Get() unchecked.
void SetObjectActive(const engine::Component* component, bool active) {
    if (component != nullptr)
        component->gameObject().SetActive(active);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void IngamePanel::Awake() {
    subPanels_.clear();
    // The key is the object's dynamic type, while lookups use typeid(M). A class derived from M is
    // therefore not found under M.
    for (SubPanelBase* subPanel : gameObject().GetComponentsInChildren<SubPanelBase>(true)) {
        // The first of a type wins; a second one is a layout mistake.
        subPanels_.try_emplace(typeid(*subPanel), subPanel);
    }
    coinsRewarding_ = 0;
    gemsRewarding_ = 0;
    // The candidates to hide behind an overlay. HideForOverlay picks from them those that are
    // active at that moment.
    hideOnOptionsBase_ = {engine::Ref<engine::Component>(coinCounter.Get()),
                          engine::Ref<engine::Component>(gemCounter.Get()),
                          engine::Ref<engine::Component>(optionsBtn.Get())};
    // Needs the map filled above. Without a build sub-panel the error is logged and the list keeps
    // its three widgets.
    if (BuildSubPanel* build = GetSubPanel<BuildSubPanel>()) {
        hideOnOptionsBase_.emplace_back(build);
    } else {
        engine::Log::Error("IngamePanel on '" + gameObject().name() +
                           "' has no BuildSubPanel; the layout is not valid");
    }
}

void IngamePanel::Start() {
    // The counters start at the saved balances; their events are connected afterwards.
    SetCoinsFromSave();
    SetGemsFromSave();
    if (CoinCounter* coins = coinCounter.Get())
        coins->OnCountDone.AddListener(this, &IngamePanel::OnCoinsRewarded);
    if (CoinCounter* gems = gemCounter.Get())
        gems->OnCountDone.AddListener(this, &IngamePanel::OnGemsRewarded);
    if (SaveGameManager* save = SaveGameManager::Instance()) {
        save->beforeWrite.AddListener(this, &IngamePanel::CreditBeforeWrite);
        // Remembered so that OnDestroy unsubscribes from this same object, whatever Instance()
        // returns by then.
        creditsBeforeWriteOf_ = engine::Ref<SaveGameManager>(save);
    }
}

void IngamePanel::OnDestroy() {
    if (SaveGameManager* save = creditsBeforeWriteOf_.Get())
        save->beforeWrite.RemoveListener(this, &IngamePanel::CreditBeforeWrite);
}

void IngamePanel::Show() {
    BasePanel::Show();
    ShowSubPanel<PuzzleSubPanel>();
}

// ---------------------------------------------------------------- sub-panels

SubPanelBase* IngamePanel::FindSubPanel(std::type_index type) const {
    // Null means either that the type is not registered or that its reference no longer gives an
    // object. Using find keeps a failed lookup from adding an entry.
    auto it = subPanels_.find(type);
    return it != subPanels_.end() ? it->second.Get() : nullptr;
}

void IngamePanel::HideAllSubPanels() {
    for (const auto& [type, ref] : subPanels_) {
        SubPanelBase* subPanel = ref.Get();
        // Only active sub-panels get Hide(), unlike HideSubPanel, which calls it on a registered
        // one in any state.
        if (subPanel != nullptr && subPanel->gameObject().activeSelf())
            subPanel->Hide();
    }
}

// ---------------------------------------------------------------- looks

void IngamePanel::SetOptionsAndCurrenciesActive(bool active) {
    SetObjectActive(optionsBtn.Get(), active);
    SetCoinsAndGemsActive(active);
}

// In a time challenge the label, strip and box bar are left as they were; only the token counter,
// options button and currencies are switched off.
void IngamePanel::SetAsSolvingBox(bool isTimeChallenge) {
    if (!isTimeChallenge)
        ShowBoxProgress();
    SetObjectActive(tokenCounter.Get(), false);
    SetOptionsAndCurrenciesActive(!isTimeChallenge);
}

void IngamePanel::ShowBoxProgress() {
    SetObjectActive(levelNumber.Get(), true);
    if (IngameWorldProgress* strip = worldProgress.Get()) {
        strip->gameObject().SetActive(true);
        // ShowPrize(false) does not touch the animation state, so the key is set back to idle
        // separately.
        strip->ShowPrize(false);
        if (ingameWorldProgressPrize* prize = strip->prize.Get())
            prize->SetAnimState(0);
    }
    SetObjectActive(boxProgress.Get(), true);
}

void IngamePanel::SetCoinsAndGemsActive(bool active) {
    SetObjectActive(coinCounter.Get(), active);
    SetObjectActive(gemCounter.Get(), active);
    // Comes after both counters are active, because crediting also sets them to the saved balance.
    // Hiding credits nothing: the pending totals wait for the next showing, a count-done event or
    // a save write.
    if (active)
        CreditCancelledCounts();
}

void IngamePanel::SetAsMain() {
    // Uses the level last given to ShowWorldProgress, which is 0 until there has been one.
    SetAsMain(cachedLevel_, false);
}

void IngamePanel::SetAsMain(int levelNr, bool levelCompleted) {
    ShowWorldProgress(levelNr, levelCompleted);
    const TavrelConfig& config = CurrentConfig();
    if (TokenCounter* tokens = tokenCounter.Get()) {
        // The same condition as in AddToken; the two must stay in step, or the counter would
        // appear in one place and vanish in the other.
        tokens->gameObject().SetActive(levelNr >= config.tokenFirst && config.nineSlot);
        tokens->UpdateFromSave();
    }
    SetOptionsAndCurrenciesActive(true);
}

void IngamePanel::ShowWorldProgress(int levelNr, bool levelCompleted) {
    // Stored for the overloads without a level number and for SetAsKeyObtained, which all show
    // this level again.
    cachedLevel_ = levelNr;
    if (IngameLevelNumber* label = levelNumber.Get()) {
        label->gameObject().SetActive(true);
        label->SetLevel(levelNr);
    }
    if (IngameWorldProgress* strip = worldProgress.Get()) {
        strip->gameObject().SetActive(true);
        strip->SetLevel(levelNr, levelCompleted);
    }
    // The box bar and the world strip's level view exclude each other; ShowBoxProgress turns the
    // bar back on.
    SetObjectActive(boxProgress.Get(), false);
}

void IngamePanel::ShowWorldProgress(bool beforeLevel) {
    // The flag is passed on as levelCompleted, so true marks the cached level's slot as completed.
    ShowWorldProgress(cachedLevel_, beforeLevel);
}

void IngamePanel::SetAsKeyObtained() {
    // Must precede the animation: it ends in ShowPrize, which sets a visible key back to state 0
    // and would cancel the 1 set below. If every room is open, the key object stays hidden.
    ShowWorldProgress(cachedLevel_, true);
    if (IngameWorldProgress* strip = worldProgress.Get()) {
        if (ingameWorldProgressPrize* prize = strip->prize.Get())
            prize->SetAnimState(1);
    }
    SetObjectActive(optionsBtn.Get(), false);
}

// The currencies and the options button are not touched here.
void IngamePanel::HideProgress() {
    SetObjectActive(levelNumber.Get(), false);
    SetObjectActive(worldProgress.Get(), false);
    SetObjectActive(boxProgress.Get(), false);
    SetObjectActive(tokenCounter.Get(), false);
}

// ---------------------------------------------------------------- tokens

void IngamePanel::AddToken() {
    TokenCounter* tokens = tokenCounter.Get();
    const SaveGameManager* save = SaveGameManager::Instance();
    if (tokens == nullptr || save == nullptr)
        return;
    const TavrelConfig& config = CurrentConfig();
    const int level = save->Level();
    const int first = config.tokenFirst;
    const bool nineSlot = config.nineSlot;
    // Also guarantees that level - first below is not negative.
    const bool active = level >= first && nineSlot;
    tokens->gameObject().SetActive(active);
    if (!active)
        return;
    // With tokenFirst 5 and tokenInterval 3, levels 5, 8 and 11 pay, while level 9 gives 4 % 3 = 1
    // and does not. The zero check comes first because a remainder by 0 is undefined.
    const int interval = config.tokenInterval;
    // Without an interval only the first token level pays.
    const bool tokenLevel = interval == 0 ? level == first : (level - first) % interval == 0;
    if (tokenLevel) {
        tokens->UpdateFromSave();
        tokens->AddToken();
    }
}

// ---------------------------------------------------------------- rewards

void IngamePanel::SetCoinsFromSave() {
    // Shows the credited balance only; coins still pending in coinsRewarding_ are not part of it.
    const SaveGameManager* save = SaveGameManager::Instance();
    if (CoinCounter* coins = coinCounter.Get(); coins != nullptr && save != nullptr)
        coins->SetValue(save->Money());
}

void IngamePanel::SetGemsFromSave() {
    const SaveGameManager* save = SaveGameManager::Instance();
    if (CoinCounter* gems = gemCounter.Get(); gems != nullptr && save != nullptr)
        gems->SetValue(save->Gems());
}

void IngamePanel::RewardCoinsOnBoxOpened(const engine::Vector3& worldPosition, int amount,
                                         const engine::Camera* cam) {
    RewardCoins(worldPosition, amount, CoinCounter::Coinsplosion::Wide, cam);
}

void IngamePanel::RewardCoinsOnCollection(const engine::Vector3& worldPosition, int amount,
                                          const engine::Camera* cam) {
    RewardCoins(worldPosition, amount, CoinCounter::Coinsplosion::Normal, cam);
}

void IngamePanel::RewardCoins(const engine::Vector3& worldPosition, int amount,
                              CoinCounter::Coinsplosion coinsplosion, const engine::Camera* cam) {
    Reward(Currency::Coins, worldPosition, amount, cam, coinsplosion, nullptr);
}

void IngamePanel::RewardCoins(const engine::Vector3& worldPosition, int amount,
                              const engine::ParticleSystem* coinsplosionFab,
                              const engine::Camera* cam) {
    Reward(Currency::Coins, worldPosition, amount, cam, CoinCounter::Coinsplosion::Normal,
           coinsplosionFab);
}

void IngamePanel::RewardGems(const engine::Vector3& worldPosition, int amount,
                             const engine::ParticleSystem* gemsplosionFab,
                             const engine::Camera* cam) {
    Reward(Currency::Gems, worldPosition, amount, cam, CoinCounter::Coinsplosion::Normal,
           gemsplosionFab);
}

void IngamePanel::Reward(Currency currency, const engine::Vector3& worldPosition, int amount,
                         const engine::Camera* cam, CoinCounter::Coinsplosion kind,
                         const engine::ParticleSystem* fab) {
    // All public reward methods end here. The currency selects the pending total, the counter and
    // the balance together, so these three choices must agree.
    const bool coins = currency == Currency::Coins;
    CoinCounter* counter = coins ? coinCounter.Get() : gemCounter.Get();
    const SaveGameManager* save = SaveGameManager::Instance();
    // Without a save the reward is dropped before it is added to the pending total.
    if (save == nullptr)
        return;
    (coins ? coinsRewarding_ : gemsRewarding_) += amount;
    if (counter == nullptr) {
        // Nothing to fly into: the reward must still reach the save.
        engine::Log::Error("IngamePanel has no counter for this reward; it is credited at once");
        // Credit pays from the pending total and not from amount, which is why the amount was
        // added before this check. Anything pending from earlier is paid along with it.
        Credit(currency);
        return;
    }
    const engine::Camera* seenBy = cam != nullptr ? cam : engine::Camera::main();
    const engine::Vector3 start = UiWorldPoint(worldPosition, seenBy);
    // The number the counter should reach: a balance of 100 and an amount of 20 give 120. The save
    // still holds 100 until the reward is credited.
    const int endValue = amount + (coins ? save->Money() : save->Gems());
    // A burst template takes precedence over kind; kind is used only when there is no template.
    if (fab != nullptr)
        counter->RewardCoins(start, amount, endValue, *fab);
    else
        counter->RewardCoins(start, amount, endValue, kind);
}

void IngamePanel::Credit(Currency currency) {
    SaveGameManager* save = SaveGameManager::Instance();
    // Without a save the totals stay pending and can be credited later.
    if (save == nullptr)
        return;
    if (currency == Currency::Coins) {
        // Pays everything pending at once. Rewards of 10 and 20 in flight together are paid as 30
        // by the first count-done event, and a second event then adds 0. The counter is refreshed
        // last, so it shows the balance after the credit.
        save->AddMoney(coinsRewarding_);
        coinsRewarding_ = 0;
        SetCoinsFromSave();
    } else {
        save->AddGems(gemsRewarding_);
        gemsRewarding_ = 0;
        SetGemsFromSave();
    }
}

void IngamePanel::CreditBeforeWrite() {
    SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr)
        return;
    // The counters are not refreshed here, so their running counts go on. Because the totals are
    // zeroed, the count-done event that follows adds only what was rewarded in between and sets
    // the counter to the balance.
    save->AddMoney(coinsRewarding_);
    save->AddGems(gemsRewarding_);
    coinsRewarding_ = 0;
    gemsRewarding_ = 0;
}

void IngamePanel::OnCoinsRewarded() {
    Credit(Currency::Coins);
}

void IngamePanel::OnGemsRewarded() {
    Credit(Currency::Gems);
}

void IngamePanel::CreditCancelledCounts() {
    // A counter that is still counting but has no live burst is taken as cut short. While a burst
    // lives, crediting is left to the count-done event. Coins and gems are judged separately.
    const CoinCounter* coins = coinCounter.Get();
    // Also when nothing is left to credit: the save may have taken it before
    // a write, and the counter must still come back to the balance.
    if (coins != nullptr && coins->IsCounting() && coins->LiveBursts() == 0)
        Credit(Currency::Coins);
    const CoinCounter* gems = gemCounter.Get();
    if (gems != nullptr && gems->IsCounting() && gems->LiveBursts() == 0)
        Credit(Currency::Gems);
}

// ---------------------------------------------------------------- options and exit

void IngamePanel::OnOptionsClicked() {
    auto* ui = Tavrel::Base::UiManager::Instance();
    if (ui == nullptr)
        return;
    HideForOverlay(ui->ShowOverlay<OptionsOverlay>());
}

void IngamePanel::ExitGameShow() {
    auto* ui = Tavrel::Base::UiManager::Instance();
    if (ui == nullptr)
        return;
    // HideForOverlay must not run again here. It would clear hideOnOptionsActual_ while those
    // widgets are inactive, record none of them, and leave the routine waiting on the options
    // overlay with nothing to restore.
    if (ui->IsOverlayActive<OptionsOverlay>()) {
        // The widgets are hidden already; the exit prompt only goes in front.
        ui->ShowOverlay<ExitGameOverlay>();
        ui->PushOverlayToFront<ExitGameOverlay>();
        return;
    }
    HideForOverlay(ui->ShowOverlay<ExitGameOverlay>());
}

void IngamePanel::HideForOverlay(Tavrel::Base::BasePanel* overlay) {
    hideOnOptionsActual_.clear();
    for (const auto& ref : hideOnOptionsBase_) {
        const engine::Component* widget = ref.Get();
        // Only widgets that are active now are recorded, so those already hidden by the current
        // look stay hidden afterwards. After a time challenge has switched off the currencies and
        // options button, for example, closing an overlay does not bring them back.
        if (widget != nullptr && widget->gameObject().activeSelf()) {
            hideOnOptionsActual_.push_back(ref);
            widget->gameObject().SetActive(false);
        }
    }
    if (overlay == nullptr) {
        // No overlay to wait for: nothing stays hidden.
        for (const auto& ref : hideOnOptionsActual_)
            SetObjectActive(ref.Get(), true);
        // Hiding the counters, even this briefly, may have cut a count short.
        CreditCancelledCounts();
        return;
    }
    if (auto* ui = Tavrel::Base::UiManager::Instance())
        ui->PushOverlayToFront(overlay);
    StartRoutine(WaitForOverlayCo(engine::Ref<Tavrel::Base::BasePanel>(overlay)));
}

engine::Routine IngamePanel::WaitForOverlayCo(engine::Ref<Tavrel::Base::BasePanel> overlay) {
    // A named awaiter: a temporary one is destroyed twice by some compilers
    // when the routine suspends on it.
    engine::WaitWhile overlayShown{[overlay] {
        // An overlay that no longer exists ends the wait just as an inactive one does, so the
        // widgets return in both cases. The reference is checked anew each time the condition is
        // evaluated.
        const Tavrel::Base::BasePanel* shown = overlay.Get();
        return shown != nullptr && shown->gameObject().activeSelf();
    }};
    co_await overlayShown;
    // The widgets come back before the credit check, since that check may set the counters to the
    // balance.
    for (const auto& ref : hideOnOptionsActual_)
        SetObjectActive(ref.Get(), true);
    CreditCancelledCounts();
}

// ---------------------------------------------------------------- auto-build

void IngamePanel::OnAutoBuildOn(bool /*on*/) {
    // Runs for either value of the flag, since the parameter is ignored.
    HideProgress();
    if (BuildSubPanel* build = GetSubPanel<BuildSubPanel>())
        build->OnAutoBuildOn();
}

void IngamePanel::OnAutoBuildClosed(bool /*closed*/) {
    // Takes the level from the save and caches it. HideProgress also hid the token counter, which
    // is not restored here but by SetAsMain or AddToken.
    if (const SaveGameManager* save = SaveGameManager::Instance())
        ShowWorldProgress(save->Level(), true);
    if (BuildSubPanel* build = GetSubPanel<BuildSubPanel>())
        build->OnAutoBuildClosed();
}
