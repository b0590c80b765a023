/*
 * Offers coins for a rewarded video through a child button. Awake fixes the amount and writes the
 * label, and Update keeps the button pressable only while a video is ready. A tap sets showingRv_,
 * which stops Update from touching the button until the second callback or the next enabling
 * clears it. The success callback pays out through the current in-game panel.
 */
#include "meta/screens/CoinsForRv.h"

#include "base/ui/UiManager.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/RewardVideo.h"

void CoinsForRv::Awake() {
    const Variables* variables = CurrentVariables();
    // Read once, so later changes to the variables do not reach value_ or the label. Without
    // loaded variables, a default-constructed EconomyManager supplies the amount.
    value_ = variables != nullptr && variables->economy != nullptr
                 ? variables->economy->CoinsForRv()
                 : EconomyManager().CoinsForRv();
    engine::Button* button = GetComponentInChildren<engine::Button>(true);
    button_ = engine::Ref<engine::Button>(button);
    if (button == nullptr)
        return;
    button->onClick.AddListener(this, &CoinsForRv::OnClick);
    if (auto* label = button->GetComponentInChildren<engine::Text>(true))
        label->text = "+" + std::to_string(value_);
}

void CoinsForRv::OnEnable() {
    showingRv_ = false;
    if (engine::Button* button = button_.Get())
        button->interactable = false;
    // Sets the right state at once instead of leaving the button off until the next frame.
    Update();
}

void CoinsForRv::Update() {
    if (showingRv_)
        return;
    if (engine::Button* button = button_.Get())
        button->interactable = RewardVideo::IsVideoReady();
}

void CoinsForRv::OnClick() {
    if (!RewardVideo::IsVideoReady())
        return;
    if (engine::Button* button = button_.Get())
        button->interactable = false;
    showingRv_ = true;
    // The callbacks may run after this component is gone, so they hold a Ref and check it instead
    // of capturing this.
    const engine::Ref<CoinsForRv> self(this);
    RewardVideo::Show(
        rvPlacementId,
        [self] {
            if (CoinsForRv* rv = self.Get())
                rv->OnRvSuccess();
        },
        [self] {
            // Usable again from the next frame on.
            if (CoinsForRv* rv = self.Get())
                rv->showingRv_ = false;
        });
}

void CoinsForRv::OnRvSuccess() {
    const Tavrel::Base::UiManager* ui = Tavrel::Base::UiManager::Instance();
    IngamePanel* panel = ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr;
    engine::Button* button = button_.Get();
    if (panel == nullptr || button == nullptr)
        return;
    // A panel can only have come from a non-null ui, so ui needs no check of its own here.
    panel->RewardCoinsOnBoxOpened(button->transform().position(), value_, ui->Camera());
}
