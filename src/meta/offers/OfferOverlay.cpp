/*
 * Clears the move-on flag on showing and sets it before a close-button hide.
 */
#include "meta/offers/OfferOverlay.h"

void OfferOverlay::Show() {
    moveOnToStart_ = false;
    BasePanel::Show();
}

void OfferOverlay::OnCloseClicked() {
    moveOnToStart_ = true;
    Hide();
}
