/*
 * Offers an item for sale and carries out one sale per offer. ShowSellBtns stores the value and
 * clears sold_, then a routine brings up the buttons in stages. The plain click sells at the
 * stored value, while the two video clicks sell a multiple of it from the reward callback. All
 * three meet in SellItem, where sold_ lets one sale through, and SellCo pays the coins, waits and
 * tells the parent ItemCompleteOverlay.
 */
#include "meta/screens/ItemCompleteSellHat.h"

#include <cmath>
#include <string>

#include "base/ui/UiManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/ItemCompleteOverlay.h"
#include "publisher/AD.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"

namespace {

void SetObjectActive(const engine::Component* component, bool active) {
    if (component != nullptr)
        component->gameObject().SetActive(active);
}

}  // namespace

// Only the distance from the centre counts, and the upper bounds are exclusive: -49 gives 5, 50
// gives 3 and 150 gives 2.
int ItemCompleteSellHat::TimingMultiplier(float needleX) {
    const float x = std::abs(needleX);
    if (x < 50.0f)
        return 5;
    if (x < 150.0f)
        return 3;
    return 2;
}

void ItemCompleteSellHat::Awake() {
    if (TavrelButton* button = sellBtn.Get())
        button->AddListener(this, &ItemCompleteSellHat::OnClaimClicked);
    if (TavrelButton* button = sellX2RvBtn.Get())
        button->AddListener(this, &ItemCompleteSellHat::OnClaimRvClicked);
    if (ClaimTimingBtn* button = sellTimingRvBtn.Get())
        button->AddListener(this, &ItemCompleteSellHat::OnClaimTimingRvClicked);
}

void ItemCompleteSellHat::ShowSellBtns(int value, bool /*forceTiming*/) {
    itemValue_ = value;
    // Reopens the guard in SellItem; without this a reused hat would refuse every sale after its
    // first.
    sold_ = false;
    if (engine::Text* label = valueText.Get())
        label->text = std::to_string(value);
    StartRoutine(ShowSellBtnsCo());
}

engine::Routine ItemCompleteSellHat::ShowSellBtnsCo() {
    // The plain sale comes last, also when the hat is reused.
    SetObjectActive(sellBtn.Get(), false);
    SetObjectActive(sellX2RvBtn.Get(), false);
    if (ClaimTimingBtn* timing = sellTimingRvBtn.Get()) {
        // Visibility is asked of AD and interactability of GameCtrl, so the button can be on
        // screen without reacting to taps.
        const bool offered = Kz::AD::IsVideoReady(kRvPlacement, true);
        Kz::GameTest::MySetActive(&timing->gameObject(), offered);
        timing->SetInteractable(Kz::GameCtrl::inst()->IsVideoReady());
        timing->SetNeedleSwinging(true);
        // Reads the object's state back instead of `offered`, so the value is set only if the
        // button really is active after MySetActive.
        if (timing->gameObject().activeSelf())
            timing->SetValue(itemValue_);
    }
    co_await engine::WaitSeconds{0.6f};
    SetObjectActive(sellBtn.Get(), true);
}

// Both video offers go before the sale starts, so neither can be tapped while it runs; SellCo
// hides the plain button itself.
void ItemCompleteSellHat::OnClaimClicked() {
    SetObjectActive(sellX2RvBtn.Get(), false);
    SetObjectActive(sellTimingRvBtn.Get(), false);
    SellItem(itemValue_);
}

// The multiplier is fixed at the tap and captured by value, so the length of the video cannot
// change it. A needle at -120 and an item value of 40 sell for 40 * 3 = 120.
void ItemCompleteSellHat::OnClaimTimingRvClicked() {
    if (ClaimTimingBtn* timing = sellTimingRvBtn.Get())
        timing->SetNeedleSwinging(false);
    const engine::Transform* needle = timingIndicator.Get();
    // A missing needle counts as the centre and so gives 5.
    const int multiplier = TimingMultiplier(needle != nullptr ? needle->localPosition().x : 0.0f);
    if (!Kz::GameCtrl::inst()->IsVideoReady())
        return;
    Kz::GameCtrl::inst()->ShowRewardVideo(
        kRvPlacement,
        [self = engine::Ref<ItemCompleteSellHat>(this), multiplier] {
            if (ItemCompleteSellHat* live = self.Get())
                live->SellItem(live->itemValue_ * multiplier);
        },
        nullptr);
}

void ItemCompleteSellHat::OnClaimRvClicked() {
    Kz::GameCtrl::inst()->ShowRewardVideo(
        kRvPlacement,
        [self = engine::Ref<ItemCompleteSellHat>(this)] {
            // The hat is resolved again when the video pays, and nothing is sold if it is gone by
            // then.
            if (ItemCompleteSellHat* live = self.Get())
                live->SellItem(live->itemValue_ * 2);
        },
        nullptr);
}

void ItemCompleteSellHat::SellItem(int value) {
    // A video that pays after the plain sale would sell the item twice.
    if (sold_ || !gameObject().activeInHierarchy())
        return;
    // Set before the routine starts, so a call that arrives during SellCo's wait is already
    // refused.
    sold_ = true;
    StartRoutine(SellCo(value));
}

engine::Routine ItemCompleteSellHat::SellCo(int value) {
    SetObjectActive(sellBtn.Get(), false);
    SetObjectActive(sellX2RvBtn.Get(), false);
    auto* ui = Tavrel::Base::UiManager::Instance();
    IngamePanel* panel = ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr;
    // A non-null panel implies a non-null ui, which the ui->Camera() call relies on.
    if (panel != nullptr) {
        const TavrelButton* button = sellBtn.Get();
        const engine::Vector3 from =
            button != nullptr ? button->transform().position() : transform().position();
        panel->RewardCoins(from, value, coinsplosionFab.Get(), ui->Camera());
    } else if (SaveGameManager* save = SaveGameManager::Instance()) {
        // With no panel to take the coins, the save is paid directly. With neither of them nothing
        // is paid, but the overlay is still notified.
        engine::Log::Error(
            "ItemCompleteSellHat finds no IngamePanel; the sale is credited at once");
        save->AddMoney(value);
    }
    co_await engine::WaitSeconds{0.6f};
    if (ItemCompleteOverlay* overlay = GetComponentInParent<ItemCompleteOverlay>(true))
        overlay->OnSellItem();
}
