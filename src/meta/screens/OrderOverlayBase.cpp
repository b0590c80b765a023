/*
 * Holds the purchase step shared by the order screens. Show opens a new round by clearing booked_;
 * OnOrderBought then books one order into the save, remembers its crate and raises onOrderFilled;
 * ShowOrders deals orders out to buttons. Coins are not handled here: a button spends them before
 * it calls OnOrderBought, so it must ask IsTakingOrders first.
 */
#include "meta/screens/OrderOverlayBase.h"

#include <string>
#include <utility>

#include "base/ads/TavrelAnalytics.h"
#include "data/save/SaveGameManager.h"
#include "engine/log/Log.h"
#include "gameplay/supply/Container.h"
#include "meta/orders/OrderData.h"
#include "meta/screens/OrderButton.h"

namespace {

// The level the player is on, as the screen's reports name it.
std::string ReportedLevel(const SaveGameManager& save) {
    // The save's level less one is what gets reported: level 5 is passed on as 4.
    return Tavrel::Base::TavrelAnalytics::LevelToString(save.Level() - 1);
}

void TrackDesignEvent(const SaveGameManager& save, const std::string& eventName) {
    if (Tavrel::Base::TavrelAnalytics* analytics = save.Analytics())
        analytics->TrackDesignEvent(eventName, 0.0f);
}

}  // namespace

void OrderOverlayBase::Show() {
    BasePanel::Show();
    booked_ = false;
    if (const SaveGameManager* save = SaveGameManager::Instance())
        TrackDesignEvent(*save, "OrderOverlay:Open:" + ReportedLevel(*save));
}

void OrderOverlayBase::OnOrderBought(engine::Ref<Container> containerFab,
                                     std::shared_ptr<const OrderData> order,
                                     const std::vector<PuzzleDefinition>& puzzles) {
    // All refusals come before the first change, so a refused call keeps the crate and order of
    // the last purchase readable.
    if (order == nullptr) {
        engine::Log::Error(std::string(PanelTypeName()) + " was asked to book no order");
        return;
    }
    if (booked_) {
        engine::Log::Warning(std::string(PanelTypeName()) + " has booked its order already; " +
                             order->id + " is not booked");
        return;
    }
    if (!OrderData::Delivers(puzzles)) {
        engine::Log::Error("The order " + order->id + " has no boxes to deliver; it is not booked");
        return;
    }
    SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr) {
        engine::Log::Error("The order " + order->id + " finds no save to book into");
        return;
    }
    TrackDesignEvent(*save, "OrderOverlay:Buy:" + ReportedLevel(*save) + ":" + order->title);
    // Set before the save and the listeners are called, so a call that comes back here during
    // booking is refused.
    booked_ = true;
    containerFabChosen_ = std::move(containerFab);
    orderData_ = order;
    for (const PuzzleDefinition& puzzle : puzzles) {
        // Empty puzzles are left out of the backlog; the rest keep their order.
        if (!puzzle.IsEmpty())
            save->EnqueuePartToBacklog(puzzle);
    }
    save->OrderCompleted(*order);
    // Raised last, so listeners find the backlog filled, the order counted and the chosen crate in
    // ContainerFab.
    onOrderFilled.Invoke();
}

void OrderOverlayBase::ShowOrders(
    const std::vector<engine::Ref<OrderButton>>& buttons,
    const std::vector<std::shared_ptr<const OrderData>>& orders) const {
    if (orders.size() > buttons.size()) {
        engine::Log::Warning(std::string(PanelTypeName()) + " has " +
                             std::to_string(buttons.size()) + " order buttons for " +
                             std::to_string(orders.size()) +
                             " orders; the last ones are not offered");
    }
    // Buttons and orders pair by index: three buttons and two orders hide the third button. A
    // missing button still uses up its index, so its order is not moved to the next one.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        OrderButton* button = buttons[i].Get();
        if (button == nullptr)
            continue;
        const bool offered = i < orders.size();
        button->gameObject().SetActive(offered);
        if (offered)
            button->Init(orders[i]);
    }
}
