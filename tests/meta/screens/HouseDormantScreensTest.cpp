// The house widgets and screens that no part of the game opens yet, built
// from their shipped templates on the interface: the vendor sticker, the
// unlock-now button, the new-room preview and the wall-decoration shop.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/util/Layers.h"
#include "content/HouseContent.h"
#include "content/ScreenWidgets.h"
#include "meta/house/RoomDecorationShop.h"
#include "meta/screens/NewRoomOverlay.h"
#include "meta/screens/RoomUiVendor.h"
#include "meta/screens/RoomUnlockNow.h"
#include "meta/screens/ScreenTestSupport.h"

namespace {

using content::widgets::MakeButton;

// Tests here build a fresh set of house templates in the fixture's constructor, then put the
// screen they need on the interface and call it directly. Copy finds a template by its type, so
// the constructor has to fill the collection first. The decoration shop takes no template: its own
// fixture wires one by hand in SetUp, on top of the same house. Results are read from the widgets,
// from the room-opened event and from the shared save, and once from the save file after it has
// been written.
class HouseDormantScreens : public screens_test::ScreensTest {
  protected:
    HouseDormantScreens() {
        // The assets are filled before the templates are built from them, so the screens raise the
        // very event object the tests listen to.
        houseAssets.roomOpened = roomOpened;
        houseAssets.itemDB = itemDB;
        content::BuildHouseScreenTemplates(world, houseAssets, templates);
        house = world.Instantiate(*itemDB->HouseFab());
        house->SetOn();
    }

    // A shown copy of the template of T on the interface.
    template <class T>
    T* Copy() {
        // The first entry that is a T, or derives from it, wins. The stored template itself is
        // left untouched; only its copy is parented to the interface and switched on.
        for (const auto& entry : templates.panels) {
            if (auto* screen = dynamic_cast<T*>(entry.Get())) {
                T* copy = world.Instantiate(*screen, &ui->gameObject());
                copy->gameObject().SetActive(true);  // shown
                return copy;
            }
        }
        // Null means that no entry is a T, which happens when the builder registers no such
        // screen.
        return nullptr;
    }
    // Relies on the order of the house's rooms: index 1 must be the room with the id Room_Kitchen,
    // which other checks here name outright.
    Room& Kitchen() { return *house->Rooms().at(1); }

    std::shared_ptr<RoomEvent> roomOpened = std::make_shared<RoomEvent>();
    content::HouseScreenAssets houseAssets;
    Tavrel::Base::UiElementsCollection templates;
    House* house = nullptr;
};

TEST_F(HouseDormantScreens, TheVendorStickerCountsTheMissingItemsOrChecksTheRoom) {
    HouseOverlay* overlay = Copy<HouseOverlay>();
    // The sticker is not a screen of its own: the overlay only refers to its prefab, so the test
    // makes the instance itself.
    engine::Object* badge = world.Instantiate(overlay->roomUiFab->gameObject(), &ui->gameObject());
    RoomUiVendor* vendor = badge->GetComponentInChildren<RoomUiVendor>(true);
    ASSERT_NE(vendor, nullptr);
    vendor->Set(Room::RoomUiVendorData(kitchenGroup, 3));
    EXPECT_EQ(vendor->itemsMissing->text, "3");
    EXPECT_TRUE(vendor->itemsMissing->gameObject().activeSelf());
    EXPECT_FALSE(vendor->checkmark->gameObject().activeSelf());
    // The same sticker is set again with nothing missing, which proves that Set turns the number
    // off as well as the checkmark on.
    vendor->Set(Room::RoomUiVendorData(kitchenGroup, 0));
    EXPECT_FALSE(vendor->itemsMissing->gameObject().activeSelf());
    EXPECT_TRUE(vendor->checkmark->gameObject().activeSelf());
    EXPECT_EQ(vendor->sticker->sharedMaterial(), kitchenGroup->GetStickerMaterial());
}

TEST_F(HouseDormantScreens, UnlockNowOpensTheRoomAfterAVideo) {
    HouseOverlay* overlay = Copy<HouseOverlay>();
    RoomUnlockNow* unlock = overlay->GetComponentInChildren<RoomUnlockNow>(true);
    ASSERT_NE(unlock, nullptr);
    unlock->gameObject().SetActive(true);
    RoomId opened;
    // The listener writes to a local by reference, so it is valid only while this test body runs.
    roomOpened->AddListener(RoomEvent::HandlerType([&](RoomId id) { opened = id; }));
    unlock->SetAndShowRoom(Kitchen());
    ASSERT_TRUE(Press(unlock->button.Get()));
    EXPECT_FALSE(unlock->button->interactable()) << "one video at a time";
    // Long enough for the video to end; the room is opened by its result, not by the press.
    Seconds(1.5f);
    EXPECT_TRUE(save->IsRoomOpen(Kitchen().Id()));
    EXPECT_EQ(opened, Kitchen().Id());
    // The button puts itself away once its room is open.
    EXPECT_FALSE(unlock->gameObject().activeSelf());
}

TEST_F(HouseDormantScreens, TheNewRoomPreviewShowsAnEmptyRoomAndGoesWithTheScreen) {
    NewRoomOverlay* preview = Copy<NewRoomOverlay>();
    // An empty id is accepted and leaves the preview without a room, so the later check for a room
    // cannot pass on a leftover.
    preview->ShowRoom(RoomId());
    EXPECT_EQ(preview->room.Get(), nullptr);
    preview->ShowRoom(RoomId("Room_Kitchen"));
    Room* room = preview->room.Get();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->gameObject().layer(), Tavrel::Base::Layers::UI.index);
    EXPECT_EQ(room->State(), Room::RoomState::Open);
    // The room is in its open state yet has no open items, so the preview shows it bare whatever
    // the player owns.
    EXPECT_EQ(room->OpenItemCount(), 0);
    EXPECT_EQ(preview->roomTitle->text, kitchenGroup->Title());
    preview->OnContinueClicked();
    // The room need not be gone the moment the click returns; the frame lets its removal take
    // effect before the reference is tested.
    world.Frame();
    EXPECT_FALSE(preview->room);
}

// Three options as an authored shop has them, each with its three buttons.
class DecorationShop : public HouseDormantScreens {
  protected:
    void SetUp() override {
        engine::Object* object = world.CreateObject("Shop", &ui->gameObject());
        // The shop stays inactive until the options and their parts are wired, so nothing that
        // runs on activation meets an empty reference.
        object->SetActive(false);
        shop = object->AddComponent<RoomDecorationShop>();
        // Pointers to the three separate fields let the loop fill them by index.
        engine::Ref<RoomDecorationShopOption>* slots[] = {&shop->option0, &shop->option1,
                                                          &shop->option2};
        for (int i = 0; i < 3; ++i) {
            engine::Object* hat = world.CreateObject("Option" + std::to_string(i), object);
            auto* option = hat->AddComponent<RoomDecorationShopOption>();
            option->useButton = engine::Ref<TavrelButton>(
                MakeButton(*hat, "Use", {0.5f, 0.5f}, {0, 0}, {100, 100}, "", nullptr));
            option->coinsUnlockButton = engine::Ref<TavrelButton>(
                MakeButton(*hat, "Coins", {0.5f, 0.5f}, {0, 120}, {100, 100}, "", nullptr));
            option->rvUnlockButton = engine::Ref<TavrelButton>(
                MakeButton(*hat, "Video", {0.5f, 0.5f}, {0, 240}, {100, 100}, "", nullptr));
            option->rvUnlockButton->gameObject().SetActive(false);
            option->coinsPriceText =
                engine::Ref<engine::Text>(content::widgets::Label(*hat, "Price", ""));
            // Buying goes through this manager, and the tests read the outcome as the balance of
            // the save.
            option->economyManager = economy;
            for (auto* mark : {&option->selected, &option->locked}) {
                engine::Object* image = world.CreateObject("Mark", hat);
                *mark = engine::Ref<engine::Image>(content::widgets::Picture(*image));
            }
            *slots[i] = engine::Ref<RoomDecorationShopOption>(option);
        }
        object->SetActive(true);
    }
    RoomDecorationShopOption& Option(int i) {
        // SetUp fills only option0 to option2; the shop gathers them into allOptions itself, so
        // this also depends on it keeping their order.
        return *shop->allOptions.at(static_cast<std::size_t>(i));
    }

    RoomDecorationShop* shop = nullptr;
};

TEST_F(DecorationShop, ADecorationBoughtWithCoinsIsInUseAndInTheSavedFile) {
    save->AddMoney(600);
    shop->SetRoom(Kitchen());
    EXPECT_EQ(Option(1).coinsPriceText->text, "500");
    EXPECT_FALSE(Option(1).useButton->interactable()) << "locked";
    ASSERT_TRUE(Press(Option(1).coinsUnlockButton.Get()));
    // 600 coins less the price of 500 leave 100.
    EXPECT_EQ(save->Money(), 100);
    EXPECT_TRUE(Option(1).useButton->interactable());
    EXPECT_TRUE(Option(1).selected->gameObject().activeSelf());
    // Only one decoration is in use at a time: buying option 1 takes the mark off option 0.
    EXPECT_FALSE(Option(0).selected->gameObject().activeSelf());
    EXPECT_FALSE(Option(1).coinsUnlockButton->gameObject().activeSelf());

    // The file is read from disk below, so the save has to be written first.
    save->SaveAndSync();
    const nlohmann::json written =
        nlohmann::json::parse(testing_support::ReadFile(folder / "savegame.json"));
    const nlohmann::json& decorations = written.at("SaveData100").at("value").at("roomDecorations");
    // One record for the one room touched; the dump is printed if there are more or fewer.
    ASSERT_EQ(decorations.size(), 1u) << decorations.dump();
    EXPECT_EQ(decorations[0].at("room").at("id"), "Room_Kitchen");
    EXPECT_EQ(decorations[0].at("current"), 1);
    // Decoration 0 is listed although it was never bought, because a room starts with it open.
    EXPECT_EQ(decorations[0].at("open"), nlohmann::json::array({0, 1}));
}

TEST_F(DecorationShop, TooFewCoinsBuyNothing) {
    save->AddMoney(100);
    shop->SetRoom(Kitchen());
    EXPECT_FALSE(Option(2).coinsUnlockButton->interactable());
    // Calling the handler directly bypasses the disabled button, so the price must be checked
    // again at the moment of buying.
    Option(2).OnCoinsUnlockClicked();  // a click that gets there anyway
    EXPECT_EQ(save->Money(), 100);
    // The untouched state of a room: decoration 0 open and in use.
    EXPECT_EQ(save->GetRoomDecorationData(Kitchen().Id()).open, std::vector<int>{0});
    EXPECT_EQ(save->GetRoomDecorationData(Kitchen().Id()).current, 0);
}

}  // namespace
