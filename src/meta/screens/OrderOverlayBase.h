#pragma once
// What the order screens share: the order manager they offer from, the
// purchase that books an order's boxes into the save's backlog, and the
// event that tells the level mode a pack is on its way. Buying does not hide
// the screen: the level mode's handler of the event hides it and reads which
// crate to land. One showing books one order: video replies that overlap
// share one answer, so a second button's video may report success after the
// first purchase, and it must not bring a second pack.

#include <memory>
#include <vector>

#include "base/modes/AutoEventHandler.h"
#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "meta/orders/PuzzleDefinition.h"

class Container;
class OrderButton;
class OrderData;
class OrderManager;

class OrderOverlayBase : public Tavrel::Base::BasePanel {
  public:
    // Base show, then the screen's design event.
    void Show() override;

    // Books the order: the puzzles go into the backlog in order, the order is
    // counted and onOrderFilled raised. An order without puzzles would bring
    // an empty crate: it is logged and nothing is booked.
    // A second order in the same showing is refused the same way.
    virtual void OnOrderBought(engine::Ref<Container> containerFab,
                               std::shared_ptr<const OrderData> order,
                               const std::vector<PuzzleDefinition>& puzzles);
    // False once this showing has booked its order; buttons ask before they
    // take the player's coins.
    bool IsTakingOrders() const { return !booked_; }

    // The crate template and the order of the last purchase (null before one).
    engine::Ref<Container> ContainerFab() const { return containerFabChosen_; }
    std::shared_ptr<const OrderData> GetOrderData() const { return orderData_; }

    // onOrderFilled as the level mode subscribes to it; reads null once this
    // screen is gone.
    Tavrel::Base::EventSource OrderFilledSource() { return {this, &onOrderFilled}; }

    // Authored.
    std::shared_ptr<const OrderManager> orderManager;
    // Scene event: wired to the level mode.
    engine::Event<> onOrderFilled;

  protected:
    OrderOverlayBase() = default;
    OrderOverlayBase(const OrderOverlayBase&) = default;

    // Button i shows order i; buttons without an order hide.
    void ShowOrders(const std::vector<engine::Ref<OrderButton>>& buttons,
                    const std::vector<std::shared_ptr<const OrderData>>& orders) const;

  private:
    engine::Ref<Container> containerFabChosen_;
    std::shared_ptr<const OrderData> orderData_;
    bool booked_ = false;
};
