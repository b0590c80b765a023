/*
 * Shows the key screen, marks the key as obtained on the current in-level panel if there is one,
 * and on the use button opens the interstitial before hiding.
 */
#include "meta/screens/KeyOverlay.h"

#include "base/ui/UiManager.h"
#include "meta/screens/IngamePanel.h"
#include "publisher/AD.h"

void KeyOverlay::Awake() {
    if (TavrelButton* button = useBtn.Get())
        button->AddListener(this, &KeyOverlay::OnUseClicked);
}

void KeyOverlay::Show() {
    BasePanel::Show();
    auto* ui = Tavrel::Base::UiManager::Instance();
    if (IngamePanel* panel = ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr)
        panel->SetAsKeyObtained();
}

void KeyOverlay::OnUseClicked() {
    Kz::AD::OpenPlaque(kPlaque);
    Hide();
}
