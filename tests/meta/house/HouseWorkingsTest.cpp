// The house's smaller workings on houses built by hand: the scroll range, the
// room nearest the centre, preview-only objects, the fade to the house.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "content/HouseContent.h"
#include "data/DataTestSupport.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/house/HideOnAwake.h"
#include "meta/house/House.h"
#include "meta/house/HouseFx.h"
#include "meta/house/HouseScroller.h"
#include "meta/house/RoomElementOnDemand.h"
#include "meta/house/RoomEvent.h"
#include "meta/house/RoomUi.h"
#include "meta/house/ToHouseTransition.h"
#include "meta/screens/HouseOverlay.h"

namespace {

using data_test::SavedWorld;

// Instantiate copies only the components that can be copied.
static_assert(std::is_copy_constructible_v<House> && std::is_copy_constructible_v<Room> &&
              std::is_copy_constructible_v<RoomChain> &&
              std::is_copy_constructible_v<RarityTagRoom> &&
              std::is_copy_constructible_v<HouseScroller> && std::is_copy_constructible_v<RoomUi> &&
              std::is_copy_constructible_v<HouseOverlay> &&
              std::is_copy_constructible_v<ToHouseTransition> &&
              std::is_copy_constructible_v<FxLifetime> &&
              std::is_copy_constructible_v<HideOnAwake> &&
              std::is_copy_constructible_v<RoomElementOnDemand> &&
              std::is_copy_constructible_v<RoomEventListener>);

// Fixture for houses assembled in code. A test calls Template first, may go on changing the
// template it returns, and then takes instances with Copy, which carry those changes.
class HandBuiltHouse : public SavedWorld {
  protected:
    // A house template with rooms at the given local x, each holding one item.
    House& Template(const std::vector<float>& roomX) {
        engine::Object* root = world.CreateTemplate("House");
        fab = root->AddComponent<House>();
        world.CreateObject("Scroller", root)->AddComponent<HouseScroller>();
        for (std::size_t i = 0; i < roomX.size(); ++i) {
            // The index ties the names together: Item_1, with its part Part_1, stands in Room_1.
            // Tests rely on this when they look up a room by its item.
            const std::string id = "Room_" + std::to_string(i);
            Room* room = data_test::AddRoom(*root, id, data_test::Group(id));
            room->transform().SetLocalPosition({roomX[i], 0.0f, 0.0f});
            data_test::AddItem(world, &room->gameObject(), "Item_" + std::to_string(i),
                               data_test::Rarity("Common"), {"Part_" + std::to_string(i)});
        }
        // Runs once the rooms and items are in place. A test that later changes an opening
        // threshold calls it again, so that the totals are worked out from the new value.
        fab->InitAsFab();
        return *fab;
    }

    // Dereferences fab, so Template must have run first.
    House& Copy() { return *world.Instantiate(*fab); }

    // As a member it captures before the test body starts, so warnings logged while a house is
    // being copied are on record too.
    engine::LogCapture log;
    House* fab = nullptr;
};

// The range is in house positions, not room positions: to bring a room at x to the centre the
// house moves to -x. With rooms at 0, 12 and 24 the last room gives the minimum, -24, and the
// first gives the maximum, 0. A single room at 0 leaves no room to move.
TEST_F(HandBuiltHouse, TheScrollRangeRunsFromTheLastRoomToTheFirst) {
    const struct {
        std::vector<float> rooms;
        float min;
        float max;
    } cases[] = {{{0.0f}, 0.0f, 0.0f}, {{0.0f, 12.0f, 24.0f}, -24.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rooms.size()) + " rooms");
        Template(c.rooms);
        House& house = Copy();
        ASSERT_NE(house.scroller.Get(), nullptr);
        EXPECT_FLOAT_EQ(house.scroller->Range().min, c.min);
        EXPECT_FLOAT_EQ(house.scroller->Range().max, c.max);
        EXPECT_EQ(house.scroller->State(), HouseScroller::ScrollState::NotAllowed);
    }
}

// Rooms at -6 and 6 are both 6 away from the centre, and the one at 18 is farther off, so the
// first assertion is a pure tie that list order decides.
TEST_F(HandBuiltHouse, TheRoomNearestTheCentreWinsAndATieGoesToTheEarlierRoom) {
    Template({-6.0f, 6.0f, 18.0f});
    House& house = Copy();
    EXPECT_EQ(house.FindRoomClosestToCenter(), house.Rooms()[0].Get());

    // Room_2 has local x 18, so the house goes to -18. That puts the three rooms at -24, -12 and
    // 0, and the last is now the nearest.
    house.CenterOnRoom(RoomId("Room_2"));
    EXPECT_FLOAT_EQ(house.transform().position().x, -18.0f);
    EXPECT_EQ(house.FindRoomClosestToCenter(), house.Rooms()[2].Get());

    house.CenterOnRoom(RoomId("Room_Nowhere"));
    EXPECT_FLOAT_EQ(house.transform().position().x, -18.0f) << "an unknown room moves nothing";
    // Item_1 is in Room_1 at local x 6, hence -6. The target is worked out from the room's local
    // place, not added to the -18 where the house already stands.
    house.CenterOnRoomWithItem(ItemId("Item_1"));
    EXPECT_FLOAT_EQ(house.transform().position().x, -6.0f);
}

TEST_F(HandBuiltHouse, LookupsOfUnknownIdsAnswerNone) {
    Template({0.0f, 12.0f});
    House& house = Copy();
    EXPECT_EQ(house.FindRoom(ItemId("Item_1")), house.Rooms()[1].Get());
    EXPECT_EQ(house.FindRoomId(ItemId("Item_1")), RoomId("Room_1"));
    EXPECT_EQ(&house.FindItemPlacement(ItemId("Item_1")),
              &house.Rooms()[1]->GetItem(ItemId("Item_1"))->transform());

    EXPECT_EQ(house.FindRoom(ItemId("Item_Lost")), nullptr);
    EXPECT_TRUE(house.FindRoomId(ItemId("Item_Lost")).IsEmpty());
    // The placement is returned as a reference and cannot be null, so the house's own transform
    // stands in for an unknown item. Callers cannot detect a failed lookup by a null check here.
    EXPECT_EQ(&house.FindItemPlacement(ItemId("Item_Lost")), &house.transform());
}

TEST_F(HandBuiltHouse, RoomsOpenFromItemsCountTheirThresholds) {
    House& house = Template({0.0f, 12.0f, 24.0f});
    // Set after Template has already initialised the house, so InitAsFab has to run again before
    // the totals take the override in.
    house.Rooms()[2]->itemsToOpenOverride = 4;
    house.InitAsFab();
    // One item per room: 0, then round(0.6 x 1) = 1, then the override 4.
    EXPECT_EQ(house.Rooms()[1]->TotalItemsToOpen(), 1);
    // Totals add up along the rooms: 0 for the first, 0 + 1 = 1 for the second, 1 + 4 = 5 for the
    // third.
    EXPECT_EQ(house.Rooms()[2]->TotalItemsToOpen(), 5);
    // One collected item meets the totals 0 and 1 but falls short of 5, so the third room stays
    // out of the set.
    save->AddItem(ItemId("Item_0"));
    const auto open = Copy().GetRoomsOpenFromItemsCollected();
    EXPECT_EQ(open, (std::unordered_set<RoomId>{RoomId("Room_0"), RoomId("Room_1")}));
}

TEST_F(HandBuiltHouse, PreviewOnlyObjectsAreHiddenUntilThePreviewAsks) {
    House& house = Template({0.0f});
    // The hat joins the template after InitAsFab, and the copy is still expected to list it among
    // its on-demand elements and to have it switched off.
    engine::Object* hat = world.CreateObject("PartyHat", &house.Rooms()[0]->gameObject());
    hat->AddComponent<RoomElementOnDemand>();
    Room& room = *Copy().Rooms()[0];
    ASSERT_EQ(room.roomElementsOnDemand.size(), 1u);
    EXPECT_FALSE(room.roomElementsOnDemand[0]->gameObject().activeSelf());

    room.SetRoomElementsOnDemand(true);
    EXPECT_TRUE(room.roomElementsOnDemand[0]->gameObject().activeSelf());
    // Hiding the items does not close the room: its state stays Open while the count of open items
    // is zero.
    room.HideAllItemsAndTags();
    EXPECT_EQ(room.State(), Room::RoomState::Open);
    EXPECT_EQ(room.OpenItemCount(), 0);
}

TEST_F(HandBuiltHouse, AHouseWithoutScreensOrLabelsStillPlays) {
    Template({0.0f});
    House& house = Copy();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no HouseOverlay"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no rarity label template"));
    // The room is saved after the copy was made but before SetOn, so SetOn has to read the save at
    // that moment to open it.
    save->AddRoom(RoomId("Room_0"));
    house.SetOn();
    EXPECT_EQ(house.Rooms()[0]->State(), Room::RoomState::Open);
    // Nothing is asserted after these two calls. They pass by returning normally in a house that
    // has no overlay to tell about the scrolling.
    house.ScrollSnapped();
    house.ScrollStarted();
}

TEST(HideOnAwake, HidesItsObjectWhenCreated) {
    engine::World world;
    engine::Object* object = world.CreateObject("Hint");
    object->AddComponent<HideOnAwake>();
    // No frame has run, so the hiding must happen while the component is being added.
    EXPECT_FALSE(object->activeSelf());
}

class TransitionWorld : public ::testing::Test {
  protected:
    engine::World world;
    engine::LogCapture log;
};

// IsOn means fully covered, not merely fading. It turns true at the end of the fade in and stays
// true through the fade out until the black is gone, so a caller can wait on it in both
// directions.
TEST_F(TransitionWorld, CoversWhenSwitchedOnAndUncoversOnExit) {
    ToHouseTransition* fade = content::BuildToHouseTransition(world);
    fade->gameObject().SetActive(true);
    EXPECT_FALSE(fade->IsOn());
    ASSERT_TRUE(world.RunUntil([&] { return fade->IsOn(); }, 10));
    EXPECT_LE(world.time().time, 0.1);
    EXPECT_FLOAT_EQ(fade->black->color.a, 1.0f);

    fade->PlayExit();
    EXPECT_TRUE(fade->IsOn());
    ASSERT_TRUE(world.RunUntil([&] { return !fade->IsOn(); }, 10));
    EXPECT_FLOAT_EQ(fade->black->color.a, 0.0f);
}

TEST_F(TransitionWorld, SwitchingOffMidFadeLeavesItUncovered) {
    ToHouseTransition* fade = content::BuildToHouseTransition(world);
    fade->gameObject().SetActive(true);
    // One frame leaves the fade under way. The ten frames after the switch-off would give a fade
    // that was still running time to finish and report itself as on.
    world.Frame();
    fade->gameObject().SetActive(false);
    world.Frames(10);
    EXPECT_FALSE(fade->IsOn());
}

TEST_F(TransitionWorld, WithoutASpriteTheCutHappensAtOnce) {
    engine::Object* object = world.CreateObject("ToHouseTransition");
    // Switched off before the component is added, so that the later SetActive(true) is the
    // switch-on it reacts to. IsOn is then read without running a frame.
    object->SetActive(false);
    auto* fade = object->AddComponent<ToHouseTransition>();
    object->SetActive(true);
    EXPECT_TRUE(fade->IsOn()) << "a routine waiting for the cover goes on";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no black sprite"));
    fade->PlayExit();
    EXPECT_FALSE(fade->IsOn());
}

}  // namespace
