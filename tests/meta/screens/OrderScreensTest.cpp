// The order screens as the level mode opens them when the backlog runs out:
// which orders they offer on which buttons, how each order is paid, and what
// a purchase books into the save.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "base/util/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "meta/screens/OrderButtonRarityTag.h"
#include "meta/screens/OrderButtonStar.h"
#include "meta/screens/OrderButtonStars.h"
#include "meta/screens/OrderButtonTitle.h"
#include "meta/screens/OrderScreenTestSupport.h"

namespace {

using order_screens_test::OrderScreensTest;
using screens_test::Number;

// A template copy keeps only what the copy constructor copies.
template <class... T>
constexpr bool kAllCopyable = (std::is_copy_constructible_v<T> && ...);
// Checked at compile time: one type with a member that cannot be copied, such as a unique_ptr,
// makes the whole condition false and stops the build. It proves only that a copy constructor
// exists; one written by hand could still leave out a field and pass.
static_assert(kAllCopyable<OrderOverlay, OrderOverlayPopUp, OrderButton, OrderButtonRarityTag,
                           OrderButtonStar, OrderButtonStars, OrderButtonTitle>);

// A half that was never assigned counts as dark, so the callers need no null check.
bool Enabled(const engine::Ref<engine::Renderer>& half) {
    return half.Get() != nullptr && half->enabled();
}

// Halves of stars lit on the button's star row.
int HalvesLit(const OrderButton& button) {
    // Five stars of two halves each give at most 10, and a rating of 3.5 stars reads as 7.
    int lit = 0;
    for (const engine::Ref<OrderButtonStar>& star : button.stars->OrderedStars())
        lit += (Enabled(star->left) ? 1 : 0) + (Enabled(star->right) ? 1 : 0);
    return lit;
}

TEST_F(OrderScreensTest, BothScreensAreTemplatesTheScreenManagerShows) {
    int orderScreens = 0;
    // The base class picks the order screens out of a collection that may hold other panels. Both
    // must be inactive templates, so that nothing is visible before the screen manager shows one.
    for (const auto& ref : collection->panels) {
        if (dynamic_cast<const OrderOverlayBase*>(ref.Get()) == nullptr)
            continue;
        ++orderScreens;
        EXPECT_TRUE(ref->gameObject().IsTemplate());
        EXPECT_FALSE(ref->gameObject().activeSelf()) << ref->PanelTypeName();
    }
    EXPECT_EQ(orderScreens, 2);
    TakeOrders(1);
    OrderOverlay* full = ShowFull();
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(Shown(full));
    full->Hide();
    OrderOverlayPopUp* popUp = ShowPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(Shown(popUp));
    EXPECT_EQ(popUp->Buttons().size(), 2u) << "found among its children, hidden ones too";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "no screen complains";
}

// ---------------------------------------------------------------- what is offered

TEST_F(OrderScreensTest, TheFirstOrderIsTheFreeOrderAloneOnOneButtonLabelledFree) {
    // One order taken puts the free order alone on offer. The full screen still has its three
    // buttons: the order goes to the first, and the other two are hidden.
    TakeOrders(1);
    OrderOverlay* overlay = ShowFull();
    ASSERT_EQ(overlay->Buttons().size(), 3u);
    EXPECT_EQ(ShownButtons(*overlay), 1);
    OrderButton* button = ButtonOf(*overlay, manager->free);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button, overlay->Buttons().front().Get());
    EXPECT_EQ(button->title->text, "免费包");
    EXPECT_TRUE(Shown(button->priceButtonFree.Get()));
    EXPECT_FALSE(Shown(button->priceButtonPrice.Get()));
    EXPECT_TRUE(Shown(button->priceButton.Get()));
    EXPECT_TRUE(button->priceButton->interactable()) << "free costs no coins";
    EXPECT_FALSE(Shown(button->rvButton.Get()));
    EXPECT_EQ(Texts(button->Puzzles()), Texts(Puzzles("Free")));
    EXPECT_FALSE(Shown(overlay->coinsForRvBtn.Get()));

    // The buttons stand right after the title, in display order.
    const engine::Transform& title = *overlay->shopTitle;
    // With the title at sibling index 2 the buttons would have to sit at 3, 4 and 5, hidden ones
    // included.
    for (std::size_t i = 0; i < overlay->Buttons().size(); ++i) {
        const engine::Transform& placed = overlay->Buttons()[i]->transform();
        EXPECT_EQ(placed.parent(), title.parent());
        EXPECT_EQ(placed.GetSiblingIndex(), title.GetSiblingIndex() + 1 + static_cast<int>(i));
    }
}

TEST_F(OrderScreensTest, ThePopUpOffersTheEpicOrderFirstAndClosingItTakesTheFreeOrder) {
    // At this same count the full screen offers the free order, while the pop-up shows the epic
    // one and keeps the free order for its close button.
    TakeOrders(1);
    save->AddMoney(40);
    OrderOverlayPopUp* popUp = ShowPopUp();
    EXPECT_EQ(ShownButtons(*popUp), 1);
    ASSERT_NE(ButtonOf(*popUp, manager->epic), nullptr);
    EXPECT_EQ(ButtonOf(*popUp, manager->free), nullptr);

    ASSERT_TRUE(Press(Child(*popUp, "CloseBtn")));
    EXPECT_EQ(Texts(save->GetBacklog()), Texts(Puzzles("Free")));
    // TakeOrders(1) has already counted one free order, so closing brings both the total and the
    // free order's own count from 1 to 2. The order is booked although no button showed it, and
    // unlike a purchase by tap it opens no interstitial.
    EXPECT_EQ(save->OrderCount(), 2);
    EXPECT_EQ(save->GetOrderTypeCount(*manager->free), 2);
    EXPECT_EQ(save->Money(), 40) << "no payment";
    ASSERT_EQ(listener->filled, 1);
    EXPECT_EQ(listener->crates.front(), manager->free->containerFab);
    EXPECT_EQ(listener->orders.front(), manager->free);
    EXPECT_EQ(PlaquesOpened(OrderButton::kPlaque), 0);
}

TEST_F(OrderScreensTest, ThePopUpLeavesTheFreeOrderToItsCloseButton) {
    TakeOrders(2);  // free and rare on offer
    OrderOverlayPopUp* popUp = ShowPopUp();
    EXPECT_EQ(ShownButtons(*popUp), 1);
    EXPECT_NE(ButtonOf(*popUp, manager->rare), nullptr);

    popUp->Hide();
    TakeOrders(1);  // rare, a room order and free
    // With the free order dropped, two of the three remain and fill both of the pop-up's buttons.
    // The same instance is shown again, so popUp stays valid.
    ShowPopUp();
    EXPECT_EQ(ShownButtons(*popUp), 2);
    EXPECT_NE(ButtonOf(*popUp, manager->rare), nullptr);
    EXPECT_EQ(ButtonOf(*popUp, manager->free), nullptr);
}

// orderSetup picks the button template: 0 is the full one with hints and description, 1 the simple
// one. ordersTaken is the count before the screen opens, so 1 and 2 stand for the two orders that
// get a hint.
struct HintCase {
    int orderSetup;
    int ordersTaken;
    int hintShown;  // -1: none
};

class OrderHintTest : public OrderScreensTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(OrderHintTest, TheFullButtonsShowAHintOnTheFirstTwoOrders) {
    // The setup is chosen before the screen is shown, since it decides which button template is
    // used.
    config->orderSetup = Number(GetParam().orderSetup);
    TakeOrders(GetParam().ordersTaken);
    OrderOverlay* overlay = ShowFull();
    ASSERT_EQ(overlay->orderTutorials.size(), 2u);
    // At most one hint may be visible: a hintShown of 1 wants the first hidden and the second
    // shown, and -1 matches neither index.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Shown(overlay->orderTutorials[static_cast<std::size_t>(i)].Get()),
                  i == GetParam().hintShown)
            << "hint " << i;
    // The full template carries the description; the simple one does not.
    EXPECT_EQ(overlay->Buttons().front()->description.IsSet(), GetParam().orderSetup == 0);
}

// From the third order on the hints are gone, and the simple setup shows none even for the first.
INSTANTIATE_TEST_SUITE_P(Setups, OrderHintTest,
                         ::testing::Values(HintCase{0, 1, 0}, HintCase{0, 2, 1}, HintCase{0, 3, -1},
                                           HintCase{1, 1, -1}));

// ---------------------------------------------------------------- how it is paid

struct PaymentCase {
    // Becomes the test's name through the lambda at the end of the table, so it has to be unique
    // and free of spaces and punctuation.
    const char* what;
    bool epic;  // the epic order is paid by video only; the rare one costs 200
    int coins;
    bool videoReady;
    bool priceShown;
    bool videoShown;
    bool interactable;
};

class OrderPaymentTest : public OrderScreensTest,
                         public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(OrderPaymentTest, TheButtonOffersThePaymentTheCoinsAndTheVideoAllow) {
    const PaymentCase& c = GetParam();
    // Video, coins and order count are set before the screen opens, because the buttons choose
    // their form of payment from them.
    if (!c.videoReady)
        Device().notReady.insert(OrderButton::kRvPlacement);
    save->AddMoney(c.coins);
    TakeOrders(4);  // epic, rare and free on offer
    OrderOverlay* overlay = ShowFull();
    OrderButton* button = ButtonOf(*overlay, c.epic ? manager->epic : manager->rare);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Shown(button->priceButton.Get()), c.priceShown);
    EXPECT_EQ(Shown(button->rvButton.Get()), c.videoShown);
    // One flag covers both buttons: the hidden one is expected to be in the same state as the
    // shown one.
    EXPECT_EQ(button->priceButton->interactable(), c.interactable);
    EXPECT_EQ(button->rvButton->interactable(), c.interactable);
}

// Coins are used whenever they suffice, and exactly 200 is enough. At 100 coins the video takes
// over if one is ready; otherwise the price stays visible but cannot be pressed. The video-only
// order ignores its 1000 coins and, without a video, shows neither button.
INSTANTIATE_TEST_SUITE_P(
    Table, OrderPaymentTest,
    ::testing::Values(PaymentCase{"CoinsEnough", false, 250, true, true, false, true},
                      PaymentCase{"CoinsExact", false, 200, false, true, false, true},
                      PaymentCase{"CoinsShortVideoReady", false, 100, true, false, true, true},
                      PaymentCase{"CoinsShortNoVideo", false, 100, false, true, false, false},
                      PaymentCase{"VideoOnlyReady", true, 1000, true, false, true, true},
                      PaymentCase{"VideoOnlyNotReady", true, 1000, false, false, false, false}),
    [](const ::testing::TestParamInfo<PaymentCase>& param) { return param.param.what; });

TEST_F(OrderScreensTest, BuyingWithCoinsBooksTheDrawnPuzzlesCountsTheOrderAndTellsTheLevel) {
    // 250 coins less the price of 200 leave 50. TakeOrders counts free orders, so this purchase is
    // the fifth in total but the first for the rare order.
    save->AddMoney(250);
    TakeOrders(4);
    OrderOverlay* overlay = ShowFull();
    OrderButton* button = ButtonOf(*overlay, manager->rare);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Press(button->priceButton.Get()));
    EXPECT_EQ(save->Money(), 50);
    // The shared value stands at 50 after the purchase, the same figure as the balance, and not at
    // the price of 200.
    EXPECT_EQ(moneySpent->Value(), 50);
    EXPECT_EQ(Texts(save->GetBacklog()), Texts(Puzzles("Rare")));
    EXPECT_EQ(save->OrderCount(), 5);
    EXPECT_EQ(save->GetOrderTypeCount(*manager->rare), 1);
    ASSERT_EQ(listener->filled, 1);
    EXPECT_EQ(listener->crates.front(), manager->rare->containerFab);
    EXPECT_EQ(overlay->ContainerFab(), manager->rare->containerFab);
    EXPECT_EQ(overlay->GetOrderData(), manager->rare);
    EXPECT_EQ(PlaquesOpened(OrderButton::kPlaque), 1);
    EXPECT_EQ(SoundPlays(*tapSfx), 1);
    EXPECT_TRUE(Shown(overlay)) << "the level mode hides the screen";

    EXPECT_FALSE(Press(button->priceButton.Get())) << "the button has paid for its order";
    EXPECT_EQ(save->Money(), 50);
    EXPECT_EQ(listener->filled, 1);
}

TEST_F(OrderScreensTest, AFreeOrderTakenByTapStillOpensTheInterstitial) {
    // The free order costs no coins on either path, but a tap on its button opens the
    // interstitial, while taking it by closing the pop-up opens none.
    TakeOrders(1);
    OrderOverlay* overlay = ShowFull();
    ASSERT_TRUE(Press(ButtonOf(*overlay, manager->free)->priceButton.Get()));
    EXPECT_EQ(PlaquesOpened(OrderButton::kPlaque), 1);
    EXPECT_EQ(listener->filled, 1);
    EXPECT_EQ(save->Money(), 0);
}

TEST_F(OrderScreensTest, ShortOfCoinsTheVideoBuysTheOrderForNothing) {
    // 100 coins fall short of 200, so the video button is offered. The balance must still be 100
    // at the end: the video stands in for the whole price, not for the missing part.
    save->AddMoney(100);
    TakeOrders(4);
    OrderOverlay* overlay = ShowFull();
    OrderButton* button = ButtonOf(*overlay, manager->rare);
    ASSERT_TRUE(Press(button->rvButton.Get()));
    world.Frame();
    EXPECT_EQ(listener->filled, 0) << "not before the video has played";
    UntilVideosAnswered();
    EXPECT_EQ(listener->filled, 1);
    EXPECT_EQ(save->Money(), 100);
    EXPECT_EQ(Texts(save->GetBacklog()), Texts(Puzzles("Rare")));
    EXPECT_EQ(PlaquesOpened(OrderButton::kPlaque), 0) << "the video replaces the interstitial";
}

TEST_F(OrderScreensTest, TwoTapsOnTheVideoButtonWhileTheVideoPlaysBuyOneOrder) {
    TakeOrders(4);
    OrderOverlay* overlay = ShowFull();
    OrderButton* button = ButtonOf(*overlay, manager->epic);
    ASSERT_TRUE(Press(button->rvButton.Get()));
    // Half a second lands inside the one-second video. The result of the second press is left
    // unchecked, because what counts is its effect: one video, one order, three puzzles.
    Seconds(0.5f);
    Press(button->rvButton.Get());
    // Long enough for a video started by the second tap to be answered as well, so a double
    // booking would show in the checks below.
    UntilVideosAnswered();
    EXPECT_EQ(listener->filled, 1);
    EXPECT_EQ(save->OrderCount(), 5);
    EXPECT_EQ(save->GetBacklog().size(), 3u);
    EXPECT_EQ(PlaquesOpened(OrderButton::kRvPlacement), 1) << "one video for one order";
}

TEST_F(OrderScreensTest, AVideoAnsweredAfterAnotherButtonsPurchaseBooksNothing) {
    save->AddMoney(250);
    TakeOrders(4);
    OrderOverlay* overlay = ShowFull();
    ASSERT_TRUE(Press(ButtonOf(*overlay, manager->epic)->rvButton.Get()));
    // The epic order's video is still playing when the rare order is bought with coins. By then
    // the screen has booked an order, so the late answer must not replace it, count a second one
    // or add to the backlog.
    ASSERT_TRUE(Press(ButtonOf(*overlay, manager->rare)->priceButton.Get()));
    UntilVideosAnswered();
    EXPECT_EQ(listener->filled, 1);
    EXPECT_EQ(overlay->GetOrderData(), manager->rare);
    EXPECT_EQ(Texts(save->GetBacklog()), Texts(Puzzles("Rare")));
    EXPECT_EQ(save->Money(), 50);
}

TEST_F(OrderScreensTest, OnceAnOrderIsBookedTheOtherButtonsTakeNoCoins) {
    save->AddMoney(500);
    TakeOrders(3);  // rare (200), a room order (300) and free
    OrderOverlay* overlay = ShowFull();
    ASSERT_TRUE(Press(ButtonOf(*overlay, manager->rare)->priceButton.Get()));
    ASSERT_EQ(save->Money(), 300);
    // This is the room order. The 300 coins left are exactly its price, so the balance would allow
    // the sale, and it is the order already booked on this screen that prevents it.
    Press(overlay->Buttons()[1]->priceButton.Get());
    EXPECT_EQ(save->Money(), 300);
    EXPECT_EQ(listener->filled, 1);
    EXPECT_EQ(save->GetBacklog().size(), 3u);

    overlay->Hide();
    // The purchase brought the count from 3 to 4, hence the different offer. Showing the screen
    // again lifts the block, and 300 - 200 leaves 100.
    ShowFull();  // epic, rare and free
    ASSERT_TRUE(Press(ButtonOf(*overlay, manager->rare)->priceButton.Get()))
        << "a new showing sells again";
    EXPECT_EQ(save->Money(), 100);
    EXPECT_EQ(listener->filled, 2);
}

TEST_F(OrderScreensTest, AFailedVideoLeavesTheButtonUsable) {
    Device().videoResult = Zg::ADResult::Failed;
    TakeOrders(4);
    OrderOverlay* overlay = ShowFull();
    OrderButton* button = ButtonOf(*overlay, manager->epic);
    ASSERT_TRUE(Press(button->rvButton.Get()));
    UntilVideosAnswered();
    // A failed video books nothing and leaves the button in place, so the next press asks for a
    // second video. Both requests are counted, which gives 2 at the end.
    EXPECT_EQ(listener->filled, 0);
    EXPECT_TRUE(Shown(button->rvButton.Get()));

    Device().videoResult = Zg::ADResult::Success;
    ASSERT_TRUE(Press(button->rvButton.Get()));
    UntilVideosAnswered();
    EXPECT_EQ(listener->filled, 1);
    EXPECT_EQ(PlaquesOpened(OrderButton::kRvPlacement), 2);
}

TEST_F(OrderScreensTest, AnOrderThatDrewNoBoxesIsNeitherSoldNorPaidFor) {
    // The draws are emptied before the screen is shown, so the buttons get no puzzles. canDeliver
    // stays true, which keeps the orders on offer.
    rareHandler->puzzles.clear();  // offered, yet its draw comes back empty
    freeHandler->puzzles.clear();
    epicHandler->puzzles.clear();
    save->AddMoney(250);
    TakeOrders(4);
    OrderOverlay* overlay = ShowFull();
    // The press itself is refused, so the steps behind it do not happen: no coins are taken, no
    // video or interstitial opens, and the count stays at 4.
    EXPECT_FALSE(Press(ButtonOf(*overlay, manager->rare)->priceButton.Get()));
    EXPECT_FALSE(Press(ButtonOf(*overlay, manager->epic)->rvButton.Get()))
        << "no video is shown for an empty crate";
    UntilVideosAnswered();
    EXPECT_EQ(PlaquesOpened(OrderButton::kRvPlacement), 0);
    EXPECT_EQ(save->Money(), 250);
    EXPECT_TRUE(save->BacklogIsEmpty());
    EXPECT_EQ(save->OrderCount(), 4);
    EXPECT_EQ(listener->filled, 0);
    EXPECT_EQ(PlaquesOpened(OrderButton::kPlaque), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Rare drew no boxes"));

    overlay->Hide();
    OrderOverlayPopUp* popUp = ShowPopUp();
    // Closing would normally book the free order. Its draw is empty too, so no order is counted
    // and the listener hears nothing.
    ASSERT_TRUE(Press(Child(*popUp, "CloseBtn")));
    EXPECT_EQ(listener->filled, 0) << "closing cannot bring an empty crate either";
    EXPECT_EQ(save->OrderCount(), 4);
}

TEST_F(OrderScreensTest, ThePriceButtonFollowsTheCoinsWhileShown) {
    // Without a video the coins alone decide. 300 cover the price of 200; after spending 150 the
    // remaining 150 do not, and the button has to react at once, since no frame runs in between.
    Device().notReady.insert(OrderButton::kRvPlacement);
    save->AddMoney(300);
    TakeOrders(4);
    OrderOverlay* overlay = ShowFull();
    OrderButton* button = ButtonOf(*overlay, manager->rare);
    EXPECT_TRUE(button->priceButton->interactable());
    save->SpendMoney(150);
    EXPECT_FALSE(button->priceButton->interactable());
    EXPECT_FALSE(Press(button->priceButton.Get()));
}

TEST_F(OrderScreensTest, AButtonOffEveryOrderScreenCannotBuy) {
    const OrderOverlay* full = nullptr;
    // The button template is taken from the full screen's own template, so the loose copy is made
    // like one on a screen.
    for (const auto& ref : collection->panels)
        if (const auto* overlay = dynamic_cast<const OrderOverlay*>(ref.Get()))
            full = overlay;
    ASSERT_NE(full, nullptr);
    OrderButton* loose = world.Instantiate(*full->orderButtonFab);
    // A free order rules out the price as a reason: the press is accepted, and nothing is booked
    // because the button belongs to no order screen.
    loose->Init(manager->free);
    ASSERT_TRUE(Press(loose->priceButton.Get()));
    EXPECT_TRUE(save->BacklogIsEmpty());
    EXPECT_EQ(save->OrderCount(), 0);
    EXPECT_EQ(PlaquesOpened(OrderButton::kPlaque), 0);
}

// ---------------------------------------------------------------- how it looks

TEST_F(OrderScreensTest, ARoomOrderTagsItsCommonAndRareItemsAndOthersTheirOwnRarity) {
    TakeOrders(3);  // rare, a room order and free
    OrderOverlay* overlay = ShowFull();
    OrderButton* rare = ButtonOf(*overlay, manager->rare);
    ASSERT_NE(rare, nullptr);
    // Three orders taken are laid out as rare, room, free, which puts the room order at index 1.
    // The assertion on roomGroup guards that assumption.
    OrderButton* room = overlay->Buttons()[1].Get();
    ASSERT_NE(room->Data()->roomGroup, nullptr);
    EXPECT_EQ(room->title->text, "客厅包");

    EXPECT_EQ(rare->rarityTagPrimary->tagTitle->text, "Rare");
    EXPECT_EQ(rare->rarityTagPrimary->tagBody->material()->color(), itemDB->rare->tagBg);
    // A room order has no rarity of its own, so its tags name those of its items: common on the
    // first tag, rare on the second where the template has one.
    EXPECT_EQ(room->rarityTagPrimary->tagTitle->text, "Common");
    EXPECT_EQ(room->rarityTagPrimary->tagBody->material()->color(), itemDB->common->tagBg);

    // The simple template has no second tag: the full one shows both.
    overlay->Hide();
    OrderOverlayPopUp* popUp = ShowPopUp();
    OrderButton* popRare = ButtonOf(*popUp, manager->rare);
    // The pop-up's two buttons hold the rare and the room order. Which of them comes first is not
    // assumed, so the room's button is the one that is not the rare one.
    OrderButton* popRoom = popUp->Buttons()[0].Get() == popRare ? popUp->Buttons()[1].Get()
                                                                : popUp->Buttons()[0].Get();
    EXPECT_FALSE(Shown(popRare->rarityTagSecondary.Get()));
    ASSERT_TRUE(Shown(popRoom->rarityTagSecondary.Get()));
    EXPECT_EQ(popRoom->rarityTagSecondary->tagTitle->text, "Rare");
    EXPECT_EQ(popRoom->rarityTagSecondary->tagBody->material()->color(), itemDB->rare->tagBg);
}

TEST_F(OrderScreensTest, TheCratePreviewIsTheOrdersCrateInItsRoomColourOnTheInterfaceLayer) {
    TakeOrders(3);
    OrderOverlay* overlay = ShowFull();
    OrderButton* room = overlay->Buttons()[1].Get();
    const engine::Transform& hat = *room->displayHat;
    ASSERT_EQ(hat.childCount(), 1);
    const engine::Object& preview = hat.GetChild(0)->gameObject();
    const Container* crate = preview.GetComponent<Container>();
    ASSERT_NE(crate, nullptr);
    // The name shows that the preview is a copy of the room order's own crate template. The layer
    // is checked on the lid as well, because setting it on the root alone would leave the parts
    // behind.
    EXPECT_EQ(preview.name(), "Crate_Room(Clone)");
    EXPECT_EQ(crate->body->material()->color(), livingGroup->containerColor);
    EXPECT_EQ(preview.layer(), Tavrel::Base::Layers::UI.index);
    EXPECT_EQ(crate->lid->gameObject().layer(), Tavrel::Base::Layers::UI.index);

    overlay->Hide();
    ShowFull();
    // The old preview may last until the frame is over, so the children are counted after one has
    // run.
    world.Frame();
    EXPECT_EQ(hat.childCount(), 1) << "the previous preview goes";
}

// Expected state of both halves of one star. Left and right are sides on the screen, not the order
// in which they fill.
struct StarCase {
    bool popUp;  // the pop-up's buttons read right to left
    const char* star;
    bool left;
    bool right;
};

class OrderStarTest : public OrderScreensTest, public ::testing::WithParamInterface<StarCase> {};

// A room pack at the normal price rates 3.5 stars.
TEST_P(OrderStarTest, HalfStarsFillInReadingDirection) {
    TakeOrders(3);  // rare, a room order and free
    std::vector<engine::Ref<OrderButton>> buttons;
    if (GetParam().popUp)
        buttons = ShowPopUp()->Buttons();
    else
        buttons = ShowFull()->Buttons();
    OrderButton* room = nullptr;
    for (const auto& button : buttons)
        if (Shown(button.Get()) && button->Data()->roomGroup != nullptr)
            room = button.Get();
    ASSERT_NE(room, nullptr);
    // Seven halves make three whole stars and half of a fourth. Read from the left these are Star0
    // to Star2 and the left half of Star3; read from the right they are Star4 to Star2 and the
    // right half of Star1.
    EXPECT_EQ(HalvesLit(*room), 7);
    const OrderButtonStar* star = nullptr;
    for (const auto& candidate : room->stars->OrderedStars())
        if (candidate->name() == GetParam().star)
            star = candidate.Get();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(Enabled(star->left), GetParam().left);
    EXPECT_EQ(Enabled(star->right), GetParam().right);
}

// Star0 stands leftmost, Star4 rightmost.
INSTANTIATE_TEST_SUITE_P(
    Rows, OrderStarTest,
    ::testing::Values(StarCase{false, "Star0", true, true}, StarCase{false, "Star2", true, true},
                      StarCase{false, "Star3", true, false}, StarCase{false, "Star4", false, false},
                      StarCase{true, "Star4", true, true}, StarCase{true, "Star2", true, true},
                      StarCase{true, "Star1", false, true}, StarCase{true, "Star0", false, false}),
    [](const ::testing::TestParamInfo<StarCase>& param) {
        // Gives names such as FullStar3 and PopUpStar1. They are unique because each pair of
        // screen and star occurs once in the table.
        return std::string(param.param.popUp ? "PopUp" : "Full") + param.param.star;
    });

TEST_F(OrderScreensTest, TheRatingFollowsTheRarityAndTheRoomPackPrice) {
    TakeOrders(4);  // epic, rare and free
    OrderOverlay* overlay = ShowFull();
    // Counted in halves, the epic order has five stars and the rare one four. For the common order
    // both two and two and a half stars are accepted.
    EXPECT_EQ(HalvesLit(*ButtonOf(*overlay, manager->epic)), 10);
    EXPECT_EQ(HalvesLit(*ButtonOf(*overlay, manager->rare)), 8);
    const int common = HalvesLit(*ButtonOf(*overlay, manager->free));
    EXPECT_TRUE(common == 4 || common == 5) << common;

    overlay->Hide();
    livingGroup->overridePackPrice = 500;  // above the normal room pack price
    // Adds to the four orders above, and seven taken bring the same offer as three. The price of
    // 500 lifts the room pack from the usual 7 halves to 9.
    TakeOrders(3);                         // n = 7: rare, a room order and free
    ShowFull();
    EXPECT_EQ(HalvesLit(*overlay->Buttons()[1]), 9);
}

TEST_F(OrderScreensTest, ATitleWearsItsRaritysFontAndColours) {
    // Text and background get different colours, so a title that mixed them up would fail the
    // checks.
    itemDB->epic->itemCompleteFont = "EpicFont";
    itemDB->epic->buildSlotProgressText = engine::Color(1.0f, 0.9f, 0.2f, 1.0f);
    itemDB->epic->buildSlotProgressBg = engine::Color(0.3f, 0.0f, 0.4f, 1.0f);
    engine::Object* object = world.CreateObject("OrderTitle");
    auto* title = object->AddComponent<OrderButtonTitle>();
    title->titleText = engine::Ref<engine::Text>(object->AddComponent<engine::Text>());
    // The title is put together by hand: a text and two backgrounds, each with the image and the
    // shadow that Set has to colour.
    for (const char* name : {"Back", "Front"}) {
        engine::Object* background = world.CreateObject(name, object);
        title->titleBackgrounds.emplace_back(background->AddComponent<engine::Image>());
        background->AddComponent<engine::Shadow>();
    }

    title->Set(*manager->epic);
    EXPECT_EQ(title->titleText->text, "<font=\"EpicFont\">史诗包</font>");
    EXPECT_EQ(title->titleText->color, itemDB->epic->buildSlotProgressText);
    for (const auto& background : title->titleBackgrounds) {
        EXPECT_EQ(background->color, itemDB->epic->buildSlotProgressBg);
        // The shadow takes the colour of the text, not that of the background it belongs to.
        EXPECT_EQ(background->GetComponent<engine::Shadow>()->effectColor,
                  itemDB->epic->buildSlotProgressText);
    }

    // A room order brings no font or colours for Set to apply. The title therefore keeps the epic
    // order's colour, while its text changes and comes without a font tag.
    const engine::Color before = title->titleText->color;
    title->Set(*manager->CreateRoomOrder(livingGroup));
    EXPECT_EQ(title->titleText->text, "客厅包") << "a room order has no rarity to dress it";
    EXPECT_EQ(title->titleText->color, before);
}

}  // namespace
