/*
 * Runs the pop-up order screen on buttons already placed among its children. Show filters the
 * manager's orders before dealing them out, and closing books the free order through the same base
 * purchase as the buttons.
 */
#include "meta/screens/OrderOverlayPopUp.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "meta/orders/OrderData.h"
#include "meta/orders/OrderManager.h"

void OrderOverlayPopUp::Awake() {
    buttons_.clear();
    for (OrderButton* button : gameObject().GetComponentsInChildren<OrderButton>(true))
        buttons_.emplace_back(button);
}

void OrderOverlayPopUp::Show() {
    OrderOverlayBase::Show();
    std::vector<std::shared_ptr<const OrderData>> orders;
    if (orderManager != nullptr) {
        const std::vector<std::shared_ptr<OrderData>> offered = orderManager->GetOrders();
        orders.assign(offered.begin(), offered.end());
    } else {
        engine::Log::Error("OrderOverlayPopUp has no order manager; it offers the epic order");
    }
    const auto isFree = [this](const std::shared_ptr<const OrderData>& order) {
        return order == freeOrder;
    };
    // Free and rare on offer leaves rare; free alone gives the epic order. An empty offer does
    // too, as all_of is true for an empty list, while a single other order stays.
    if (orders.size() > 1) {
        // The free order is what closing the pop-up gives.
        std::erase_if(orders, isFree);
    } else if (std::all_of(orders.begin(), orders.end(), isFree)) {
        orders.clear();
        if (epicOrder != nullptr)
            orders.push_back(epicOrder);
        else
            engine::Log::Error("OrderOverlayPopUp has no epic order to offer");
    }
    ShowOrders(buttons_, orders);
}

void OrderOverlayPopUp::OnCloseClicked() {
    if (freeOrder == nullptr) {
        engine::Log::Error("OrderOverlayPopUp has no free order to give on closing");
        return;
    }
    // Goes straight to the booking without spending coins. If a button has already sold an order
    // in this showing, the base refuses this one.
    OnOrderBought(freeOrder->containerFab, freeOrder, freeOrder->GetPuzzles(3));
}
