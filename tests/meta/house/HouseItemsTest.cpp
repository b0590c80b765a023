// Items placed in their rooms, new items revealed, pets and upgrades.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/db/ItemDB.h"
#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"
#include "engine/fx/Haptics.h"
#include "meta/house/HouseFx.h"
#include "meta/house/HouseTestSupport.h"
#include "meta/house/RoomDecorator.h"

namespace {

using house_test::HouseWorld;

// Bursts the house left below itself.
int BurstsBelow(const engine::Object& root) {
    int count = 0;
    // Searches the whole subtree, so a burst under a room also counts when the house is the root.
    for (const auto* fx : root.GetComponentsInChildren<FxLifetime>())
        count += fx != nullptr ? 1 : 0;
    return count;
}

class HousePlaceItem : public HouseWorld {
  protected:
    // A finished copy of the item, standing where the build area would hold it.
    Item* FinishedItem(const ItemId& id) {
        // The id must be one the item database knows, since the template found is instantiated
        // right away. The copy hangs under the mode object and is separate from the room's own
        // item of the same id.
        Item* fab = nullptr;
        EXPECT_TRUE(data.itemDB->TryGetItemFab(id, fab));
        return world.Instantiate(*fab, modeObject);
    }
};

TEST_F(HousePlaceItem, TheItemFliesIntoItsRoomAndTheHouseIsHandedBack) {
    Start();
    Room& living = RoomAt(0);
    Item& own = *living.Items().at(2);
    const ItemId id = own.Id();
    Item* flown = FinishedItem(id);
    flown->transform().SetPosition({1.0f, 2.0f, -6.0f});
    // The reference turns false once the item is destroyed, which the raw pointer cannot show; the
    // wait for the landing below relies on it.
    const engine::Ref<Item> flownRef(flown);

    // The house is switched on before the item is saved, so the room's own copy is still hidden
    // and its tag still shown when the flight starts, as the two asserts confirm.
    house->SetOn();
    save->AddItem(id);  // as the routine does before handing the item over
    ASSERT_FALSE(own.gameObject().activeSelf());
    ASSERT_TRUE(living.GetRarityTag(own)->IsShown());
    const float start = Now();
    house->PlaceItem(*flown);

    RunSeconds(0.2f);
    EXPECT_NEAR(flown->transform().localScale().x, 2.2f, 0.05f) << "it swells first";
    ASSERT_TRUE(world.RunUntil([&] { return !flownRef; }, 120));
    EXPECT_NEAR(Now() - start, 0.8f, 0.05f);
    EXPECT_TRUE(own.gameObject().activeSelf()) << "the room's own copy takes its place";
    EXPECT_FALSE(living.GetRarityTag(own)->IsShown());
    EXPECT_EQ(BurstsBelow(house->gameObject()), 1);
    EXPECT_EQ(world.GetSystem<engine::HapticSystem>().Count(engine::HapticType::LightImpact), 1);
    // Landing does not yet release the house: scrolling and the back button stay blocked for about
    // another 0.8 s, from 0.8 s to 1.6 s after the start.
    EXPECT_FALSE(house->ScrollAllowed());
    EXPECT_FALSE(Overlay().IsBackBtnShown());

    ASSERT_TRUE(world.RunUntil([&] { return house->ScrollAllowed(); }, 120));
    EXPECT_NEAR(Now() - start, 1.6f, 0.05f) << "the badge takes 0.3 s to count the item in";
    EXPECT_TRUE(Overlay().IsBackBtnShown());
    EXPECT_TRUE(Overlay().RoomActionsShown());
    EXPECT_EQ(Overlay().RoomActionsRoom(), living.Id());
    // Placing an item also settles it as no longer new, so a later reveal would not show it again.
    EXPECT_EQ(save->NewItemsCount(), 0);

    // The burst appeared at the landing, well before this wait begins, so one full lifetime more
    // is certain to outlast it.
    RunSeconds(FxLifetime::kDefaultSeconds);
    EXPECT_EQ(BurstsBelow(house->gameObject()), 0) << "bursts do not pile up";
}

TEST_F(HousePlaceItem, AnItemOfNoRoomIsDroppedAndTheHouseIsHandedBackAtOnce) {
    Start();
    Item* coins = world.Instantiate(*data.itemDB->itemCoinGemsFab, modeObject);
    const engine::Ref<Item> coinsRef(coins);
    house->SetOn();
    // SetOn leaves scrolling blocked, and whatever is done with the house next has to release it.
    // PlaceItem must do so even for an item it cannot place.
    ASSERT_FALSE(house->ScrollAllowed());

    house->PlaceItem(*coins);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, coins->Id().Id()));
    EXPECT_TRUE(house->ScrollAllowed());
    EXPECT_TRUE(Overlay().IsBackBtnShown());
    // The dropped item is destroyed only as a frame passes, while the house is already free before
    // it.
    world.Frame();
    EXPECT_FALSE(coinsRef);
}

class HouseReveal : public HouseWorld {
  protected:
    // Which of the items are shown, checked each frame until the reveal is
    // over; the order and the game time and house x of each appearance.
    struct Shown {
        ItemId id;
        float at;
        float houseX;
    };
    // Polls once per frame, so times are exact only to a frame, hence the 0.05 s tolerances. The
    // watched items must be hidden at the start, or they are recorded at time 0, and scrolling
    // must be blocked, or the loop ends on its first pass.
    std::vector<Shown> RunReveal(const std::vector<Item*>& watched) {
        std::vector<Shown> shown;
        const float start = Now();
        house->RevealAllNewItems();
        // The cap ends a reveal that never releases the house, so that the test fails on its
        // expectations instead of hanging.
        for (int frame = 0; frame < 600; ++frame) {
            for (Item* item : watched) {
                // An item is recorded only at its first appearance, with its id as the key. Items
                // that appear in the same frame are listed in the order of watched.
                const bool known = std::any_of(shown.begin(), shown.end(),
                                               [&](const Shown& s) { return s.id == item->Id(); });
                if (!known && item->gameObject().activeSelf())
                    shown.push_back({item->Id(), Now() - start, house->transform().position().x});
            }
            // Checked after the items, so one that appears in the very frame the house is released
            // is still recorded.
            if (house->ScrollAllowed())
                break;
            world.Frame();
        }
        return shown;
    }
};

TEST_F(HouseReveal, NewItemsAppearRoomByRoomFromLeftToRightInSaveOrder) {
    Start({.level = 25, .itemToHouse = false});
    house->CheckOpenRoomsOnStartUp();
    Item& kitchen0 = *RoomAt(1).Items().at(0);
    Item& kitchen1 = *RoomAt(1).Items().at(1);
    Item& bedroom0 = *RoomAt(2).Items().at(0);
    Item& bedroom1 = *RoomAt(2).Items().at(1);
    // The save order mixes the rooms, and within the kitchen it runs against the item order. The
    // expected result groups by room from the left and keeps the save order inside each room:
    // kitchen1, kitchen0, bedroom0, bedroom1.
    for (Item* item : {&bedroom0, &kitchen1, &bedroom1, &kitchen0})
        save->AddItem(item->Id());

    house->SetOn();
    for (Item* item : {&bedroom0, &kitchen1, &bedroom1, &kitchen0})
        EXPECT_FALSE(item->gameObject().activeSelf()) << "owned but new: hidden until revealed";
    const std::vector<ItemId> order{kitchen1.Id(), kitchen0.Id(), bedroom0.Id(), bedroom1.Id()};
    EXPECT_EQ(house->GetOrderedItemsToReveal(save->GetNewItems()), order);
    EXPECT_EQ(house->GetFirstItemToReveal(), kitchen1.Id());
    // Taken before the reveal, which moves the item and must bring it back to this height.
    const engine::Vector3 restPosition = kitchen1.transform().localPosition();

    const auto shown = RunReveal({&kitchen0, &kitchen1, &bedroom0, &bedroom1});
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(shown[i].id, order[i]) << "reveal " << i;
    // The house itself slides while the view stays put, so a centred room is known by the house's
    // x. The exact comparisons below show that the move has ended before an item appears.
    const float kitchenX = house->GetXToCenterRoom(RoomAt(1));
    const float bedroomX = house->GetXToCenterRoom(RoomAt(2));
    // 0.3 s, a one-room move of 0.2 s, 0.2 s; then 0.4 s per item.
    EXPECT_NEAR(shown[0].at, 0.7f, 0.05f);
    EXPECT_FLOAT_EQ(shown[0].houseX, kitchenX);
    EXPECT_NEAR(shown[1].at, 1.1f, 0.05f);
    EXPECT_FLOAT_EQ(shown[1].houseX, kitchenX);
    // The second kitchen item comes at 0.7 + 0.4 = 1.1 s. The bedroom adds that item's 0.4 s, a
    // one-room move of 0.2 s and the 0.2 s pause: 1.9 s.
    EXPECT_NEAR(shown[2].at, 1.9f, 0.05f);
    EXPECT_FLOAT_EQ(shown[2].houseX, bedroomX);
    EXPECT_NEAR(shown[3].at, 2.3f, 0.05f);

    EXPECT_TRUE(Overlay().IsBackBtnShown());
    EXPECT_EQ(save->NewItemsCount(), 0);
    EXPECT_EQ(world.GetSystem<engine::AudioSystem>().PlayCount("ItemReveal"), 4);
    const engine::Vector3 landed = kitchen1.transform().localPosition();
    EXPECT_NEAR(landed.y, restPosition.y, 1e-4f) << "dropped back into place";
    EXPECT_NEAR(kitchen1.transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(HouseReveal, AMoveAcrossThreeRoomsTakesSixTenthsOfASecond) {
    Start({.level = 45, .itemToHouse = false});
    house->CheckOpenRoomsOnStartUp();
    Item& kitchen = *RoomAt(1).Items().at(0);
    Item& office = *RoomAt(4).Items().at(0);
    // The office is saved first but revealed second, because room order goes before save order.
    save->AddItem(office.Id());
    save->AddItem(kitchen.Id());
    house->SetOn();

    const auto shown = RunReveal({&kitchen, &office});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].id, kitchen.Id());
    EXPECT_NEAR(shown[0].at, 0.3f + 0.2f + 0.2f, 0.05f);
    // From room 1 to room 4 is three rooms at 0.2 s each. With 0.4 s for the kitchen item and the
    // 0.2 s pause, the gap is 1.2 s.
    EXPECT_NEAR(shown[1].at - shown[0].at, 0.4f + 0.6f + 0.2f, 0.05f) << "three rooms on: 0.6 s";
}

TEST_F(HouseReveal, ANewItemThatNoRoomHoldsIsSkipped) {
    Start({.level = 11, .itemToHouse = false});
    house->CheckOpenRoomsOnStartUp();
    Item& kitchen = *RoomAt(1).Items().at(0);
    // Saved ahead of the kitchen item, so the reveal has to get past an id without a room and
    // still show the next one and release the house.
    save->AddItem(ItemId("Item_FromAnOldHouse"));
    save->AddItem(kitchen.Id());
    house->SetOn();

    const auto shown = RunReveal({&kitchen});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Item_FromAnOldHouse"));
    EXPECT_TRUE(house->ScrollAllowed());
    EXPECT_TRUE(Overlay().IsBackBtnShown());
    EXPECT_TRUE(save->HasItemInHouse(ItemId("Item_FromAnOldHouse"))) << "still owned";
}

TEST_F(HouseReveal, NothingStartsWithoutNewItems) {
    Start({.level = 1, .itemToHouse = false});
    house->SetOn();
    // With nothing new this call does not release the house, so a caller cannot count on it for
    // that. GetFirstItemToReveal then answers with an empty id.
    house->RevealAllNewItems();
    RunSeconds(0.5f);
    EXPECT_FALSE(house->ScrollAllowed()) << "no reveal ran to let go of the house";
    EXPECT_EQ(house->GetFirstItemToReveal(), ItemId());
}

class HousePets : public HouseWorld {};

TEST_F(HousePets, APetShowsInItsRoomOnceOwnedAndArrivesWithABurst) {
    Start();
    const PetId doge("Pet_Doge");
    RoomId roomId;
    ASSERT_TRUE(house->TryGetRoomIdForPet(doge, roomId));
    EXPECT_EQ(roomId, RoomAt(0).Id());
    EXPECT_FALSE(house->TryGetRoomIdForPet(PetId("Pet_Dragon"), roomId));
    // roomId still held the first room's id from the call before, so this shows that a failed
    // lookup clears it.
    EXPECT_TRUE(roomId.IsEmpty());

    house->SetOn();
    Pet& pet = *RoomAt(0).Pets().front();
    EXPECT_FALSE(pet.gameObject().activeSelf());
    save->AddPet(doge);
    house->RevealPet(doge);
    EXPECT_TRUE(pet.gameObject().activeSelf());
    EXPECT_EQ(BurstsBelow(RoomAt(0).gameObject()), 1);
    house->RevealPet(PetId("Pet_Dragon"));
    // Still the one burst from the first pet, counted over the whole house, so an unknown pet
    // leaves none in any room.
    EXPECT_EQ(BurstsBelow(house->gameObject()), 1);

    // Switching off and on again shows the pet from the save alone, without a second RevealPet.
    house->SetOff();
    house->SetOn();
    EXPECT_TRUE(pet.gameObject().activeSelf());
}

// Remembers the last upgrade level it was set to.
class UpgradeLook : public RoomDecorator {
  public:
    void SetState(int s) override { state = s; }
    // Starts at a value none of the expectations use, so a decorator that was never set cannot
    // pass for one at state 0.
    int state = -1;
};

TEST_F(HousePets, AnUpgradeRedressesItsRoomAndLockedRoomsShowNone) {
    Start();
    // The decorators are hung below their rooms before SetOn, which is the call that has to find
    // them and give them their state.
    auto* living =
        world.CreateObject("Sofa_Gold", &RoomAt(0).gameObject())->AddComponent<UpgradeLook>();
    auto* kitchen =
        world.CreateObject("Fridge_Gold", &RoomAt(1).gameObject())->AddComponent<UpgradeLook>();
    save->RoomUpgraded(RoomAt(0).Id());
    // Both rooms have one upgrade in the save, so only the lock explains why the kitchen gets 0
    // and the living room 1.
    save->RoomUpgraded(RoomAt(1).Id());
    house->SetOn();
    EXPECT_EQ(living->state, 1);
    EXPECT_EQ(kitchen->state, 0) << "a locked room";

    save->RoomUpgraded(RoomAt(0).Id());
    // Brings the new level to the room while the house stays on, taking it from 1 to 2 without
    // another SetOn.
    house->UpdateRoomUpgrade(RoomAt(0).Id());
    EXPECT_EQ(living->state, 2);
    // No expectation follows: it is enough that an unknown room id returns normally.
    house->UpdateRoomUpgrade(RoomId("Room_Nowhere"));
}

}  // namespace
