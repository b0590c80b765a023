/*
 * Assembles the widget trees of the full-screen order overlay and the order pop-up, and appends
 * both to a screen collection. MakeOrderButton is the shared piece: it builds a complete order
 * button from tags, stars, a price button and a video button, either as a free-standing template
 * or directly inside a window. The overlay stores two such templates, while the pop-up gets its
 * buttons ready-made and hidden. Parts whose visibility depends on the order are created up front
 * and switched off, and clicks and balance changes are wired to the screen components here.
 */
#include "content/OrderScreenContent.h"

#include <string>
#include <utility>

#include "base/ui/UiElementsCollection.h"
#include "base/values/IntValue.h"
#include "content/ScreenWidgets.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/startup/AudioSfx.h"
#include "meta/orders/OrderManager.h"
#include "meta/screens/CoinsForRv.h"
#include "meta/screens/OrderButton.h"
#include "meta/screens/OrderButtonRarityTag.h"
#include "meta/screens/OrderButtonStar.h"
#include "meta/screens/OrderButtonStars.h"
#include "meta/screens/OrderOverlay.h"
#include "meta/screens/OrderOverlayPopUp.h"
#include "meta/screens/TavrelButton.h"

namespace content {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vector2;
using namespace widgets;

constexpr Vector2 kButtonSize{900.0f, 420.0f};
// The distance between button centres: 420 of height plus a gap of 40. It must stay above the
// height in kButtonSize or stacked buttons overlap.
constexpr float kButtonSpacing = 460.0f;
constexpr int kStars = 5;
constexpr float kStarStep = 60.0f;
constexpr int kPopUpButtons = 2;

// ---------------------------------------------------------------- widgets

// A renderer of its own look (a material of its own name), so that a tint
// given to one copy stays on it.
engine::Renderer* Tinted(Object& object, std::string materialName) {
    auto* renderer = object.AddComponent<engine::Renderer>();
    renderer->SetSharedMaterial(
        std::make_shared<engine::Material>(nullptr, std::move(materialName)));
    return renderer;
}

// ---------------------------------------------------------------- order button

OrderButtonRarityTag* MakeTag(Object& parent, std::string name, Vector2 position) {
    // The tag's own object carries the tinted body, and the title is a child of the same size. The
    // title starts empty, so something has to fill it before the tag reads as anything.
    Object* object = Widget(parent, std::move(name), kCentre, position, {180.0f, 50.0f});
    auto* tag = object->AddComponent<OrderButtonRarityTag>();
    tag->tagBody = Ref<engine::Renderer>(Tinted(*object, "RarityTag"));
    tag->tagTitle =
        Ref<engine::Text>(Label(*object, "Title", "", kCentre, {0.0f, 0.0f}, {180.0f, 50.0f}));
    return tag;
}

// Five stars of two halves. The stars are made out of their reading order on
// purpose: the row orders them by where they stand.
OrderButtonStars* MakeStars(Object& parent, Vector2 position,
                            OrderButtonStar::Direction readDirection) {
    Object* object = Widget(parent, "Stars", kCentre, position, {kStarStep * kStars, 60.0f});
    auto* row = object->AddComponent<OrderButtonStars>();
    row->readDirection = readDirection;
    // Each place from 0 to 4 must appear exactly once; a repeated number would put two stars on
    // one spot and leave a hole.
    constexpr int kMadeInOrder[kStars] = {2, 0, 4, 1, 3};
    for (const int place : kMadeInOrder) {
        // Centres the row on its parent: place 0 lands at -120, place 2 at 0 and place 4 at 120.
        // The 2 is the middle place of five, so it has to change together with kStars.
        const float x = kStarStep * (static_cast<float>(place) - 2.0f);
        Object* starObject = Widget(*object, "Star" + std::to_string(place), kCentre, {x, 0.0f},
                                    {kStarStep, kStarStep});
        auto* star = starObject->AddComponent<OrderButtonStar>();
        // Each half is 30 wide and centred 15 from the middle, so the two meet in the star's
        // centre and together fill its 60. Separate renderers allow a half-filled star.
        Object* left = Widget(*starObject, "Left", kCentre, {-kStarStep / 4.0f, 0.0f},
                              {kStarStep / 2.0f, kStarStep});
        star->left = Ref<engine::Renderer>(Tinted(*left, "StarHalf"));
        Object* right = Widget(*starObject, "Right", kCentre, {kStarStep / 4.0f, 0.0f},
                               {kStarStep / 2.0f, kStarStep});
        star->right = Ref<engine::Renderer>(Tinted(*right, "StarHalf"));
    }
    return row;
}

struct ButtonLook {
    bool full = true;  // with the description, the second tag and the stars
    OrderButtonStar::Direction stars = OrderButtonStar::Direction::LeftToRight;
};

// An order button under `parent`, or a template of its own when there is none.
OrderButton* MakeOrderButton(engine::World& world, Object* parent, std::string name,
                             Vector2 position, const ButtonLook& look,
                             const OrderScreenAssets& assets) {
    // With a parent, Widget places and sizes the button. A template has no parent, so `position`
    // is ignored and the block below adds the rect and its size by hand.
    Object* root = parent != nullptr ? Widget(*parent, name, kCentre, position, kButtonSize)
                                     : world.CreateTemplate(name);
    if (parent == nullptr) {
        auto* rect = root->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(kButtonSize);
    }
    Picture(*root);
    auto* button = root->AddComponent<OrderButton>();
    button->itemDB = assets.itemDB;
    button->economyManager = assets.economy;

    // Everything visible except the background picture hangs below this one object, so the content
    // can be hidden without disabling the button component on the root.
    Object* body = Layer(*root, "Content");
    button->content = Ref<Object>(body);
    button->title =
        Ref<engine::Text>(Label(*body, "Title", "", kTop, {0.0f, -50.0f}, {800.0f, 70.0f}));
    button->rarityTagPrimary =
        Ref<OrderButtonRarityTag>(MakeTag(*body, "RarityTagPrimary", {-330.0f, 60.0f}));
    // Just the description and the second tag depend on the look. In the simple look those two
    // references stay empty, so code using them has to allow for that; the stars below are made
    // either way.
    if (look.full) {
        button->description = Ref<engine::Text>(
            Label(*body, "Description", "", kTop, {0.0f, -120.0f}, {800.0f, 50.0f}));
        button->rarityTagSecondary =
            Ref<OrderButtonRarityTag>(MakeTag(*body, "RarityTagSecondary", {-130.0f, 60.0f}));
    }
    button->stars = Ref<OrderButtonStars>(MakeStars(*body, {200.0f, 60.0f}, look.stars));

    Object* hat = Widget(*body, "DisplayHat", kCentre, {-250.0f, -80.0f}, {260.0f, 200.0f});
    button->displayHat = Ref<engine::Transform>(&hat->transform());

    const Vector2 payPlace{220.0f, -110.0f};
    const Vector2 paySize{360.0f, 130.0f};
    // The price and video buttons occupy the same rectangle, so at most one should be active at a
    // time. The price button starts visible and the video button hidden, and both lead to the same
    // OnClicked.
    TavrelButton* price =
        MakeButton(*body, "PriceBtn", kCentre, payPlace, paySize, "", assets.tapSfx);
    // The free caption and the price number are both children of the price button and overlap
    // there. Hiding the price button hides them both.
    button->priceButtonFree =
        Ref<Object>(&Label(price->gameObject(), "Free", "免费")->gameObject());
    button->priceButtonPrice = Ref<engine::Text>(Label(price->gameObject(), "Price", "0"));
    price->AddListener(button, &OrderButton::OnClicked);
    button->priceButton = Ref<TavrelButton>(price);
    TavrelButton* video =
        MakeButton(*body, "RvBtn", kCentre, payPlace, paySize, "看视频领取", assets.tapSfx);
    video->AddListener(button, &OrderButton::OnClicked);
    video->gameObject().SetActive(false);
    button->rvButton = Ref<TavrelButton>(video);

    // Without the value asset no listener is added, and the button is then not told here about
    // balance changes.
    if (assets.moneySpent) {
        auto* listener = root->AddComponent<Tavrel::Base::IntValueListener>();
        listener->value = assets.moneySpent;
        listener->onValueChanged.AddListener(button, &OrderButton::OnBalanceChanged);
    }
    return button;
}

// ---------------------------------------------------------------- screens

std::shared_ptr<const OrderData> OrElse(const std::shared_ptr<const OrderData>& order,
                                        const std::shared_ptr<OrderData>& fallback) {
    // Tests the pointer alone: an order that was given wins even if the manager has one too. Both
    // may be null, and then the result is null.
    return order != nullptr ? order : fallback;
}

OrderOverlay* BuildOrderOverlay(engine::World& world, const OrderScreenAssets& assets) {
    auto* overlay = MakeOverlay<OrderOverlay>(world, "OrderOverlay");
    Object& root = overlay->gameObject();
    overlay->orderManager = assets.orderManager;
    overlay->buttonSpacing = kButtonSpacing;

    Object* shop = Widget(root, "Shop", kCentre, {0.0f, 0.0f}, {1000.0f, 1700.0f});
    engine::Text* title =
        Label(*shop, "ShopTitle", "订购", kCentre, {0.0f, 700.0f}, {800.0f, 120.0f});
    overlay->shopTitle = Ref<engine::Transform>(&title->transform());
    // Hints pointing at the first and the second button of the first orders.
    for (int i = 0; i < 2; ++i) {
        // Puts each hint one button step further down: the first at 700 - 460 = 240, the second at
        // 700 - 920 = -220. It uses the same spacing as the overlay, so changing kButtonSpacing
        // moves hints and buttons together.
        Object* hint =
            Widget(root, "OrderTutorial" + std::to_string(i), kCentre,
                   {380.0f, 700.0f - kButtonSpacing * static_cast<float>(i + 1)}, {120.0f, 120.0f});
        Picture(*hint);
        hint->SetActive(false);
        overlay->orderTutorials.emplace_back(hint);
    }

    Object* coins = Widget(root, "CoinsForRv", kTopRight, {-200.0f, -120.0f}, {300.0f, 110.0f});
    auto* coinsForRv = coins->AddComponent<CoinsForRv>();
    coinsForRv->rvPlacementId = "coin_tkrb";
    Object* coinsButton = Layer(*coins, "Button");
    Picture(*coinsButton, true);
    coinsButton->AddComponent<engine::Button>();
    Label(*coinsButton, "Amount", "+0");
    coins->SetActive(false);
    overlay->coinsForRvBtn = Ref<CoinsForRv>(coinsForRv);

    // Built with no parent, so both are templates of their own and not children of the overlay.
    // The braces set just `full`; the star direction keeps its left-to-right default.
    overlay->orderButtonFab = Ref<OrderButton>(
        MakeOrderButton(world, nullptr, "OrderButton", {0.0f, 0.0f}, {true}, assets));
    overlay->orderButtonSimpleFab = Ref<OrderButton>(
        MakeOrderButton(world, nullptr, "OrderButtonSimple", {0.0f, 0.0f}, {false}, assets));
    return overlay;
}

OrderOverlayPopUp* BuildOrderPopUp(engine::World& world, const OrderScreenAssets& assets) {
    auto* overlay = MakeOverlay<OrderOverlayPopUp>(world, "OrderOverlayPopUp");
    Object& root = overlay->gameObject();
    overlay->orderManager = assets.orderManager;
    // The manager is checked before its orders are read, so a missing manager gives a null
    // fallback, not a crash.
    overlay->freeOrder =
        OrElse(assets.freeOrder, assets.orderManager ? assets.orderManager->free : nullptr);
    overlay->epicOrder =
        OrElse(assets.epicOrder, assets.orderManager ? assets.orderManager->epic : nullptr);

    Object* window = Widget(root, "Window", kCentre, {0.0f, 0.0f}, {1000.0f, 1300.0f});
    Picture(*window, true);
    Label(*window, "Title", "订购", kTop, {0.0f, -80.0f}, {800.0f, 120.0f});
    // The pop-up's buttons read their stars from the right, next to the close button.
    const ButtonLook look{true, OrderButtonStar::Direction::RightToLeft};
    for (int i = 0; i < kPopUpButtons; ++i) {
        // The centres are 200 and -260. With a height of 420 the buttons span 410 to -10 and -50
        // to -470, which fits the window's range of 650 to -650.
        const float y = 200.0f - kButtonSpacing * static_cast<float>(i);
        // The returned button is only used to switch it off and is stored in no field of the
        // overlay here. Being a child of the window is the one link made between them.
        MakeOrderButton(world, window, "OrderButton" + std::to_string(i), {0.0f, y}, look, assets)
            ->gameObject()
            .SetActive(false);
    }
    TavrelButton* close = MakeButton(*window, "CloseBtn", kCentre, {420.0f, 580.0f},
                                     {120.0f, 120.0f}, "X", assets.tapSfx);
    close->AddListener(overlay, &OrderOverlayPopUp::OnCloseClicked);
    return overlay;
}

}  // namespace

void BuildOrderScreenTemplates(engine::World& world, const OrderScreenAssets& assets,
                               Tavrel::Base::UiElementsCollection& collection) {
    collection.panels.emplace_back(BuildOrderOverlay(world, assets));
    collection.panels.emplace_back(BuildOrderPopUp(world, assets));
}

}  // namespace content
