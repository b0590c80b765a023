#pragma once
// The pop-up order screen: its authored order buttons offer the orders other
// than the free one (the epic order when nothing else is on offer), and
// closing the pop-up takes the free order for nothing.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "meta/screens/OrderButton.h"
#include "meta/screens/OrderOverlayBase.h"

class OrderOverlayPopUp : public OrderOverlayBase {
  public:
    TAVREL_PANEL_TYPE(OrderOverlayPopUp, "OrderOverlayPopUp");

    OrderOverlayPopUp() = default;
    OrderOverlayPopUp(const OrderOverlayPopUp&) = default;

    void Show() override;
    // The close button: books the free order with three fresh boxes.
    void OnCloseClicked();

    // The order buttons among the children, in child order.
    const std::vector<engine::Ref<OrderButton>>& Buttons() const { return buttons_; }

    // Authored: the manager's own free and epic orders (compared by identity
    // with what it offers).
    std::shared_ptr<const OrderData> freeOrder;
    std::shared_ptr<const OrderData> epicOrder;

  protected:
    void Awake() override;

  private:
    std::vector<engine::Ref<OrderButton>> buttons_;
};
