/*
 * Lets a test watch an order purchase from both ends. Puzzles go from a ScriptedHandler through
 * its OrderData to the button that sells them and on into the save's backlog, while
 * OrderFilledListener notes what the screen reports. A test first sets the order count with
 * TakeOrders, because that count decides what is on offer; then ShowFull or ShowPopUp shows a
 * screen and subscribes the listener to it. Fixture, orders and screens share the handlers and
 * assets, so a test can change them from outside.
 */
#pragma once
// The order screens as the level mode opens them: the screens fixture with
// the order templates of content::BuildOrderScreenTemplates in its screen
// manager, an order manager whose four orders hand out puzzles the test
// chooses, a crate per order, and a mode that hears onOrderFilled the way
// the level mode does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/modes/GameMode.h"
#include "base/values/IntValue.h"
#include "content/OrderScreenContent.h"
#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/supply/Container.h"
#include "meta/orders/OrderData.h"
#include "meta/orders/OrderHandler.h"
#include "meta/orders/OrderManager.h"
#include "meta/screens/OrderButton.h"
#include "meta/screens/OrderOverlay.h"
#include "meta/screens/OrderOverlayPopUp.h"
#include "meta/screens/ScreenTestSupport.h"

namespace order_screens_test {

// Hands out the puzzles it is given, however many are asked for.
class ScriptedHandler : public OrderHandler {
  public:
    // The count is ignored and a copy is returned, so changing the puzzles affects later draws and
    // not a list already handed out.
    std::vector<PuzzleDefinition> Create(const OrderData& /*order*/, int /*count*/) const override {
        return puzzles;
    }
    bool CanDeliver(const OrderData& /*order*/) const override { return canDeliver; }

    // Kept apart from canDeliver, so an order can be on offer and still draw nothing.
    std::vector<PuzzleDefinition> puzzles;
    bool canDeliver = true;
};

// Subscribes to an order screen as the level mode does and notes what the
// screen had booked at each notification.
class OrderFilledListener : public Tavrel::Base::GameMode {
  public:
    // Called after each showing, so the same screen may be passed in again. The subscription has
    // to be a unique one: a handler added twice would count one purchase as two.
    void Listen(OrderOverlayBase& overlay) {
        screen = engine::Ref<OrderOverlayBase>(&overlay);
        AddUniqueAutoEventListener(overlay.OrderFilledSource(),
                                   engine::Handler<>(this, &OrderFilledListener::OnOrderFilled));
    }
    // Reads the screen during the notification, which shows that crate and order are booked before
    // the event goes out. Entry i of both lists belongs to the same purchase. If the screen is
    // gone, filled still counts and the lists stay shorter.
    void OnOrderFilled() {
        ++filled;
        if (const OrderOverlayBase* overlay = screen.Get()) {
            crates.push_back(overlay->ContainerFab());
            orders.push_back(overlay->GetOrderData());
        }
    }

    engine::Ref<OrderOverlayBase> screen;
    int filled = 0;
    std::vector<engine::Ref<Container>> crates;
    std::vector<std::shared_ptr<const OrderData>> orders;
};

class OrderScreensTest : public screens_test::ScreensTest {
  protected:
    OrderScreensTest() {
        // The save, the screens' assets and the tests share this one IntValue, so a test can read
        // what a purchase leaves in it.
        save->moneySpent = moneySpent;
        // Three different colours let a test tell from a tag's background which rarity it was
        // given.
        itemDB->common->tagBg = engine::Color(0.2f, 0.8f, 0.2f, 1.0f);
        itemDB->rare->tagBg = engine::Color(0.2f, 0.2f, 0.9f, 1.0f);
        itemDB->epic->tagBg = engine::Color(0.7f, 0.1f, 0.7f, 1.0f);
        livingGroup->titleCn = "客厅";
        livingGroup->containerColor = engine::Color(0.9f, 0.5f, 0.1f, 1.0f);

        // The orders cover the ways to pay: price 0 is free, the rare order costs 200 coins, and
        // the epic one, also priced 0, is sold for a video because of its payment option. The room
        // order has no title or rarity here; its title comes from the room group.
        manager->free = MakeOrder("Free", "免费包", 0, itemDB->common, freeHandler);
        manager->rare = MakeOrder("Rare", "稀有包", 200, itemDB->rare, rareHandler);
        manager->epic = MakeOrder("Epic", "史诗包", 0, itemDB->epic, epicHandler);
        manager->epic->paymentOption = OrderData::PaymentOption::RVOnly;
        manager->singleRoomOrderFab = MakeOrder("Room", "", 0, nullptr, roomHandler);
        manager->SetItemDB(itemDB);
        // Filling the handlers after the orders are made works because each order shares its
        // handler with the fixture.
        freeHandler->puzzles = Puzzles("Free");
        rareHandler->puzzles = Puzzles("Rare");
        epicHandler->puzzles = Puzzles("Epic");
        roomHandler->puzzles = Puzzles("Room");

        orderAssets.orderManager = manager;
        orderAssets.itemDB = itemDB;
        orderAssets.economy = economy;
        orderAssets.tapSfx = tapSfx;
        orderAssets.moneySpent = moneySpent;
        // Fills the collection that the new screen manager reads when it wakes, so this call and
        // the next cannot change places.
        content::BuildOrderScreenTemplates(world, orderAssets, *collection);
        RestartScreenManager();

        engine::Object* modeObject = world.CreateObject("OrderFilledListener");
        listener = modeObject->AddComponent<OrderFilledListener>();
    }

    // Three puzzles of boxes and parts named after the order.
    static std::vector<PuzzleDefinition> Puzzles(const std::string& order) {
        std::vector<PuzzleDefinition> puzzles;
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            // For the order Rare this gives Box_Rare0 with Rare_Part0, then the same with 1 and 2.
            // The order's name in them makes the backlog show whose draw was booked, and a second
            // call gives equal puzzles to compare with.
            puzzles.emplace_back(BoxId("Box_" + order + n), order + "_Part" + n);
        }
        return puzzles;
    }

    // Puzzles are compared by their text, which gtest can also print when two lists differ.
    static std::vector<std::string> Texts(const std::vector<PuzzleDefinition>& puzzles) {
        std::vector<std::string> texts;
        for (const PuzzleDefinition& puzzle : puzzles)
            texts.push_back(puzzle.ToString());
        return texts;
    }

    // Raises the total and the free order's own count without filling the backlog or taking coins.
    // The counts add up: TakeOrders(2) followed by TakeOrders(1) stands at three.
    void TakeOrders(int count) {
        for (int i = 0; i < count; ++i)
            save->OrderCompleted(*manager->free);
    }

    OrderOverlay* ShowFull() {
        auto* overlay = ui->ShowOverlay<OrderOverlay>();
        if (overlay != nullptr)
            listener->Listen(*overlay);
        return overlay;
    }
    OrderOverlayPopUp* ShowPopUp() {
        auto* overlay = ui->ShowOverlay<OrderOverlayPopUp>();
        if (overlay != nullptr)
            listener->Listen(*overlay);
        return overlay;
    }

    // The shown button of the order, or null.
    template <class Screen>
    static OrderButton* ButtonOf(const Screen& screen, const std::shared_ptr<OrderData>& order) {
        // Orders are matched by pointer, not by content. A room order on offer is none of the
        // manager's named orders, so the tests reach its button by position or by its room group.
        for (const engine::Ref<OrderButton>& button : screen.Buttons()) {
            if (Shown(button.Get()) && button->Data() == order)
                return button.Get();
        }
        return nullptr;
    }
    template <class Screen>
    static int ShownButtons(const Screen& screen) {
        int shown = 0;
        for (const engine::Ref<OrderButton>& button : screen.Buttons())
            shown += Shown(button.Get()) ? 1 : 0;
        return shown;
    }

    static TavrelButton* Child(const engine::Component& root, const std::string& name) {
        // The argument true includes inactive children. The first match wins, and null means that
        // no button has the name.
        for (TavrelButton* button : root.gameObject().GetComponentsInChildren<TavrelButton>(true)) {
            if (button->name() == name)
                return button;
        }
        return nullptr;
    }

    // Frames until every video asked for has been answered (one second of
    // real time each), and a little more.
    void UntilVideosAnswered() { Seconds(1.5f); }

    std::shared_ptr<OrderManager> manager = std::make_shared<OrderManager>();
    // One handler per order, so a test can empty the draw of a single order.
    std::shared_ptr<ScriptedHandler> freeHandler = std::make_shared<ScriptedHandler>();
    std::shared_ptr<ScriptedHandler> rareHandler = std::make_shared<ScriptedHandler>();
    std::shared_ptr<ScriptedHandler> epicHandler = std::make_shared<ScriptedHandler>();
    std::shared_ptr<ScriptedHandler> roomHandler = std::make_shared<ScriptedHandler>();
    std::shared_ptr<Tavrel::Base::IntValue> moneySpent = std::make_shared<Tavrel::Base::IntValue>();
    content::OrderScreenAssets orderAssets;
    OrderFilledListener* listener = nullptr;

  private:
    std::shared_ptr<OrderData> MakeOrder(const std::string& id, const std::string& title, int price,
                                         std::shared_ptr<ItemRarity> rarity,
                                         std::shared_ptr<ScriptedHandler> handler) {
        auto order = std::make_shared<OrderData>();
        order->id = id;
        order->title = title;
        order->description = id + " boxes";
        order->rarity = std::move(rarity);
        order->SetPrice(price);
        order->SetHandler(std::move(handler));
        // Each order gets its own crate template, so comparing containerFab tells which order a
        // screen has booked.
        order->containerFab = engine::Ref<Container>(MakeCrate("Crate_" + id));
        return order;
    }

    // Body and lid are child objects with a material each, so a test can check a preview's tint on
    // the body and its layer on a part below the root.
    Container* MakeCrate(const std::string& name) {
        engine::Object* root = world.CreateTemplate(name);
        auto* crate = root->AddComponent<Container>();
        engine::Object* body = world.CreateObject("Body", root);
        auto* bodyRenderer = body->AddComponent<engine::MeshRenderer>();
        bodyRenderer->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "Crate"));
        crate->body = engine::Ref<engine::MeshRenderer>(bodyRenderer);
        engine::Object* lid = world.CreateObject("Lid", root);
        auto* lidRenderer = lid->AddComponent<engine::MeshRenderer>();
        lidRenderer->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "CrateLid"));
        crate->lid = engine::Ref<engine::MeshRenderer>(lidRenderer);
        return crate;
    }

    // The fixture's screen manager registered its templates when it woke, so
    // it is replaced by one that knows the order screens too.
    void RestartScreenManager() {
        // The camera is taken from the old canvas before the manager's object is destroyed.
        // Without a canvas the new one gets an empty Ref.
        engine::Canvas* previous = ui->Canvas();
        const engine::Ref<engine::Camera> camera =
            previous != nullptr ? previous->worldCamera : engine::Ref<engine::Camera>();
        world.Destroy(&ui->gameObject());
        world.Frame();
        engine::Object* host = world.CreateObject("Canvas");
        // The host stays inactive until its parts are in place, because uiElements has to be set
        // before the manager wakes and registers the templates.
        host->SetActive(false);
        auto* canvas = host->AddComponent<engine::Canvas>();
        canvas->worldCamera = camera;
        canvas->referenceResolution = {1080.0f, 1920.0f};
        host->AddComponent<engine::RectTransform>();
        // The tests reach the screens through ui, so the pointer has to move to the new manager.
        ui = host->AddComponent<Tavrel::Base::UiManager>();
        ui->uiElements = collection;
        host->SetActive(true);
    }
};

}  // namespace order_screens_test
