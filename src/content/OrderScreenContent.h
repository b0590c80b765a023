#pragma once
// Builds the templates of the two order screens, the full screen
// OrderOverlay (with its full and simple order-button templates) and the
// pop-up OrderOverlayPopUp (with its own order buttons and close button),
// and lists them in a screen-template collection for the UiManager.

#include <memory>

#include "engine/core/World.h"

namespace Tavrel::Base {
class IntValue;
struct UiElementsCollection;
}  // namespace Tavrel::Base
class AudioSfx;
class EconomyManager;
class ItemDB;
class OrderData;
class OrderManager;

namespace content {

// What the order screens are wired to. Without an order manager the screens
// offer nothing (with an error when shown); the rest may be left empty.
struct OrderScreenAssets {
    std::shared_ptr<OrderManager> orderManager;
    // The pop-up's free order (taken on closing) and epic order (offered when
    // nothing else is); empty: the order manager's own.
    std::shared_ptr<const OrderData> freeOrder;
    std::shared_ptr<const OrderData> epicOrder;
    std::shared_ptr<ItemDB> itemDB;           // the room orders' rarity tags and the stars
    std::shared_ptr<EconomyManager> economy;  // the stars of room orders
    std::shared_ptr<AudioSfx> tapSfx;
    // The save's balance after every spend: the price buttons follow it.
    std::shared_ptr<Tavrel::Base::IntValue> moneySpent;
};

// Adds the inactive templates of OrderOverlay and OrderOverlayPopUp to
// `collection`, once each.
void BuildOrderScreenTemplates(engine::World& world, const OrderScreenAssets& assets,
                               Tavrel::Base::UiElementsCollection& collection);

}  // namespace content
