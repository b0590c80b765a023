#pragma once
// The full order screen: up to three order buttons below the shop's title,
// made once from the full or the simple button template (the `orderSetup`
// switch) and set up afresh on every showing, and a hint on the first two
// orders of a save.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "meta/screens/CoinsForRv.h"
#include "meta/screens/OrderButton.h"
#include "meta/screens/OrderOverlayBase.h"

class OrderOverlay : public OrderOverlayBase {
  public:
    TAVREL_PANEL_TYPE(OrderOverlay, "OrderOverlay");

    static constexpr int kButtonCount = 3;

    OrderOverlay() = default;
    OrderOverlay(const OrderOverlay&) = default;

    // Base show; the buttons (made on the first show) take the orders on
    // offer, the extra ones hide; the coins-for-video button hides; the hint
    // of the order count shows.
    void Show() override;

    // The order buttons made so far, in display order.
    const std::vector<engine::Ref<OrderButton>>& Buttons() const { return buttons_; }

    // Authored.
    engine::Ref<engine::Transform> shopTitle;
    std::vector<engine::Ref<engine::Object>> orderTutorials;
    engine::Ref<OrderButton> orderButtonFab;
    engine::Ref<OrderButton> orderButtonSimpleFab;
    engine::Ref<CoinsForRv> coinsForRvBtn;
    // Canvas units from one button to the next down the column below the
    // title; 0 leaves every button where the title's parent puts it.
    float buttonSpacing = 0.0f;

  private:
    void CreateButtons();
    void ShowTutorial();

    std::vector<engine::Ref<OrderButton>> buttons_;
};
