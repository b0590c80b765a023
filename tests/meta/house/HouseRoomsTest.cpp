// Which rooms are open, how a room opens, and how locked and open rooms look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/Haptics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "meta/house/HouseTestSupport.h"
#include "meta/house/RoomChain.h"
#include "meta/house/RoomUi.h"

namespace {

using house_test::HouseStart;
using house_test::HouseWorld;

// Turns the ids into plain strings in the order given, so comparing the result with a literal list
// checks the order as well as the members.
std::vector<std::string> Ids(const std::vector<RoomId>& rooms) {
    std::vector<std::string> ids;
    for (const RoomId& room : rooms)
        ids.push_back(room.Id());
    return ids;
}

// Neither lookup is checked, so a room passed here needs an object called "Walls" that carries a
// MeshRenderer. The wall stands for the whole room when its shader is compared.
const engine::MeshRenderer& WallOf(Room& room) {
    return *room.transform().Find("Walls")->gameObject().GetComponent<engine::MeshRenderer>();
}

// Returns a copy of the name, so a value read before a room is locked still holds after the
// renderer has been given another shader.
std::string ShaderOf(const engine::MeshRenderer& renderer) {
    return renderer.sharedMaterial()->shader->name;
}

class HouseRooms : public HouseWorld {};

struct StartUpCase {
    int level;
    // Ids the save must list once the start-up check has run, in this order.
    std::vector<std::string> open;
};

class HouseStartUp : public HouseWorld, public ::testing::WithParamInterface<StartUpCase> {};

// The cases sit on both sides of a boundary: at level 10 the save holds one room, and at level 11
// the kitchen joins it.
TEST_P(HouseStartUp, OpensEveryRoomWhoseLevelIsBehindThePlayerWithoutAnAnimation) {
    Start({.level = GetParam().level});
    house->CheckOpenRoomsOnStartUp();
    EXPECT_EQ(Ids(save->GetOpenRooms()), GetParam().open);
    // Rooms that stay locked are checked too. A count of zero shows that start-up opens rooms in
    // the save without playing the unlock on the chain.
    for (const auto& room : house->Rooms())
        EXPECT_EQ(room->chain->animator->TriggerCount(RoomChain::kUnlockTrigger), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HouseStartUp,
    ::testing::Values(StartUpCase{1, {"Room_LivingRoom"}}, StartUpCase{10, {"Room_LivingRoom"}},
                      StartUpCase{11, {"Room_LivingRoom", "Room_Kitchen"}},
                      StartUpCase{25, {"Room_LivingRoom", "Room_Kitchen", "Room_Bedroom"}}));

TEST_F(HouseRooms, AtLevel25TheFourthRoomIsLockedBehindAChainNamingLevel30) {
    Start({.level = 25});
    // This has to come before SetOn, which shows each room as the save has it at that moment.
    house->CheckOpenRoomsOnStartUp();
    house->SetOn();
    world.Frame();

    // The first three rooms are those that level 25 has passed. Their chains are switched off
    // themselves, while the fourth chain below must be visible through all its parents.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(RoomAt(i).Id().Id());
        EXPECT_EQ(RoomAt(i).State(), Room::RoomState::Open);
        EXPECT_FALSE(RoomAt(i).chain->gameObject().activeSelf());
    }
    Room& fourth = RoomAt(3);
    EXPECT_EQ(fourth.State(), Room::RoomState::Locked);
    EXPECT_TRUE(fourth.chain->gameObject().activeInHierarchy());
    EXPECT_EQ(fourth.chain->info->text, "关卡 30");
    // Together with the fourth room this pins the number on the chain to ten times the index of
    // the room: index 3 gives 30 and index 8 gives 80.
    EXPECT_EQ(RoomAt(8).chain->info->text, "关卡 80");
    EXPECT_FALSE(house->ScrollAllowed()) << "preparing the house stops scrolling";
    EXPECT_TRUE(Overlay().gameObject().activeInHierarchy());
    EXPECT_FALSE(Overlay().IsBackBtnShown()) << "the routines decide when the player may leave";
    ASSERT_EQ(Overlay().roomUis.size(), house->Rooms().size()) << "one badge per room";
    // One pointer serves both lookups. Each lookup is asserted first, so the second check cannot
    // read the badge left over from the first.
    RoomUi* badge = nullptr;
    ASSERT_TRUE(Overlay().TryGetRoomUi(RoomAt(2).Id(), badge));
    EXPECT_TRUE(badge->IsContentShown());
    ASSERT_TRUE(Overlay().TryGetRoomUi(fourth.Id(), badge));
    EXPECT_FALSE(badge->IsContentShown());
}

TEST_F(HouseRooms, ARoomOpensAfterItsTenthLevelOnlyOnce) {
    Start({.level = 1});
    house->CheckOpenRoomsOnStartUp();
    RoomId room;
    // The result and the out parameter answer different questions: the id is filled in with the
    // room found for the level, while false says that there is nothing left to open.
    EXPECT_FALSE(house->TryGetRoomToOpen(save->Level(), room)) << "the first room is open";
    EXPECT_EQ(room, RoomId("Room_LivingRoom"));

    // The run starts at level 1, so nine finished levels lead to 10 and the one after the loop to
    // 11.
    for (int i = 0; i < 9; ++i)
        save->OnLevelDone();
    ASSERT_EQ(save->Level(), 10);
    EXPECT_FALSE(house->TryGetRoomToOpen(save->Level(), room)) << "level 10 is still being played";
    save->OnLevelDone();
    ASSERT_EQ(save->Level(), 11);
    ASSERT_TRUE(house->TryGetRoomToOpen(save->Level(), room));
    EXPECT_EQ(room, RoomId("Room_Kitchen"));

    house->SetOn();
    // Opening the kitchen for real records it in the save, which is what makes the same question
    // answer false one level later.
    const engine::RoutineHandle opening = host->StartRoutine(house->OpenRoomCo(room));
    ASSERT_TRUE(RunOut(opening));

    save->OnLevelDone();
    EXPECT_FALSE(house->TryGetRoomToOpen(save->Level(), room)) << "after level 11";
    EXPECT_EQ(room, RoomId("Room_Kitchen")) << "found, but open already";

    // Level 31 with the third room never opened: the latest room below the level.
    for (int i = 0; i < 19; ++i)
        save->OnLevelDone();
    // The save went from 12 to 31 with the 19 levels above. The bedroom is still missing, yet the
    // bathroom is returned, so one call does not list every room that was skipped.
    ASSERT_TRUE(house->TryGetRoomToOpen(31, room));
    EXPECT_EQ(room, RoomId("Room_Bathroom"));
}

// Follows one opening along the clock: the chain is gone at 0.9 s, the colours are back at 1.3 s,
// then the labels appear one by one and the badge comes last.
TEST_F(HouseRooms, OpeningARoomBreaksItsChainThenPopsALabelOverEveryItem) {
    Start({.level = 11});
    // The start-up check is left out on purpose of the setup: it would open the kitchen at level
    // 11, and there would be no chain left to break.
    house->SetOn();
    Room& kitchen = RoomAt(1);
    ASSERT_EQ(kitchen.State(), Room::RoomState::Locked);
    RoomUi* badge = nullptr;
    ASSERT_TRUE(Overlay().TryGetRoomUi(kitchen.Id(), badge));
    const auto& audio = world.GetSystem<engine::AudioSystem>();
    const auto& haptics = world.GetSystem<engine::HapticSystem>();
    const float start = Now();

    // The routine runs up to its first wait inside this call. The three checks below therefore
    // need no frame, and a wait placed before the save is written would break them.
    const engine::RoutineHandle opening = host->StartRoutine(house->OpenRoomCo(kitchen.Id()));
    EXPECT_TRUE(save->IsRoomOpen(kitchen.Id())) << "recorded before anything moves";
    EXPECT_EQ(kitchen.chain->animator->TriggerCount(RoomChain::kUnlockTrigger), 1);
    EXPECT_FALSE(Overlay().IsBackBtnShown());

    // Frames are a sixtieth of a second, so 120 of them allow two seconds. The tolerance of 0.05 s
    // on the times is three frames.
    ASSERT_TRUE(world.RunUntil([&] { return !kitchen.chain->gameObject().activeSelf(); }, 120));
    EXPECT_NEAR(Now() - start, 0.9f, 0.05f);
    EXPECT_TRUE(kitchen.fxChainOpen->activeSelf());
    EXPECT_EQ(audio.PlayCount("RoomComplete"), 1);
    EXPECT_EQ(haptics.Count(engine::HapticType::HeavyImpact), 1);
    EXPECT_FALSE(badge->IsContentShown());
    // Between the two moments the save already calls the room open while State() still says
    // locked, so the two must not be used in place of each other during the routine.
    EXPECT_EQ(kitchen.State(), Room::RoomState::Locked) << "the colours come back a moment later";

    ASSERT_TRUE(world.RunUntil([&] { return kitchen.State() == Room::RoomState::Open; }, 60));
    EXPECT_NEAR(Now() - start, 1.3f, 0.05f);
    EXPECT_EQ(ShaderOf(WallOf(kitchen)), "Standard");

    ASSERT_TRUE(RunOut(opening));
    const std::size_t labels = kitchen.itemsToRarityTags.size();
    ASSERT_EQ(labels, static_cast<std::size_t>(kitchen.ItemCount()));
    // The fixed waits add up to 2.2 s, and each label after the first adds 0.08 s. Eight labels,
    // for example, would end at 2.76 s. The subtraction is unsigned, so the room needs at least
    // one item.
    EXPECT_NEAR(Now() - start,
                0.9f + 0.4f + 0.3f + 0.3f + 0.08f * static_cast<float>(labels - 1) + 0.3f, 0.05f);
    for (const auto& [item, tag] : kitchen.itemsToRarityTags) {
        EXPECT_TRUE(tag->IsShown());
        EXPECT_TRUE(tag->introParticle->activeSelf()) << "popped up with its intro";
        // Opening a room gives the player none of its items, so every label stands in for an item
        // that is still hidden.
        EXPECT_FALSE(item->gameObject().activeSelf());
    }
    EXPECT_EQ(audio.PlayCount("ItemTagSpawn"), static_cast<int>(labels));
    EXPECT_TRUE(badge->IsContentShown());
    EXPECT_FALSE(house->ScrollAllowed()) << "the routine of the level loop lets go";
}

// In both cases the handle has stopped before a frame is stepped, so a caller waiting on the
// routine is not held up.
TEST_F(HouseRooms, OpeningARoomThatIsNotThereOrAlreadyOpenEndsAtOnce) {
    Start({.level = 11});
    house->SetOn();

    const engine::RoutineHandle missing =
        host->StartRoutine(house->OpenRoomCo(RoomId("Room_Nowhere")));
    EXPECT_FALSE(missing.IsRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Room_Nowhere"));

    const engine::RoutineHandle open = host->StartRoutine(house->OpenRoomCo(RoomAt(0).Id()));
    EXPECT_FALSE(open.IsRunning());
    EXPECT_EQ(RoomAt(0).chain->animator->TriggerCount(RoomChain::kUnlockTrigger), 0);
}

TEST_F(HouseRooms, LockingARoomTwiceStillRestoresItsAuthoredShadersWhenItOpens) {
    Start({.level = 1});
    Room& kitchen = RoomAt(1);
    // Read before the first SetOn, because that call puts the grey shader on the walls of locked
    // rooms.
    const std::string authored = ShaderOf(WallOf(kitchen));
    const std::string grey = data.variables->house.grayscaleShader->name;
    // If the two names were equal, the comparisons below could not tell a locked wall from a
    // restored one.
    ASSERT_NE(authored, grey);

    house->SetOn();
    EXPECT_EQ(ShaderOf(WallOf(kitchen)), grey);
    EXPECT_EQ(ShaderOf(*kitchen.chain->GetComponentInChildren<engine::MeshRenderer>()), authored)
        << "the chain keeps its colours";
    house->SetOff();
    // The walls are already grey when the room is locked this second time. Remembering the current
    // shader again here would keep grey as the authored one, and the check after the opening would
    // fail.
    house->SetOn();
    EXPECT_EQ(ShaderOf(WallOf(kitchen)), grey);

    // Writes the room into the save without the opening routine. The house picks it up when it is
    // switched off and on again.
    save->AddRoom(kitchen.Id());
    house->SetOff();
    house->SetOn();
    EXPECT_EQ(kitchen.State(), Room::RoomState::Open);
    EXPECT_EQ(ShaderOf(WallOf(kitchen)), authored);
    EXPECT_EQ(WallOf(RoomAt(0)).sharedMaterial()->shader->name, authored);
}

TEST_F(HouseRooms, ALockedRoomShowsNothingAndAnOpenRoomLabelsOnlyItsMissingItems) {
    Start({.level = 1});
    Room& living = RoomAt(0);
    const ItemId owned = living.Items().front()->Id();
    save->AddItem(owned);
    house->SetOn();

    // In an open room exactly one of the pair is visible: the item when it is owned, its label
    // when it is not.
    for (const auto& [item, tag] : living.itemsToRarityTags) {
        SCOPED_TRACE(item->Id().Id());
        const bool isOwned = item->Id() == owned;
        EXPECT_EQ(item->gameObject().activeSelf(), isOwned);
        EXPECT_EQ(tag->IsShown(), !isOwned);
        EXPECT_FALSE(tag->introParticle->activeSelf()) << "no intro when the house is entered";
    }
    Room& kitchen = RoomAt(1);
    // A locked room hides both halves of the pair, so labels do not give away what is inside.
    for (const auto& [item, tag] : kitchen.itemsToRarityTags) {
        EXPECT_FALSE(item->gameObject().activeSelf());
        EXPECT_FALSE(tag->IsShown());
    }
    EXPECT_EQ(living.OpenItemCount(), 1);
}

TEST_F(HouseRooms, ATagLabelShowsTheRarityOfItsItem) {
    // The house is not switched on in this test, so the labels must have their text, colour and
    // place as soon as the house has been created.
    Start();
    Room& living = RoomAt(0);
    for (const auto& [item, tag] : living.itemsToRarityTags) {
        SCOPED_TRACE(item->Id().Id());
        EXPECT_EQ(tag->tagTitle->text, item->Rarity()->TitleCn());
        EXPECT_EQ(tag->tagBody->sharedMaterial()->color(), item->Rarity()->TagBg());
        EXPECT_NEAR(tag->transform().position().y - item->transform().position().y, 0.25f, 1e-4f);
    }
}

}  // namespace
