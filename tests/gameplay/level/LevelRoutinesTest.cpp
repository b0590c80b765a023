/*
 * Runs the level loop's routines in the full play scene and watches, frame by frame, in which
 * order the house, the black cover, the overlays and the save change. A typical test calls
 * Start(), triggers a routine through the level mode, the runner or a button, and checks what
 * happened at once before it steps any frames. It then steps on until the key overlay or the order
 * button shows that the loop has taken its next step. Objects that a routine destroys are followed
 * through engine::Ref, which turns empty when they go, since a raw pointer must not be used after
 * that.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "LevelRoutinesScene.h"
#include "engine/core/Transform.h"
#include "gameplay/build/Wrench.h"
#include "gameplay/level/routines/ItemToHouseBtnRoutine.h"
#include "gameplay/level/routines/OfferPetToHouseRoutine.h"
#include "gameplay/level/routines/PetToHouseRoutine.h"
#include "gameplay/level/routines/TransitionToHouseRoutine.h"
#include "meta/house/PetCarrier.h"

namespace routines_test {
namespace {

class LevelRoutinesTest : public LevelRoutinesScene {};

// ---------------------------------------------------------------- to the house and back

TEST_F(LevelRoutinesTest, TheHouseComesOnOnlyUnderCoverAndItsOverlayOnceTheScreenIsClear) {
    Start();
    ASSERT_TRUE(Shown(BuildSub())) << "the open or order button is up before the house";
    // The arguments are whether to show the house interface, whether to allow scrolling, and the
    // room to centre on.
    const engine::Ref<TransitionToHouseRoutine> routine(
        mode->TransitionToHouse(true, true, RoomId(kKitchen)));
    ASSERT_TRUE(routine);

    // No frame has run yet, so the call itself has to hide the sub-panels.
    EXPECT_FALSE(Shown(BuildSub())) << "the in-level panel's sub-panels go before the cover";
    EXPECT_FALSE(HouseOn());
    bool everCovered = false;
    bool houseOnUncovered = false;
    bool overlayWhileFading = false;
    int frames = 0;
    // The limit of 120 frames, 2 seconds, keeps a routine that hangs from blocking the run; the
    // assertion after the loop tells the two endings apart.
    while (routine->Running() && frames++ < 120) {
        world.Frame();
        // The cover is noted before the house is looked at, so a house that comes on in the very
        // frame in which the screen turns black is accepted. The flags stay set, so a single wrong
        // frame is enough to fail.
        everCovered = everCovered || Covered();
        if (HouseOn() && !everCovered)
            houseOnUncovered = true;
        if (FadeActive() && HouseScreenShown())
            overlayWhileFading = true;
    }
    ASSERT_FALSE(routine->Running());
    EXPECT_TRUE(everCovered);
    EXPECT_FALSE(houseOnUncovered) << "the house may only appear once the screen is black";
    EXPECT_FALSE(overlayWhileFading) << "the overlay waits until the fade is gone";

    EXPECT_FALSE(FadeActive());
    EXPECT_TRUE(HouseOn());
    EXPECT_TRUE(ActiveCamera("HouseCam"));
    EXPECT_FALSE(Area()->IsOn());
    EXPECT_FALSE(Queue()->IsOn());
    EXPECT_TRUE(BackButtonShown());
    EXPECT_EQ(TheHouse()->FindRoomClosestToCenter(), RoomOf(kKitchen)) << "centred on its focus";
    EXPECT_EQ(HouseScreen()->RoomActionsRoom(), RoomId(kKitchen));
    EXPECT_TRUE(TheHouse()->ScrollAllowed());
}

struct HouseUiCase {
    const char* name;
    bool showUi;
    bool allowScroll;
    bool backButton;
    bool scroll;
    bool badges;

    // Lets a failing case print its name instead of the raw bytes of the struct.
    friend void PrintTo(const HouseUiCase& c, std::ostream* os) { *os << c.name; }
};

class HouseUiTest : public LevelRoutinesScene, public ::testing::WithParamInterface<HouseUiCase> {};

TEST_P(HouseUiTest, TheHouseInterfaceIsUpOnlyWhenAskedFor) {
    const HouseUiCase& c = GetParam();
    Start();
    const engine::Ref<TransitionToHouseRoutine> routine(
        mode->TransitionToHouse(c.showUi, c.allowScroll, RoomId()));
    ASSERT_TRUE(RunUntil([&] { return !routine->Running(); }));
    EXPECT_TRUE(HouseScreenShown()) << "the overlay is shown in every case";
    EXPECT_EQ(BackButtonShown(), c.backButton);
    EXPECT_EQ(TheHouse()->ScrollAllowed(), c.scroll);
    // The living room is open from the start, so it has a badge to look at whatever the case.
    RoomUi* badge = nullptr;
    ASSERT_TRUE(HouseScreen()->TryGetRoomUi(RoomId(kLiving), badge));
    EXPECT_EQ(badge->IsContentShown(), c.badges);
}

// The back button and the badges follow showUi alone. Scrolling needs both flags: the last row
// asks for it without the interface and doesn't get it.
INSTANTIATE_TEST_SUITE_P(Table, HouseUiTest,
                         ::testing::Values(HouseUiCase{"UiAndScroll", true, true, true, true, true},
                                           HouseUiCase{"UiWithoutScroll", true, false, true, false,
                                                       true},
                                           HouseUiCase{"NoUi", false, true, false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LevelRoutinesTest, TheBackButtonFadesBackToThePlayFieldAndTheLoopGoesOn) {
    Start();
    const engine::Ref<TransitionToHouseRoutine> toHouse(
        mode->TransitionToHouse(true, true, RoomId()));
    ASSERT_TRUE(RunUntil([&] { return !toHouse->Running(); }));
    ASSERT_TRUE(Press(HouseScreen()->backAdvBtn.Get()));

    // Checked without a frame in between: pressing the button already removes the overlay and
    // changes the camera, and only then does the fade begin.
    EXPECT_FALSE(HouseScreenShown()) << "the overlay goes before the cover";
    EXPECT_TRUE(ActiveCamera("StandardCam"));
    bool houseOffUncovered = false;
    bool covered = false;
    // The condition doubles as an observer that runs after each frame. It notes the cover first,
    // then whether the house has gone too early, and ends when the key overlay appears.
    ASSERT_TRUE(RunUntil([&] {
        covered = covered || Covered();
        if (!HouseOn() && !covered)
            houseOffUncovered = true;
        return LoopWentOn();
    }));
    EXPECT_FALSE(houseOffUncovered) << "the house goes only once the screen is black";
    EXPECT_FALSE(FadeActive());
    EXPECT_FALSE(HouseOn());
    EXPECT_TRUE(Area()->IsOn());
    EXPECT_TRUE(Queue()->IsOn());
}

// ---------------------------------------------------------------- items

TEST_F(LevelRoutinesTest, AnItemFlownToTheHouseButtonIsOwnedItsSlotClearedAndTheObjectGone) {
    Start();
    // Both parts of the sofa are placed; with only one of them the item would not count as
    // finished.
    Item* item = FinishedItemInSlot("Item_Sofa", {0, 1});
    ASSERT_NE(item, nullptr);
    // The object is destroyed at the end of its flight, so the wait below watches this reference,
    // and item must not be touched after it.
    const engine::Ref<Item> ref(item);
    ItemCompleteOverlay* complete = ui->ShowOverlay<ItemCompleteOverlay>();
    complete->SetItemInstance(item);

    mode->CollectItem(ref);  // the item-complete overlay's collect, with itemToHouse off
    // Ownership and the cleared slot are checked before any frame is run: the save doesn't depend
    // on the flight being played to its end.
    EXPECT_TRUE(save->HasItemInHouse(ItemId("Item_Sofa"))) << "owned at once";
    EXPECT_FALSE(SlotSaved(0)) << "its build slot is cleared in the save";
    EXPECT_FALSE(LoopWentOn()) << "the loop waits for the flight";

    ASSERT_TRUE(RunUntil([&] { return !ref; }, 1.0f)) << "the item is gone after its flight";
    EXPECT_FALSE(Shown(complete));
    EXPECT_TRUE(BuildSub()->house->houseBtnBlink->activeSelf()) << "the house button refreshed";
    EXPECT_TRUE(RunUntil([&] { return LoopWentOn(); }, 0.5f));
    EXPECT_FALSE(HouseOn());
}

struct FlightCase {
    const char* name;
    // Decides the case: the camera's direction tilts the ray through the house button down to the
    // floor or up past it.
    engine::Vector3 lookAt;  // where the main camera looks
    bool meetsFloor;

    friend void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }
};

class HouseButtonFlightTest : public LevelRoutinesScene,
                              public ::testing::WithParamInterface<FlightCase> {};

TEST_P(HouseButtonFlightTest, TheItemFliesToTheFloorUnderTheButtonOrElseToTheOrigin) {
    const FlightCase& c = GetParam();
    Start();
    mainCamera->transform().LookAt(c.lookAt);
    Item* item = ItemOnField("Item_Lamp");
    ASSERT_NE(item, nullptr);
    item->transform().SetPosition({1.0f, 1.0f, 1.0f});
    const engine::Ref<Item> ref(item);

    runner->StartRoutine<ItemToHouseBtnRoutine>(ItemToHouseBtnData(ref, engine::Ref<Level>(level)));
    // The item no longer exists when the flight is over, so its position and scale are copied
    // after each frame. What remains is the state in the last frame in which it was alive.
    engine::Vector3 last = item->transform().position();
    engine::Vector3 lastScale = item->transform().localScale();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const Item* flying = ref.Get()) {
                last = flying->transform().position();
                lastScale = flying->transform().localScale();
            }
            return !ref;
        },
        2.0f));

    EXPECT_NEAR(lastScale.x, ItemToHouseBtnRoutine::kEndScale, 1e-4f);
    const engine::Ray ray = BuildSub()->GetHouseButtonWorldRay();
    if (c.meetsFloor) {
        EXPECT_NEAR(last.y, 0.0f, 1e-3f) << "on the floor";
        EXPECT_GT(glm::length(last), 1.0f) << "not at the origin";
        // The length of this cross product is the distance of the end point from the ray, for a
        // direction of length 1; it may be off by a hundredth of a unit.
        EXPECT_LT(glm::length(glm::cross(last - ray.Origin(), ray.Direction())), 1e-2f)
            << "under the button, on its ray";
    } else {
        EXPECT_GT(ray.Direction().y, 0.0f) << "the ray points above the horizon";
        // Without a point on the floor the flight has no target under the button and ends at the
        // origin. The other case demands a distance of more than 1 from there, so the two can't be
        // confused.
        EXPECT_LT(glm::length(last), 1e-4f) << "at the origin";
    }
}

// The camera stands at (0, 7, -9). Looking at (0, 0, 0.5) it points down; looking at (0, 17, 1)
// its direction is (0, 10, 10), which is 45 degrees upwards.
INSTANTIATE_TEST_SUITE_P(Table, HouseButtonFlightTest,
                         ::testing::Values(FlightCase{"RayMeetsTheFloor", {0.0f, 0.0f, 0.5f}, true},
                                           FlightCase{
                                               "RayMissesTheFloor", {0.0f, 17.0f, 1.0f}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LevelRoutinesTest, ACollectedItemFliesIntoItsRoomAndTheLoopWaitsForTheBackButton) {
    // With the switch on, collecting goes through the house itself and not to the button on the
    // panel.
    itemToHouse = true;
    Start();
    Item* item = FinishedItemInSlot("Item_Table", {0});
    ASSERT_NE(item, nullptr);
    const engine::Ref<Item> ref(item);
    ItemCompleteOverlay* complete = ui->ShowOverlay<ItemCompleteOverlay>();
    complete->SetItemInstance(item);

    mode->CollectItem(ref);
    EXPECT_FALSE(Shown(complete)) << "the item-complete overlay goes first";
    EXPECT_FALSE(save->HasItemInHouse(ItemId("Item_Table"))) << "not before the house is up";

    ASSERT_TRUE(RunUntil([&] { return HouseOn(); }, 1.0f));
    EXPECT_EQ(TheHouse()->FindRoomClosestToCenter(), RoomOf(kKitchen)) << "the item's room";
    // The item is saved only after the house is on, so this is a second wait and not a check made
    // together with the first.
    ASSERT_TRUE(RunUntil([&] { return save->HasItemInHouse(ItemId("Item_Table")); }, 1.0f));
    EXPECT_FALSE(SlotSaved(0));
    ASSERT_TRUE(RunUntil([&] { return BackButtonShown(); }, 3.0f)) << "the house hands over";
    EXPECT_FALSE(ref) << "the flown item made way for the room's own";
    // A wait of 2 seconds in which nothing may happen. The house stays up for as long as the
    // player likes, and only the press below lets the loop go on.
    RunSeconds(2.0f);
    EXPECT_FALSE(LoopWentOn()) << "the loop goes on only through the back button";

    ASSERT_TRUE(Press(HouseScreen()->backAdvBtn.Get()));
    EXPECT_TRUE(RunUntil([&] { return LoopWentOn(); }, 1.0f));
    EXPECT_FALSE(HouseOn());
}

// ---------------------------------------------------------------- a room opens

TEST_F(LevelRoutinesTest, ARoomOpensOnlyOnceTheKeyOverlayIsClosedThenTheLoopGoesOn) {
    Start();
    mode->ContinueToNextLevel();  // level 11: the kitchen is due
    KeyOverlay* key = ui->GetOverlay<KeyOverlay>();
    ASSERT_TRUE(Shown(key));

    // Three seconds is ample time for a fade to show up if the routine did not wait for the key to
    // be closed.
    RunSeconds(3.0f);
    EXPECT_FALSE(FadeActive()) << "nothing moves while the key is up";
    EXPECT_FALSE(HouseOn());
    EXPECT_FALSE(save->IsRoomOpen(RoomId(kKitchen)));

    ASSERT_TRUE(Press(key->useBtn.Get()));
    world.Frame();
    EXPECT_TRUE(FadeActive()) << "closing the key starts the fade";
    ASSERT_TRUE(RunUntil([&] { return HouseOn(); }, 1.0f));
    EXPECT_EQ(TheHouse()->FindRoomClosestToCenter(), RoomOf(kKitchen));
    ASSERT_TRUE(RunUntil([&] { return RoomOf(kKitchen)->State() == Room::RoomState::Open; }));
    EXPECT_TRUE(save->IsRoomOpen(RoomId(kKitchen)));

    // No button is pressed here: after opening a room the routine leaves the house on its own,
    // unlike after an item or a pet.
    ASSERT_TRUE(RunUntil([&] { return !HouseOn(); })) << "back to the play field by itself";
    // The kitchen is open by now, so the loop has no key left to show and its next step is the
    // order button.
    ASSERT_TRUE(RunUntil([&] { return Shown(BuildSub()->orderBtn.Get()); }))
        << "the loop goes on past the opened room";
    EXPECT_TRUE(Area()->IsOn());
    EXPECT_FALSE(Shown(key));
}

TEST_F(LevelRoutinesTest, TheLevelAfterARoomOpenedOpensNothing) {
    Start({11});  // the kitchen opened silently at start-up; level 12 is next
    ASSERT_TRUE(save->IsRoomOpen(RoomId(kKitchen)));
    mode->ContinueToNextLevel();
    world.Frame();
    EXPECT_FALSE(Shown(ui->GetOverlay<KeyOverlay>()));
    EXPECT_FALSE(FadeActive());
    // LoopWentOn looks for the key overlay and can't serve here, so the order button stands for
    // the loop's next step.
    ASSERT_TRUE(RunUntil([&] { return Shown(BuildSub()->orderBtn.Get()); }))
        << "straight on to the next box";
    EXPECT_FALSE(HouseOn());
}

// ---------------------------------------------------------------- the prize machine

TEST_F(LevelRoutinesTest, ANineSlotWinOfCoinsOnlyGoesOnAfterSixTenthsOfASecond) {
    Start();
    machine->Enter();
    ui->ShowOverlay<NineSlotOverlay>();
    mode->OnNineSlotExit();
    EXPECT_FALSE(ui->IsOverlayActive<NineSlotOverlay>());
    EXPECT_FALSE(Shown(machine)) << "the machine leaves";

    // At 60 frames a second 0.55 s is 33 frames, and the 0.1 s below adds 6 to make 39. The wait
    // of 0.6 s, or 36 frames, ends between the two checks.
    RunSeconds(0.55f);
    EXPECT_FALSE(LoopWentOn());
    EXPECT_TRUE(ActiveCamera("StandardCam"));
    RunSeconds(0.1f);
    EXPECT_TRUE(LoopWentOn());
}

enum class Prize { NotWon, Item, Wrench };

struct PrizeCase {
    const char* name;
    Prize prize;
    bool itemToHouse;
    bool lampOwned;
    int wrenches;
    // This is also the opposite of the loop having gone on: a player left in the house continues
    // it with the back button.
    bool inTheHouse;  // the player is left in the house, to leave with its back button

    friend void PrintTo(const PrizeCase& c, std::ostream* os) { *os << c.name; }
};

class NineSlotPrizeTest : public LevelRoutinesScene,
                          public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(NineSlotPrizeTest, TheBestPrizeIsCarriedOnAndTheLoopGoesOnUnlessTheHouseOpened) {
    const PrizeCase& c = GetParam();
    itemToHouse = c.itemToHouse;
    Start();
    machine->Enter();
    engine::Object* prize = nullptr;
    // A prize that was not won is also a lamp standing in the machine, so that row shows that a
    // prize merely on display is neither saved nor carried off.
    if (c.prize == Prize::Wrench) {
        prize = world.CreateObject("Wrench", &machine->gameObject());
        prize->AddComponent<Wrench>();
    } else {
        Item* lamp = ItemOnField("Item_Lamp");
        ASSERT_NE(lamp, nullptr);
        prize = &lamp->gameObject();
        prize->transform().SetParent(&machine->transform(), false);
    }
    machine->bestPrizeInstance = engine::Ref<engine::Object>(prize);
    machine->wonBestPrize = c.prize != Prize::NotWon;
    // The wrenches are compared with this count, so the test doesn't depend on how many the save
    // starts with.
    const int wrenchesBefore = save->Wrenches();

    mode->OnNineSlotExit();
    if (c.prize != Prize::NotWon) {
        // Checked straight after the exit: the machine leaves the screen, so the prize must
        // already hang from something else or it would vanish with it.
        EXPECT_EQ(prize->transform().parent(), &mainCamera->transform()) << "held by the camera";
    }
    // Long enough for every row to finish, including the trip into the house.
    RunSeconds(4.0f);

    EXPECT_EQ(save->HasItemInHouse(ItemId("Item_Lamp")), c.lampOwned);
    EXPECT_EQ(save->Wrenches() - wrenchesBefore, c.wrenches);
    EXPECT_EQ(HouseOn(), c.inTheHouse);
    EXPECT_EQ(LoopWentOn(), !c.inTheHouse);
    if (c.inTheHouse) {
        EXPECT_TRUE(BackButtonShown());
    }
}

// The same lamp goes two ways. With itemToHouse off it is owned and the loop goes on; with it on
// it is owned too, but the player ends up in the house. The wrench adds 1 to the count and leaves
// the lamp unowned.
INSTANTIATE_TEST_SUITE_P(
    Table, NineSlotPrizeTest,
    ::testing::Values(PrizeCase{"BestPrizeNotWon", Prize::NotWon, false, false, 0, false},
                      PrizeCase{"ItemToTheHouseButton", Prize::Item, false, true, 0, false},
                      PrizeCase{"ItemIntoTheHouse", Prize::Item, true, true, 0, true},
                      PrizeCase{"Wrench", Prize::Wrench, false, false, 1, false}),
    [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- pets

struct PetCase {
    const char* name;
    bool fromOffer;
    const char* pet;
    // The house knows only the cat. Pet_Ghost has no object in any room, which leads to the
    // warning path.
    bool hasRoom;

    friend void PrintTo(const PetCase& c, std::ostream* os) { *os << c.name; }
};

class PetRoutineTest : public LevelRoutinesScene, public ::testing::WithParamInterface<PetCase> {
  protected:
    // Starts the routine of the case; the carrier when it brings one.
    engine::Ref<PetCarrier> StartPet(const PetCase& c) {
        // An offered pet is started by its id alone and brings no carrier. The returned reference
        // is then empty from the start, so the caller's check that the carrier is gone holds by
        // itself.
        if (c.fromOffer) {
            runner->StartRoutine<OfferPetToHouseRoutine>(PetId(c.pet));
            return {};
        }
        engine::Object* carrierObject = world.CreateObject("PetCarrier");
        auto* carrier = carrierObject->AddComponent<PetCarrier>();
        auto* inside = world.CreateObject("Pet", carrierObject)->AddComponent<PetCarrierPet>();
        inside->data = Pet(c.pet);
        carrier->pet = engine::Ref<PetCarrierPet>(inside);
        // Taken before the routine starts, as the routine destroys the carrier and the caller
        // needs a handle that can tell.
        const engine::Ref<PetCarrier> ref(carrier);
        runner->StartRoutine<PetToHouseRoutine>(PetToHouseData(ref));
        return ref;
    }
};

TEST_P(PetRoutineTest, APetMovesIntoItsRoomOrTheLoopGoesOnWithAWarning) {
    const PetCase& c = GetParam();
    Start();
    const engine::Ref<PetCarrier> carrier = StartPet(c);
    world.Frame();
    EXPECT_FALSE(carrier) << "the carrier is gone in every case";

    // Without a room the loop has to go on within this one frame. The warning must name the pet,
    // and the pet is not saved as owned.
    if (!c.hasRoom) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.pet));
        EXPECT_TRUE(LoopWentOn()) << "the player is not left with input off";
        EXPECT_FALSE(HouseOn());
        EXPECT_FALSE(save->OwnsPet(PetId(c.pet)));
        return;
    }
    EXPECT_TRUE(HouseOn()) << "a cut, no fade";
    EXPECT_TRUE(save->OwnsPet(PetId(c.pet)));
    engine::Object* pet = &RoomOf(kLiving)->transform().Find(c.pet)->gameObject();
    EXPECT_FALSE(pet->activeSelf()) << "it appears a moment after the cut";
    // After 0.25 s, 15 frames, the pet is there but the back button is not; 24 frames later the
    // button is up as well. The pet thus shows before the player can leave.
    RunSeconds(0.25f);
    EXPECT_TRUE(pet->activeSelf());
    EXPECT_FALSE(BackButtonShown());
    RunSeconds(0.4f);
    EXPECT_TRUE(BackButtonShown());
    EXPECT_TRUE(TheHouse()->ScrollAllowed());
    EXPECT_FALSE(LoopWentOn()) << "the player leaves with the back button";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PetRoutineTest,
    ::testing::Values(PetCase{"AdoptedPet", false, kCat, true},
                      PetCase{"AdoptedPetWithoutRoom", false, "Pet_Ghost", false},
                      PetCase{"OfferedPet", true, kCat, true},
                      PetCase{"OfferedPetWithoutRoom", true, "Pet_Ghost", false}),
    [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- missing targets

TEST_F(LevelRoutinesTest, AFadeToAMissingHouseChangesNothingAndLogs) {
    Start();
    world.Destroy(&TheHouse()->gameObject());
    // A frame is run after destroying the house, so the routine starts in a world where it is
    // already gone.
    world.Frame();
    const engine::Ref<TransitionToHouseRoutine> routine(
        mode->TransitionToHouse(true, true, RoomId()));
    world.Frame();
    // The routine gives up within a single frame and changes nothing on the way: its check for the
    // house comes before it hides or covers anything.
    EXPECT_FALSE(routine->Running());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no house"));
    EXPECT_FALSE(FadeActive()) << "the screen is never covered";
    EXPECT_TRUE(Shown(BuildSub())) << "the screen it was started from stays usable";
    EXPECT_TRUE(Area()->IsOn());
}

TEST_F(LevelRoutinesTest, AnItemForAMissingHouseIsKeptAndTheLoopGoesOn) {
    itemToHouse = true;
    Start();
    Item* item = FinishedItemInSlot("Item_Table", {0});
    ASSERT_NE(item, nullptr);
    const engine::Ref<Item> ref(item);
    world.Destroy(&TheHouse()->gameObject());
    // With the panels hidden beforehand, the order button at the end can only have been brought up
    // by the loop going on.
    Panel()->HideAllSubPanels();  // as while the box was played
    world.Frame();

    mode->CollectItem(ref);
    world.Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Item_Table"));
    // Ownership is saved and the slot cleared even though there is no room to fly to; otherwise
    // the item would be stuck in its slot or lost with its object.
    EXPECT_TRUE(save->HasItemInHouse(ItemId("Item_Table"))) << "the item is not lost";
    EXPECT_FALSE(SlotSaved(0));
    EXPECT_FALSE(ref);
    // Without a house no room can open: the loop's next step is the order button.
    EXPECT_TRUE(RunUntil([&] { return Shown(BuildSub()->orderBtn.Get()); }, 1.0f));
}

TEST_F(LevelRoutinesTest, WithoutTheFadeTheViewSwitchesUncoveredBothWays) {
    Start();
    // Once its object is gone, the mode's reference to the fade is empty and Fade() returns null.
    // The routines must then switch the view without waiting for a cover that never comes.
    world.Destroy(&Fade()->gameObject());
    world.Frame();
    const engine::Ref<TransitionToHouseRoutine> routine(
        mode->TransitionToHouse(true, true, RoomId()));
    ASSERT_TRUE(RunUntil([&] { return !routine->Running(); }, 1.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "uncovered"));
    EXPECT_TRUE(HouseOn());
    ASSERT_TRUE(BackButtonShown());

    // The way back has to manage without the fade too, or the player could not leave the house.
    ASSERT_TRUE(Press(HouseScreen()->backAdvBtn.Get()));
    EXPECT_TRUE(RunUntil([&] { return LoopWentOn(); }, 1.0f));
    EXPECT_FALSE(HouseOn());
    EXPECT_TRUE(Area()->IsOn());
}

}  // namespace
}  // namespace routines_test
