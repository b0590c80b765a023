/*
 * Shows the panel, then hides the house overlay's back button when a screen manager and that
 * overlay exist.
 */
#include "meta/screens/RoomCompleteOverlay.h"

#include "base/ui/UiManager.h"
#include "meta/screens/HouseOverlay.h"

void RoomCompleteOverlay::Show() {
    BasePanel::Show();
    const Tavrel::Base::UiManager* screens = Tavrel::Base::UiManager::Find();
    if (HouseOverlay* house = screens != nullptr ? screens->GetOverlay<HouseOverlay>() : nullptr)
        house->ShowBackBtn(false);
}
