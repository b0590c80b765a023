#pragma once
// One kind of order the player can take: a pack of boxes, each holding one
// item part, with its texts, its price and the handler that picks the parts.
// The four authored orders are shared data assets; room orders are copies of
// the room order template made at run time.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "meta/orders/PuzzleDefinition.h"

class Container;
class ItemGroupDefinition;
class ItemRarity;
class OrderHandler;

class OrderData {
  public:
    enum class PaymentOption { CoinsOnly = 0, RVOnly = 1 };

    // The pack's puzzles, `count` asked for (every caller asks for 3). Puzzles
    // that cannot be played are left out, so an empty list means the crate
    // would bring nothing: the order must not be sold or counted then.
    std::vector<PuzzleDefinition> GetPuzzles(int count) const;
    // The room group's pack price for a room order, else the authored price.
    int GetPrice() const;
    // Whether the order can deliver at least one part with the current save;
    // takes no random draws. An order without a handler delivers nothing.
    bool CanDeliver() const;
    // True when `puzzles` hold at least one playable puzzle.
    static bool Delivers(const std::vector<PuzzleDefinition>& puzzles);

    // Authoring: the loader hands over the price and the handler.
    void SetPrice(int coins) { price = coins; }
    void SetHandler(std::shared_ptr<const OrderHandler> orderHandler) {
        handler = std::move(orderHandler);
    }

    std::string id;     // counts the orders of this kind in the save
    std::string title;  // shown on the order button
    std::string description;
    PaymentOption paymentOption = PaymentOption::CoinsOnly;
    std::shared_ptr<ItemGroupDefinition> roomGroup;  // room orders only
    std::shared_ptr<ItemRarity> rarity;              // the rarity of an epic-item order
    engine::Ref<Container> containerFab;             // the crate that brings the pack

  private:
    int price = 0;
    std::shared_ptr<const OrderHandler> handler;
};
