/*
 * Each flag is optional and only ever set to true here; closing raises its own flag before the
 * UiManager is asked to hide the overlay.
 */
#include "gameplay/build/AutoBuildOverlay.h"

#include "base/ui/UiManager.h"

void AutoBuildOverlay::Show() {
    BasePanel::Show();
    if (autoBuildOn)
        autoBuildOn->SetValue(true);
}

void AutoBuildOverlay::Hide() {
    BasePanel::Hide();
    if (autoBuildOff)
        autoBuildOff->SetValue(true);
}

void AutoBuildOverlay::OnCloseClicked() {
    if (autoBuildOClosed)
        autoBuildOClosed->SetValue(true);
    if (Tavrel::Base::UiManager* ui = Tavrel::Base::UiManager::Instance())
        ui->HideOverlay(this);
}
