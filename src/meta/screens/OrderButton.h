#pragma once
// One order on an order screen: its title, rarity tags, star rating, a
// preview of its crate and how it is paid (free, coins or a rewarded video).
// The boxes of the order are drawn when the button is set up, once per
// showing, so what the player buys is what was drawn for the button.
//
// A button pays for its order at most once per set-up: a second tap while
// its video plays, or a late video reply after the purchase, buys nothing.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "meta/orders/PuzzleDefinition.h"
#include "meta/screens/OrderButtonRarityTag.h"
#include "meta/screens/OrderButtonStars.h"
#include "meta/screens/TavrelButton.h"

class EconomyManager;
class ItemDB;
class OrderData;

class OrderButton : public engine::Component {
  public:
    static constexpr const char* kRvPlacement = "box_tkrb";
    static constexpr const char* kPlaque = "extra_win";

    OrderButton() = default;
    OrderButton(const OrderButton&) = default;

    // Shows the order: texts, tags, stars, price, crate preview and which pay
    // button is offered; draws the order's boxes.
    void Init(std::shared_ptr<const OrderData> orderData);
    // Both pay buttons: coins when they suffice (then the interstitial),
    // otherwise the rewarded video when one may be requested.
    void OnClicked();
    void RvSuccess();
    void RVFailed();
    // Spends the coins and books the order on the order screen among the
    // button's parents; false when nothing was bought.
    bool Buy(int coinsUsed);
    void SetButtonsInteractable(bool interactable);
    // While shown, the price button follows the coins.
    void OnMoneyChanged();
    // The same, as the coin balance value asset reports it.
    void OnBalanceChanged(int balance);
    // The rating of an order, in stars (halves count).
    float GetStars(const OrderData& orderData) const;

    const std::shared_ptr<const OrderData>& Data() const { return data_; }
    const std::vector<PuzzleDefinition>& Puzzles() const { return puzzles_; }
    bool PayWithRv() const { return payWithRv_; }
    int Price() const { return price_; }

    // Authored.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<OrderButtonRarityTag> rarityTagPrimary;
    engine::Ref<OrderButtonRarityTag> rarityTagSecondary;
    engine::Ref<OrderButtonStars> stars;
    engine::Ref<TavrelButton> priceButton;
    engine::Ref<TavrelButton> rvButton;
    engine::Ref<engine::Object> priceButtonFree;
    engine::Ref<engine::Text> priceButtonPrice;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Transform> displayHat;
    // The rarities of room orders and the rarity rules of the stars.
    std::shared_ptr<const ItemDB> itemDB;
    // The room pack price the stars of room orders compare with.
    std::shared_ptr<const EconomyManager> economyManager;

  private:
    void ShowTags(const OrderData& orderData);
    void ShowCratePreview(const OrderData& orderData);
    void ShowPayButtons();
    bool CanStillPay() const;

    std::shared_ptr<const OrderData> data_;
    std::vector<PuzzleDefinition> puzzles_;
    bool payWithRv_ = false;
    int price_ = 0;
    // Set-ups so far: a video reply for an earlier one pays nothing.
    int setUps_ = 0;
    bool videoPending_ = false;
    bool paid_ = false;
};
