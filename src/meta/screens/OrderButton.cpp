/*
 * Shows one order and sells it for coins or a rewarded video. Init draws the boxes, fills the
 * display and ends by choosing the pay button; a tap then goes through OnClicked either straight
 * to Buy or to a video whose success calls Buy with no coins. Buy hands the drawn boxes to the
 * order screen found among the parents. The counter setUps_ ties a video reply to the set-up that
 * asked for it, while videoPending_ and paid_ keep repeated taps from starting a second video or
 * purchase.
 */
#include "meta/screens/OrderButton.h"

#include <string>
#include <utility>

#include "base/util/Layers.h"
#include "base/util/TransformExtensions.h"
#include "data/db/ItemDB.h"
#include "data/economy/EconomyManager.h"
#include "data/items/ItemGroupDefinition.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "gameplay/supply/Container.h"
#include "meta/orders/OrderData.h"
#include "meta/screens/OrderOverlayBase.h"
#include "meta/screens/RewardVideo.h"
#include "publisher/AD.h"
#include "publisher/GameTest.h"

namespace {

void SetObjectActive(const engine::Component* component, bool active) {
    if (component != nullptr)
        component->gameObject().SetActive(active);
}

engine::Object* ObjectOf(const engine::Component* component) {
    return component != nullptr ? &component->gameObject() : nullptr;
}

// Without a save this is 0, so a priced order counts as unaffordable while a free one still passes
// (0 >= 0); Buy then refuses it for want of a save.
int SavedCoins() {
    const SaveGameManager* save = SaveGameManager::Instance();
    return save != nullptr ? save->Money() : 0;
}

}  // namespace

void OrderButton::Init(std::shared_ptr<const OrderData> orderData) {
    // Counted before anything can return, so even a set-up without an order makes replies to
    // earlier videos stale. The two flags restart with it, because such a stale reply no longer
    // reaches RvSuccess or RVFailed to clear videoPending_.
    ++setUps_;
    videoPending_ = false;
    paid_ = false;
    if (const engine::Transform* hat = displayHat.Get()) {
        // The children are held in a local list, so the walk does not depend on the hat's own list
        // while previews are destroyed.
        const std::vector<engine::Transform*> previews = hat->children();
        for (engine::Transform* preview : previews)
            gameObject().world().Destroy(&preview->gameObject());
    }
    data_ = std::move(orderData);
    puzzles_.clear();
    // Without an order the texts and tags keep their last content, but data_ is null and puzzles_
    // is empty, so CanStillPay turns down every tap.
    if (data_ == nullptr) {
        engine::Log::Error("The order button '" + name() + "' was given no order to show");
        SetButtonsInteractable(false);
        return;
    }
    const OrderData& order = *data_;
    if (engine::Text* text = title.Get())
        text->text = order.title;
    if (engine::Text* text = description.Get())
        text->text = order.description;
    ShowTags(order);

    price_ = order.GetPrice();
    if (engine::Object* free = priceButtonFree.Get())
        free->SetActive(price_ == 0);
    if (engine::Text* text = priceButtonPrice.Get()) {
        text->gameObject().SetActive(price_ > 0);
        text->text = std::to_string(price_);
    }

    if (OrderButtonStars* row = stars.Get())
        row->Set(GetStars(order));
    payWithRv_ = order.paymentOption == OrderData::PaymentOption::RVOnly;
    if (engine::Object* body = content.Get())
        body->SetActive(true);
    // Drawn before ShowPayButtons, which reads puzzles_ to decide whether the order can be sold at
    // all.
    puzzles_ = order.GetPuzzles(3);
    if (!OrderData::Delivers(puzzles_))
        engine::Log::Error("The order " + order.id +
                           " drew no boxes; it is not sold and no coins are taken");
    ShowCratePreview(order);
    ShowPayButtons();
}

// A room order shows two tags, common and rare; any other order shows its own rarity on the first
// tag and hides the second. The second is switched both ways because the button is reused for
// different orders.
void OrderButton::ShowTags(const OrderData& order) {
    OrderButtonRarityTag* primary = rarityTagPrimary.Get();
    OrderButtonRarityTag* secondary = rarityTagSecondary.Get();
    if (order.roomGroup != nullptr) {
        // A room pack mixes its room's common and rare items.
        SetObjectActive(secondary, true);
        if (itemDB == nullptr) {
            engine::Log::Error("The order button '" + name() +
                               "' has no item database for the room tags");
            return;
        }
        if (primary != nullptr)
            primary->Set(itemDB->Common().get());
        if (secondary != nullptr)
            secondary->Set(itemDB->Rare().get());
        return;
    }
    if (primary != nullptr)
        primary->Set(order.rarity.get());
    SetObjectActive(secondary, false);
}

void OrderButton::ShowCratePreview(const OrderData& order) {
    engine::Transform* hat = displayHat.Get();
    if (hat == nullptr)
        return;
    if (const Container* fab = order.containerFab.Get()) {
        engine::Object* copy = gameObject().world().Instantiate(
            fab->gameObject(), &hat->gameObject(), hat->position(), hat->rotation());
        // An order without a room passes null here.
        if (Container* crate = copy != nullptr ? copy->GetComponent<Container>() : nullptr)
            crate->SetRoom(order.roomGroup.get());
    }
    // Runs after the crate is instantiated, so that the new copy under the hat gets the UI layer
    // too.
    Tavrel::Base::TransformExtensions::SetLayerRecursive(*hat, Tavrel::Base::Layers::UI);
}

// Chooses the offer from price_, payWithRv_ and puzzles_, so it must follow their assignment in
// Init. At a price of 100 with 60 coins, a ready video replaces the price button; with no video
// the price stays visible but cannot be pressed. An order paid by video alone shows neither button
// until a later set-up finds a video ready.
void OrderButton::ShowPayButtons() {
    const bool ready = Kz::AD::IsVideoReady(kRvPlacement, true);
    const bool enoughCoins = SavedCoins() >= price_;
    bool showPrice = true;
    bool showRv = false;
    bool interactable = enoughCoins;
    if (payWithRv_) {
        showPrice = false;
        showRv = ready;
        interactable = ready;
    } else if (ready && !enoughCoins) {
        showPrice = false;
        showRv = true;
        interactable = true;
    }
    // Not even a video is asked for an order that would bring an empty crate.
    if (!OrderData::Delivers(puzzles_))
        interactable = false;
    Kz::GameTest::MySetActive(ObjectOf(priceButton.Get()), showPrice);
    Kz::GameTest::MySetActive(ObjectOf(rvButton.Get()), showRv);
    SetButtonsInteractable(interactable);
}

// False before the first set-up, after a set-up without an order and once this set-up has been
// paid.
bool OrderButton::CanStillPay() const {
    return data_ != nullptr && !paid_;
}

void OrderButton::OnClicked() {
    if (!CanStillPay() || videoPending_)
        return;
    // Coins win over the video whenever they cover the price, and a free order takes this path too
    // since its price is 0. The plaque opens only if Buy really sold something.
    if (!payWithRv_ && SavedCoins() >= price_) {
        if (Buy(price_))
            Kz::AD::OpenPlaque(kPlaque);
        return;
    }
    // Asked again at the tap, because the buttons reflect what was ready at set-up.
    if (!RewardVideo::IsVideoReady())
        return;
    // Further taps wait for this video's answer; only this set-up's answer pays.
    videoPending_ = true;
    const engine::Ref<OrderButton> self(this);
    const int setUp = setUps_;
    // videoPending_ is already set at this point, so an answer given from inside Show can still
    // clear it. The callbacks hold a Ref rather than a bare pointer, since the button may be gone
    // when the answer comes. If set-up 4 asked and Init has since made it 5, the answer is
    // dropped.
    RewardVideo::Show(
        kRvPlacement,
        [self, setUp] {
            OrderButton* button = self.Get();
            if (button != nullptr && button->setUps_ == setUp)
                button->RvSuccess();
        },
        [self, setUp] {
            OrderButton* button = self.Get();
            if (button != nullptr && button->setUps_ == setUp)
                button->RVFailed();
        });
}

void OrderButton::RvSuccess() {
    // Cleared before buying, so that a refusal by Buy does not leave the button waiting for a
    // video that has ended.
    videoPending_ = false;
    Buy(0);
}

void OrderButton::RVFailed() {
    videoPending_ = false;
}

// Each refusal comes before paid_ is set and coins are spent, so a false result leaves the balance
// and the button's state as they were.
bool OrderButton::Buy(int coinsUsed) {
    if (!CanStillPay())
        return false;
    OrderOverlayBase* overlay = GetComponentInParent<OrderOverlayBase>();
    if (overlay == nullptr) {
        engine::Log::Warning("The order button '" + name() +
                             "' finds no order screen shown above it; it cannot buy");
        return false;
    }
    if (!OrderData::Delivers(puzzles_))
        return false;  // said when the button was set up
    // The screen would refuse a second order as well, but only in OnOrderBought, after the coins
    // were gone.
    if (!overlay->IsTakingOrders()) {
        engine::Log::Warning("The order " + data_->id + " comes after this showing's purchase; " +
                             "it is not sold and no coins are taken");
        return false;
    }
    SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr)
        return false;
    // Before the spend: its balance report must not make the button pay again.
    paid_ = true;
    SetButtonsInteractable(false);
    save->SpendMoney(coinsUsed);
    overlay->OnOrderBought(data_->containerFab, data_, puzzles_);
    return true;
}

void OrderButton::SetButtonsInteractable(bool interactable) {
    if (TavrelButton* button = priceButton.Get())
        button->SetInteractable(interactable);
    if (TavrelButton* button = rvButton.Get())
        button->SetInteractable(interactable);
}

void OrderButton::OnMoneyChanged() {
    TavrelButton* button = priceButton.Get();
    if (!gameObject().activeInHierarchy() || button == nullptr ||
        !button->gameObject().activeInHierarchy())
        return;
    // After a purchase CanStillPay is false, so a balance report cannot enable the button again,
    // however many coins are left.
    button->SetInteractable(CanStillPay() && SavedCoins() >= price_);
}

// The reported balance is ignored; OnMoneyChanged reads the coins from the save, the same source
// OnClicked uses.
void OrderButton::OnBalanceChanged(int /*balance*/) {
    OnMoneyChanged();
}

// Room orders are rated by price: above the normal room pack price gives 4.5, otherwise 3.5. Other
// orders are matched by pointer identity with the database's rarities, so an equal-looking copy of
// a rarity falls through to 2. A common order draws its rating on each call: 0.2 gives 2.5 stars,
// 0.8 gives 2.
float OrderButton::GetStars(const OrderData& order) const {
    if (order.roomGroup != nullptr) {
        const int normalPrice =
            economyManager != nullptr
                ? economyManager->RoomPackPrice(ItemGroupDefinition::PriceTier::Normal)
                : EconomyManager().RoomPackPrice(ItemGroupDefinition::PriceTier::Normal);
        return order.roomGroup->GetPackPrice() > normalPrice ? 4.5f : 3.5f;
    }
    if (itemDB == nullptr || order.rarity == nullptr)
        return 2.0f;
    if (order.rarity == itemDB->Common())
        return engine::Random::Value() > 0.3f ? 2.0f : 2.5f;
    if (order.rarity == itemDB->Rare())
        return 4.0f;
    if (order.rarity == itemDB->Epic())
        return 5.0f;
    return 2.0f;
}
