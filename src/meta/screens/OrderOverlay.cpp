/*
 * Runs the full order screen. Each Show opens the base screen, makes the button column if there is
 * none, hands the manager's orders to the buttons and picks the tutorial hint. The buttons outlive
 * a showing, while their orders are replaced each time.
 */
#include "meta/screens/OrderOverlay.h"

#include <string>

#include "data/config/TavrelConfig.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "gameplay/startup/CurrentConfig.h"
#include "meta/orders/OrderManager.h"

void OrderOverlay::Show() {
    OrderOverlayBase::Show();
    // If creation failed, the list is still empty and the next showing tries again.
    if (buttons_.empty())
        CreateButtons();
    std::vector<std::shared_ptr<const OrderData>> orders;
    if (orderManager != nullptr) {
        const std::vector<std::shared_ptr<OrderData>> offered = orderManager->GetOrders();
        orders.assign(offered.begin(), offered.end());
    } else {
        engine::Log::Error("OrderOverlay has no order manager; it offers nothing");
    }
    // Runs even with no orders, which hides buttons left from an earlier showing.
    ShowOrders(buttons_, orders);
    if (CoinsForRv* coins = coinsForRvBtn.Get())
        coins->gameObject().SetActive(false);
    ShowTutorial();
}

void OrderOverlay::CreateButtons() {
    const bool full = CurrentConfig().orderSetup == 0;
    const OrderButton* fab = (full ? orderButtonFab : orderButtonSimpleFab).Get();
    engine::Transform* title = shopTitle.Get();
    engine::Transform* list = title != nullptr ? title->parent() : nullptr;
    if (fab == nullptr || list == nullptr) {
        engine::Log::Error(std::string("OrderOverlay has no ") +
                           (fab == nullptr ? "order button template" : "title to line up under") +
                           "; it shows no order");
        return;
    }
    engine::World& world = gameObject().world();
    for (int i = 0; i < kButtonCount; ++i) {
        OrderButton* button = world.Instantiate(*fab, &list->gameObject());
        if (button == nullptr)
            continue;
        engine::Transform& placed = button->transform();
        // Placed right after the title among its siblings, in button order.
        placed.SetSiblingIndex(title->GetSiblingIndex() + 1 + i);
        // Our canvas lays out nothing by itself: the column is this screen's.
        const float y = buttonSpacing > 0.0f
                            ? title->localPosition().y - buttonSpacing * static_cast<float>(i + 1)
                            : 0.0f;
        // With the title at y 400 and a spacing of 150, the buttons stand at 250, 100 and -50.
        placed.SetLocalPosition({0.0f, y, 0.0f});
        placed.SetLocalRotation(engine::kQuaternionIdentity);
        buttons_.emplace_back(button);
    }
}

void OrderOverlay::ShowTutorial() {
    const SaveGameManager* save = SaveGameManager::Instance();
    const int taken = save != nullptr ? save->OrderCount() : 0;
    // One order taken selects hint 0 and two select hint 1. Any other count gives -1, which
    // matches no index, so every hint is hidden; the same happens when orderSetup is not 0.
    const int hint = taken == 1 ? 0 : taken == 2 ? 1 : -1;
    const bool hints = CurrentConfig().orderSetup == 0;
    for (std::size_t i = 0; i < orderTutorials.size(); ++i) {
        if (engine::Object* tutorial = orderTutorials[i].Get())
            tutorial->SetActive(hints && static_cast<int>(i) == hint);
    }
}
