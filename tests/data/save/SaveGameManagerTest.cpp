// The save manager driven as the game drives it: a World, the manager wired on an
// inactive object and then activated (so it loads), pauses, quits and the exit
// prompt, with the save file in a fresh folder per test.

#include "data/save/SaveGameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/values/IntValue.h"
#include "data/config/TavrelConfig.h"
#include "data/save/SaveJson.h"
#include "data/save/SaveRanges.h"
#include "data/save/SaveRead.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "meta/orders/OrderData.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using nlohmann::json;
using State = ChallengeData::State;
using testing_support::FilesStartingWith;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Makes a build slot record for an item with the numbers of the parts already placed. The tables
// below write the parts as plain lists and leave the conversion to SlotData's constructor.
SlotData Slot(const char* item, std::vector<int> parts) {
    return SlotData(ItemId(item), parts);
}

// A backlog entry in its saved form, made from the PuzzleDefinition that the manager takes in and
// hands out.
PuzzleDefSave Boxed(const char* box, const char* part) {
    return PuzzleDefSave(PuzzleDefinition(BoxId(box), part));
}

// Both fields are overwritten after construction, so a row states the whole record of the room and
// does not lean on what the constructor fills in.
RoomDecorationSaveData Decoration(const char* room, std::vector<int> open, int current) {
    RoomDecorationSaveData data{RoomId(room)};
    data.open = std::move(open);
    data.current = current;
    return data;
}

// Only the id is filled in, because completed orders are counted by that text; see orderTypeCount
// in the cases below.
OrderData Order(const char* id) {
    OrderData data;
    data.id = id;
    return data;
}

// The file as the game writes it, holding `value` as the record.
std::string SaveFileText(const json& value) {
    // The key in the file is SaveData100 while the type name beside it is SaveData110; they are
    // separate texts, and WrittenRecord looks under the first. nlohmann::json turns a braced list
    // into an object when its elements are pairs that start with a string, and the JSON in the
    // tables below relies on that too.
    return json{{"SaveData100", {{"__type", "SaveData110"}, {"value", value}}}}.dump(2);
}

// Compared as JSON, so that a failure shows which members differ.
void ExpectSameRecord(const SaveData110& actual, const SaveData110& expected) {
    // dump(1) puts the members on separate lines, so GoogleTest can print the difference line by
    // line. A member left out of the JSON conversion would not be compared.
    EXPECT_EQ(json(actual).dump(1), json(expected).dump(1));
}

// The setting is read through a function that outlives this call, so the flag is captured by
// value.
std::shared_ptr<const TavrelConfig> ConfigWithItemToHouse(bool on) {
    auto config = std::make_shared<TavrelConfig>();
    config->itemToHouse = TavrelConfigBool([on] { return on; });
    return config;
}

class SaveGameManagerTest : public ::testing::Test {
  protected:
    // Points the engine at the test's own folder before a manager can load. The folder member is
    // already built when this body runs.
    SaveGameManagerTest() { engine::DataFolder::SetCurrent(folder.Path()); }

    fs::path SavePath() const { return folder / "savegame.json"; }

    // Wired as scene "Main" wires it: fields first, on an inactive object, then
    // the object is activated, which loads the save.
    SaveGameManager* StartManager(std::shared_ptr<const TavrelConfig> config = nullptr) {
        engine::Object* object = world.CreateObject("SaveGameManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<SaveGameManager>();
        manager->moneySpent = moneySpent;
        manager->gemsSpent = gemsSpent;
        manager->config = std::move(config);
        // The limits are handed over before activation, so a test that wants its own value must
        // change the member before it calls StartManager.
        manager->limits = limits;
        object->SetActive(true);
        return manager;
    }

    // The file has to be on disk before StartManager, because activation loads it at once.
    SaveGameManager* StartWith(const SaveData110& record,
                               std::shared_ptr<const TavrelConfig> config = nullptr) {
        WriteFile(SavePath(), SaveFileText(record));
        return StartManager(std::move(config));
    }

    // Reads the file afresh instead of asking the manager, so it shows what a later start would
    // find. Text that does not parse or lacks the key throws and fails the test.
    SaveData110 WrittenRecord() const {
        const json file = json::parse(ReadFile(SavePath()));
        return file.at("SaveData100").at("value").get<SaveData110>();
    }

    // Members are destroyed in reverse order, so the world with its managers goes first, while the
    // log and the folder still exist. Keep the folder above the world.
    TempFolder folder;
    SaveLimits limits;  // what the loaded record is checked against
    engine::LogCapture log;
    engine::World world;
    // Receives the new coin balance after a spend. HasBeenSet lets a test tell a balance of 0 from
    // never having been told one.
    std::shared_ptr<Tavrel::Base::IntValue> moneySpent = std::make_shared<Tavrel::Base::IntValue>();
    std::shared_ptr<Tavrel::Base::IntValue> gemsSpent = std::make_shared<Tavrel::Base::IntValue>();
};

// What a new player sees, read through the manager's own questions.
void ExpectFreshGame(const SaveGameManager& save) {
    // The level starts at 1, the open build slots at 3 and the counters at 0. For the last pet
    // level and the last start offer, -1 means none so far.
    EXPECT_EQ(save.Level(), 1);
    EXPECT_TRUE(save.Sound());
    EXPECT_TRUE(save.Haptic());
    EXPECT_FALSE(save.HasReviewed());
    EXPECT_EQ(save.Money(), 0);
    EXPECT_EQ(save.Gems(), 0);
    EXPECT_EQ(save.Tokens(), 0);
    EXPECT_EQ(save.Wrenches(), 0);
    EXPECT_FALSE(save.HasReceivedFirstWrench());
    EXPECT_EQ(save.BuildSlotsOpen(), 3);
    EXPECT_EQ(save.OrderCount(), 0);
    EXPECT_EQ(save.LastPetLevel(), -1);
    EXPECT_EQ(save.LastStartOffer(), -1);
    EXPECT_TRUE(save.BacklogIsEmpty());
    EXPECT_TRUE(save.NoItemsInBuildArea());
    EXPECT_TRUE(save.GetRawItemsInBuildArea().empty());
    EXPECT_EQ(save.GetFreePart(), "");
    EXPECT_EQ(save.OpenRoomCount(), 0);
    EXPECT_EQ(save.OwnedItemCount(), 0);
    EXPECT_EQ(save.NewItemsCount(), 0);
    EXPECT_FALSE(save.OwnsAnyPet());
    EXPECT_FALSE(save.HasShownChallengeIntro());
    EXPECT_FALSE(save.HasShownAutobuildIntro());
    EXPECT_FALSE(save.HasShownRoomUpgradeIntro());
    // The questions above look at single members; comparing the whole record also catches a wrong
    // default in a member they do not reach.
    ExpectSameRecord(save.Snapshot(), SaveData110());
}

// Test names from the case tables.
struct CaseName {
    // GoogleTest accepts letters, digits and underscores in a parameter name and wants it unique
    // within its suite, so the name of a new row must follow that. Being a template, it serves the
    // different case structs, which share a name member.
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& c) const {
        return c.param.name;
    }
};

// ------------------------------------------------------------------ operations

struct RecordCase {
    // One row is one operation: given alters the fresh record that goes into the file, act runs on
    // the loaded manager, and change turns the given record into the expected one. The whole
    // record is compared, so a side effect left out of change fails the test.
    const char* name = "";
    std::function<void(SaveData110&)> given{};  // on top of the fresh record, in the file
    std::function<void(SaveGameManager&)> act{};
    // Called without a check, unlike given. A row that expects no effect still needs an empty
    // lambda here, because calling an empty std::function throws.
    std::function<void(SaveData110&)> change{};  // everything the operation may change
    // Passed on through the configuration; it decides whether AddItem also marks the item as new.
    bool itemToHouse = true;
    // Holds the balance after the spend, not the amount spent. When it is empty, the test demands
    // that the value was never set.
    std::optional<int> moneySpent{};  // the value told, when one must be
    std::optional<int> gemsSpent{};
};

// GoogleTest finds PrintTo through the namespace of its argument and uses it in messages; without
// it a struct is printed as raw bytes. The other case structs have the same helper.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

// Amounts of money, gems and tokens are taken by absolute value: AddMoney(-7) on 10 gives 17, and
// SpendMoney(-30) on 20 gives 0. Added tokens stop at 3 and spends stop at 0. Designated
// initialisers must keep the order of the struct's members, so a new field belongs in the same
// place in the struct and in the rows.
const std::vector<RecordCase> kRecordCases = {
    // currencies
    {.name = "AddTokensIsCappedAtThree",
     .given = [](SaveData110& s) { s.tokens = 1; },
     .act = [](SaveGameManager& m) { m.AddTokens(5); },
     .change = [](SaveData110& s) { s.tokens = 3; }},
    {.name = "AddTokensTakesTheAbsoluteAmount",
     .given = {},
     .act = [](SaveGameManager& m) { m.AddTokens(-2); },
     .change = [](SaveData110& s) { s.tokens = 2; }},
    {.name = "AddTokensAtTheCapStaysThere",
     .given = [](SaveData110& s) { s.tokens = 3; },
     .act = [](SaveGameManager& m) { m.AddTokens(1); },
     .change = [](SaveData110&) {}},
    {.name = "SpendTokensFloorsAtZero",
     .given = [](SaveData110& s) { s.tokens = 2; },
     .act = [](SaveGameManager& m) { m.SpendTokens(5); },
     .change = [](SaveData110& s) { s.tokens = 0; }},
    {.name = "SpendTokensTakesTheAbsoluteAmount",
     .given = [](SaveData110& s) { s.tokens = 2; },
     .act = [](SaveGameManager& m) { m.SpendTokens(-1); },
     .change = [](SaveData110& s) { s.tokens = 1; }},
    {.name = "SpendAllTokens",
     .given = [](SaveData110& s) { s.tokens = 3; },
     .act = [](SaveGameManager& m) { m.SpendAllTokens(); },
     .change = [](SaveData110& s) { s.tokens = 0; }},
    {.name = "SpendMoneyTakesTheAbsoluteAmountAndFloorsAtZero",
     .given = [](SaveData110& s) { s.money = 20; },
     .act = [](SaveGameManager& m) { m.SpendMoney(-30); },
     .change = [](SaveData110& s) { s.money = 0; },
     .moneySpent = 0},
    {.name = "SpendMoneyTellsTheNewBalance",
     .given = [](SaveData110& s) { s.money = 20; },
     .act = [](SaveGameManager& m) { m.SpendMoney(5); },
     .change = [](SaveData110& s) { s.money = 15; },
     .moneySpent = 15},
    {.name = "AddMoneyTakesTheAbsoluteAmount",
     .given = [](SaveData110& s) { s.money = 10; },
     .act = [](SaveGameManager& m) { m.AddMoney(-7); },
     .change = [](SaveData110& s) { s.money = 17; }},
    {.name = "AddGemsTakesTheAbsoluteAmount",
     .given = [](SaveData110& s) { s.gems = 1; },
     .act = [](SaveGameManager& m) { m.AddGems(-3); },
     .change = [](SaveData110& s) { s.gems = 4; }},
    {.name = "SpendGemsFloorsAtZeroAndTellsTheNewBalance",
     .given = [](SaveData110& s) { s.gems = 4; },
     .act = [](SaveGameManager& m) { m.SpendGems(10); },
     .change = [](SaveData110& s) { s.gems = 0; },
     .gemsSpent = 0},
    {.name = "SpendGemsTakesTheAbsoluteAmount",
     .given = [](SaveData110& s) { s.gems = 9; },
     .act = [](SaveGameManager& m) { m.SpendGems(-4); },
     .change = [](SaveData110& s) { s.gems = 5; },
     .gemsSpent = 5},
    {.name = "AddWrenchOnAFreshRecordMarksTheFirstWrench",
     .given = {},
     .act =
         [](SaveGameManager& m) {
             // Wrench awards keep their sign, unlike money; see ANegativeWrenchAwardStopsAtZero
             // further down. The first award also sets a flag of its own.
             m.AddWrench(3);
             EXPECT_TRUE(m.HasReceivedFirstWrench());
             EXPECT_EQ(m.Wrenches(), 3);
         },
     .change =
         [](SaveData110& s) {
             s.wrenches = 3;
             s.firstWrenchReceived = true;
         }},
    {.name = "SpendWrenchTakesOne",
     .given =
         [](SaveData110& s) {
             // The flag is set in the given record and not named in change: spending takes the
             // wrenches from 2 to 1 and leaves the flag alone.
             s.wrenches = 2;
             s.firstWrenchReceived = true;
         },
     .act = [](SaveGameManager& m) { m.SpendWrench(); },
     .change = [](SaveData110& s) { s.wrenches = 1; }},
    {.name = "SpendWrenchFloorsAtZero",
     .given = {},
     .act = [](SaveGameManager& m) { m.SpendWrench(); },
     .change = [](SaveData110&) {}},

    // level and counters
    {.name = "OnLevelDoneAdvancesTheLevel",
     .given = [](SaveData110& s) { s.level = 4; },
     .act = [](SaveGameManager& m) { m.OnLevelDone(); },
     .change = [](SaveData110& s) { s.level = 5; }},
    {.name = "LevelStartAndFailureChangeNothing",
     .given = [](SaveData110& s) { s.level = 4; },
     .act =
         [](SaveGameManager& m) {
             // Starting or failing a level leaves the counter at 4; finishing one is what moves
             // it, as the row above shows.
             m.OnLevelStarted();
             m.OnLevelFailed();
         },
     .change = [](SaveData110&) {}},
    {.name = "PuzzleSolvedCountsPerArchetype",
     .given =
         [](SaveData110& s) {
             s.archetypePuzzlesSolved = {{"Chair_Archetype", 1}};
         },
     .act =
         [](SaveGameManager& m) {
             // One archetype has an entry and one has none: Chair goes from 1 to 2, Lamp is
             // created at 1.
             m.PuzzleSolved(ArchetypeId("Chair_Archetype"));
             m.PuzzleSolved(ArchetypeId("Lamp_Archetype"));
             EXPECT_EQ(m.GetBoxedSolvedByArchetype(ArchetypeId("Chair_Archetype")), 2);
         },
     .change =
         [](SaveData110& s) {
             s.archetypePuzzlesSolved = {{"Chair_Archetype", 2}, {"Lamp_Archetype", 1}};
         }},
    {.name = "OrderCompletedCountsTheKindAndTheTotal",
     .given =
         [](SaveData110& s) {
             s.orderCount = 2;
             s.orderTypeCount = {{"Garage", 1}};
         },
     .act =
         [](SaveGameManager& m) {
             // An order moves two counters. Garage has an entry and goes from 1 to 2, free has
             // none and starts at 1, and the total goes from 2 to 4.
             m.OrderCompleted(Order("Garage"));
             m.OrderCompleted(Order("free"));
             EXPECT_EQ(m.GetOrderTypeCount(Order("Garage")), 2);
             EXPECT_EQ(m.OrderCount(), 4);
         },
     .change =
         [](SaveData110& s) {
             s.orderCount = 4;
             s.orderTypeCount = {{"Garage", 2}, {"free", 1}};
         }},
    {.name = "OnPetBoxSolvedRemembersTheLevel",
     .given = [](SaveData110& s) { s.level = 12; },
     .act = [](SaveGameManager& m) { m.OnPetBoxSolved(); },
     .change = [](SaveData110& s) { s.lastPetLevel = 12; }},

    // build slots
    {.name = "SaveSlotPastTheEndPadsWithEmptySlots",
     .given = {},
     .act =
         [](SaveGameManager& m) {
             // Index 2 on an empty list needs two fillers, so the list becomes three long and the
             // new record sits at the index it was given.
             m.SaveSlot(2, std::make_shared<SlotData>(Slot("Chair", {0, 1})));
         },
     .change =
         [](SaveData110& s) {
             s.buildSlots = {SlotData(), SlotData(), Slot("Chair", {0, 1})};
         }},
    {.name = "SaveSlotReplacesTheEntry",
     .given =
         [](SaveData110& s) {
             s.buildSlots = {Slot("Chair", {0}), Slot("Lamp", {1})};
         },
     .act = [](SaveGameManager& m) { m.SaveSlot(0, std::make_shared<SlotData>()); },
     .change =
         [](SaveData110& s) {
             // Storing an empty record clears slot 0 but does not shorten the list. The position
             // of a record is its slot number, so Lamp has to stay at 1.
             s.buildSlots = {SlotData(), Slot("Lamp", {1})};
         }},
    {.name = "SaveSlotWithANegativeIndexChangesNothing",
     .given = [](SaveData110& s) { s.buildSlots = {Slot("Chair", {0})}; },
     .act = [](SaveGameManager& m) { m.SaveSlot(-1, std::make_shared<SlotData>()); },
     .change = [](SaveData110&) {}},
    {.name = "OpenBuildSlotHasNoUpperBound",
     .given = [](SaveData110& s) { s.buildSlotsOpen = 9; },
     .act = [](SaveGameManager& m) { m.OpenBuildSlot(); },
     .change = [](SaveData110& s) { s.buildSlotsOpen = 10; }},
    {.name = "SetFreePart",
     .given = {},
     .act = [](SaveGameManager& m) { m.SetFreePart("Chair_Leg"); },
     .change = [](SaveData110& s) { s.freePart = "Chair_Leg"; }},
    {.name = "ClearFreePart",
     .given = [](SaveData110& s) { s.freePart = "Lamp_Shade"; },
     .act = [](SaveGameManager& m) { m.ClearFreePart(); },
     .change = [](SaveData110& s) { s.freePart.clear(); }},

    // backlog
    {.name = "EnqueueAppendsAtTheEnd",
     .given = [](SaveData110& s) { s.backlog = {Boxed("Box_A", "Chair_Leg")}; },
     .act =
         [](SaveGameManager& m) {
             m.EnqueuePartToBacklog(PuzzleDefinition(BoxId("Box_B"), "Lamp_Shade"));
         },
     .change =
         [](SaveData110& s) {
             // New entries go behind the existing one, which makes the backlog a queue with its
             // head at index 0.
             s.backlog = {Boxed("Box_A", "Chair_Leg"), Boxed("Box_B", "Lamp_Shade")};
         }},
    {.name = "DequeueRemovesTheFirstEntryWhenItHoldsTheBox",
     .given =
         [](SaveData110& s) {
             // Dequeue looks at the head alone. Box_A is there, so it goes and Box_B moves up.
             s.backlog = {Boxed("Box_A", "Chair_Leg"), Boxed("Box_B", "Lamp_Shade")};
         },
     .act = [](SaveGameManager& m) { EXPECT_TRUE(m.DequeueBoxFromBacklog(BoxId("Box_A"))); },
     .change = [](SaveData110& s) { s.backlog = {Boxed("Box_B", "Lamp_Shade")}; }},
    {.name = "DequeueOfABoxBehindTheFirstChangesNothing",
     .given =
         [](SaveData110& s) {
             // Box_B is in the list but not at its head, so the call answers false and must not
             // search further.
             s.backlog = {Boxed("Box_A", "Chair_Leg"), Boxed("Box_B", "Lamp_Shade")};
         },
     .act = [](SaveGameManager& m) { EXPECT_FALSE(m.DequeueBoxFromBacklog(BoxId("Box_B"))); },
     .change = [](SaveData110&) {}},
    {.name = "DequeueOnAnEmptyBacklogChangesNothing",
     .given = {},
     .act = [](SaveGameManager& m) { EXPECT_FALSE(m.DequeueBoxFromBacklog(BoxId("Box_A"))); },
     .change = [](SaveData110&) {}},
    {.name = "DequeueRemovesOneEntryOfARepeatedBox",
     .given =
         [](SaveData110& s) {
             // Two entries share the box and differ by part. The head goes and the second stays,
             // so removal must not go by box id across the whole list.
             s.backlog = {Boxed("Box_A", "Chair_Leg"), Boxed("Box_A", "Chair_Seat")};
         },
     .act = [](SaveGameManager& m) { EXPECT_TRUE(m.DequeueBoxFromBacklog(BoxId("Box_A"))); },
     .change = [](SaveData110& s) { s.backlog = {Boxed("Box_A", "Chair_Seat")}; }},
    {.name = "ClearBacklogRemovesEveryEntry",
     .given =
         [](SaveData110& s) {
             s.backlog = {Boxed("Box_A", "Chair_Leg"), Boxed("Box_B", "Lamp_Shade")};
         },
     .act =
         [](SaveGameManager& m) {
             m.ClearBacklog();
             EXPECT_TRUE(m.BacklogIsEmpty());
         },
     .change = [](SaveData110& s) { s.backlog.clear(); }},

    // rooms
    {.name = "AddRoomAppendsANewRoom",
     .given = [](SaveData110& s) { s.openRooms = {"Room_Garage"}; },
     .act = [](SaveGameManager& m) { m.AddRoom(RoomId("Room_Kitchen")); },
     .change =
         [](SaveData110& s) {
             s.openRooms = {"Room_Garage", "Room_Kitchen"};
         }},
    {.name = "AddRoomOfAnOpenRoomChangesNothing",
     .given =
         [](SaveData110& s) {
             // The open rooms are a list without repeats: opening Garage again neither adds it nor
             // moves it to the end.
             s.openRooms = {"Room_Garage", "Room_Kitchen"};
         },
     .act = [](SaveGameManager& m) { m.AddRoom(RoomId("Room_Garage")); },
     .change = [](SaveData110&) {}},
    {.name = "ClearOpenRoomsLeavesOnlyTheFirstRoom",
     .given =
         [](SaveData110& s) {
             // The argument of ClearOpenRooms is the room that stays open, here the second one,
             // and not the room to close.
             s.openRooms = {"Room_Garage", "Room_Kitchen"};
         },
     .act = [](SaveGameManager& m) { m.ClearOpenRooms(RoomId("Room_Kitchen")); },
     .change = [](SaveData110& s) { s.openRooms = {"Room_Kitchen"}; }},

    // items
    {.name = "AddItemWithItemToHouseOnLeavesNewItemsAlone",
     .given = [](SaveData110& s) { s.items = {"Chair"}; },
     .act = [](SaveGameManager& m) { m.AddItem(ItemId("Lamp")); },
     .change =
         [](SaveData110& s) {
             s.items = {"Chair", "Lamp"};
         }},
    {.name = "AddItemWithItemToHouseOffMarksTheItemNew",
     .given = [](SaveData110& s) { s.items = {"Chair"}; },
     .act = [](SaveGameManager& m) { m.AddItem(ItemId("Lamp")); },
     .change =
         [](SaveData110& s) {
             s.items = {"Chair", "Lamp"};
             // With itemToHouse off, the item goes into two lists, the owned items and the new
             // items. With it on, as in the row above, the second list is left alone.
             s.newItems = {"Lamp"};
         },
     .itemToHouse = false},
    {.name = "AddItemOfAnOwnedItemChangesNothing",
     .given = [](SaveData110& s) { s.items = {"Chair"}; },
     .act = [](SaveGameManager& m) { m.AddItem(ItemId("Chair")); },
     .change = [](SaveData110&) {},
     .itemToHouse = false},
    {.name = "AddItemKeepsNewItemsFreeOfRepeats",
     .given = [](SaveData110& s) { s.newItems = {"Lamp"}; },
     .act = [](SaveGameManager& m) { m.AddItem(ItemId("Lamp")); },
     .change = [](SaveData110& s) { s.items = {"Lamp"}; },
     .itemToHouse = false},
    {.name = "ClearNewItemsEmptiesTheList",
     .given =
         [](SaveData110& s) {
             // Clearing the new items does not touch ownership, so both items remain in the first
             // list.
             s.items = {"Chair", "Lamp"};
             s.newItems = {"Chair", "Lamp"};
         },
     .act = [](SaveGameManager& m) { m.ClearNewItems(); },
     .change = [](SaveData110& s) { s.newItems.clear(); }},

    // pets
    {.name = "AddPetAppendsANewPet",
     .given = [](SaveData110& s) { s.pets = {"Cat"}; },
     .act = [](SaveGameManager& m) { m.AddPet(PetId("Dog")); },
     .change =
         [](SaveData110& s) {
             s.pets = {"Cat", "Dog"};
         }},
    {.name = "AddPetOfAnOwnedPetChangesNothing",
     .given = [](SaveData110& s) { s.pets = {"Cat"}; },
     .act = [](SaveGameManager& m) { m.AddPet(PetId("Cat")); },
     .change = [](SaveData110&) {}},

    // room decorations and upgrades
    {.name = "SetCurrentDecorationOfARoomWithoutAnEntryStoresOne",
     .given = {},
     .act = [](SaveGameManager& m) { m.SetCurrentRoomDecoration(RoomId("Room_Garage"), 2); },
     .change =
         [](SaveData110& s) {
             // A room without an entry begins with option 0 unlocked. Choosing 2 unlocks it as
             // well, which gives open {0, 2} and current 2.
             s.roomDecorations = {Decoration("Room_Garage", {0, 2}, 2)};
         }},
    {.name = "SetCurrentDecorationKeepsTheUnlockedOptions",
     .given =
         [](SaveData110& s) {
             s.roomDecorations = {Decoration("Room_Garage", {0, 2}, 2)};
         },
     .act = [](SaveGameManager& m) { m.SetCurrentRoomDecoration(RoomId("Room_Garage"), 0); },
     .change =
         [](SaveData110& s) {
             // Going back to option 0 changes current alone; option 2 remains unlocked.
             s.roomDecorations = {Decoration("Room_Garage", {0, 2}, 0)};
         }},
    {.name = "AddOpenDecorationUnlocksOnceAndMovesTheEntryLast",
     .given =
         [](SaveData110& s) {
             s.roomDecorations = {Decoration("Room_Garage", {0, 2}, 2),
                                  Decoration("Room_Kitchen", {0}, 0)};
         },
     .act = [](SaveGameManager& m) { m.AddOpenRoomDecoration(RoomId("Room_Garage"), 2); },
     .change =
         [](SaveData110& s) {
             // Option 2 was unlocked already, so the garage's data is unchanged, but its entry is
             // taken out and added again at the end. Code that reads this list must not count on a
             // fixed position per room.
             s.roomDecorations = {Decoration("Room_Kitchen", {0}, 0),
                                  Decoration("Room_Garage", {0, 2}, 2)};
         }},
    {.name = "AddOpenDecorationOfARoomWithoutAnEntryStoresOne",
     .given = {},
     .act = [](SaveGameManager& m) { m.AddOpenRoomDecoration(RoomId("Room_Attic"), 3); },
     .change =
         [](SaveData110& s) {
             // Unlocking does not select: option 3 joins the open ones while current stays at 0.
             // SetCurrentRoomDecoration does both.
             s.roomDecorations = {Decoration("Room_Attic", {0, 3}, 0)};
         }},
    {.name = "SaveDecorationReplacesEveryEntryOfTheRoom",
     .given =
         [](SaveData110& s) {
             s.roomDecorations = {Decoration("Room_Garage", {0}, 0),
                                  Decoration("Room_Kitchen", {0}, 0),
                                  Decoration("Room_Garage", {0, 1}, 1)};
         },
     .act =
         [](SaveGameManager& m) {
             m.SaveRoomDecorationData(Decoration("Room_Garage", {0, 4}, 4));
         },
     .change =
         [](SaveData110& s) {
             // The saved entry takes the place of what the garage had and goes to the end, so the
             // kitchen comes first. The earlier option 1 is not merged in.
             s.roomDecorations = {Decoration("Room_Kitchen", {0}, 0),
                                  Decoration("Room_Garage", {0, 4}, 4)};
         }},
    {.name = "SaveDecorationWithoutARoomStoresNothing",
     .given = [](SaveData110& s) { s.roomDecorations = {Decoration("Room_Garage", {0}, 0)}; },
     .act = [](SaveGameManager& m) { m.SaveRoomDecorationData(RoomDecorationSaveData()); },
     .change = [](SaveData110&) {}},
    {.name = "RoomUpgradedCountsWithoutBound",
     .given =
         [](SaveData110& s) {
             s.roomUpgrades = {{"Room_Garage", 3}};
         },
     .act =
         [](SaveGameManager& m) {
             // Garage goes from 3 to 4, and Kitchen, which has no entry, starts at 1.
             m.RoomUpgraded(RoomId("Room_Garage"));
             m.RoomUpgraded(RoomId("Room_Kitchen"));
         },
     .change =
         [](SaveData110& s) {
             s.roomUpgrades = {{"Room_Garage", 4}, {"Room_Kitchen", 1}};
         }},

    // challenges
    {.name = "TimeChallengeFailedOverCompleted",
     .given =
         [](SaveData110& s) {
             // The map leads from a challenge's index to a number for its state: 1 is Failed, 2 is
             // Completed.
             s.timeChallenges = {{3, 2}};
         },
     .act =
         [](SaveGameManager& m) {
             // The latest result wins, even when a failure follows a success. The next row checks
             // the opposite direction.
             m.TimeChallengeFailed(3);
             EXPECT_EQ(m.GetTimeChallengeState(3), State::Failed);
         },
     .change =
         [](SaveData110& s) {
             s.timeChallenges = {{3, 1}};
         }},
    {.name = "TimeChallengeCompletedOverFailed",
     .given =
         [](SaveData110& s) {
             s.timeChallenges = {{3, 1}};
         },
     .act =
         [](SaveGameManager& m) {
             m.TimeChallengeCompleted(3);
             EXPECT_EQ(m.GetTimeChallengeState(3), State::Completed);
         },
     .change =
         [](SaveData110& s) {
             s.timeChallenges = {{3, 2}};
         }},
    {.name = "TimeChallengeResultsOfNewIndices",
     .given = {},
     .act =
         [](SaveGameManager& m) {
             // Results are keyed by index, so 5 can be stored without entries for 1 to 4.
             m.TimeChallengeFailed(0);
             m.TimeChallengeCompleted(5);
         },
     .change =
         [](SaveData110& s) {
             s.timeChallenges = {{0, 1}, {5, 2}};
         }},

    // switches, introductions, offers
    {.name = "SwitchesIntroductionsAndTheLastOffer",
     .given = {},
     .act =
         [](SaveGameManager& m) {
             // Sound and haptic start switched on, the flags switched off and the last offer at
             // -1. The calls move these members away from their defaults, so one that did nothing
             // would show up.
             m.SetSound(false);
             m.SetHaptic(false);
             m.OnGameRated();
             m.OnChallengeIntroShown();
             m.OnAutobuildIntroShown();
             m.OnRoomUpgradeIntroShown();
             m.SetLastStartOffer(4);
         },
     .change =
         [](SaveData110& s) {
             s.sound = false;
             s.haptic = false;
             s.reviewed = true;
             s.challengeIntro = true;
             s.autobuildIntro = true;
             s.roomUpgradeIntro = true;
             s.lastStartOffer = 4;
         }},
};

// Adds the row as a parameter to the common fixture. The parameterised suites further down are
// built in the same way.
class SaveGameManagerRecordTest : public SaveGameManagerTest,
                                  public ::testing::WithParamInterface<RecordCase> {};

// Compares a row's result twice: in memory right after the operation, and in the file after a
// pause. A member that changes in memory but is not written back is caught by the second
// comparison.
TEST_P(SaveGameManagerRecordTest, ChangesOnlyWhatTheOperationNamesAndTheNextPauseKeepsIt) {
    const RecordCase& c = GetParam();
    SaveData110 given;
    if (c.given)
        c.given(given);
    SaveGameManager* save = StartWith(given, ConfigWithItemToHouse(c.itemToHouse));

    c.act(*save);
    // Starts from the given record and not from what the manager loaded, so a change made by
    // loading would show up here as well.
    SaveData110 expected = given;
    c.change(expected);
    ExpectSameRecord(save->Snapshot(), expected);
    world.SetPaused(true);
    ExpectSameRecord(WrittenRecord(), expected);

    // Operations that are not a spend must stay silent on these values, and that includes AddMoney
    // and AddGems, although they change the balances too.
    if (c.moneySpent)
        EXPECT_EQ(moneySpent->Value(), *c.moneySpent);
    else
        EXPECT_FALSE(moneySpent->HasBeenSet()) << "only a coin spend tells the balance";
    if (c.gemsSpent)
        EXPECT_EQ(gemsSpent->Value(), *c.gemsSpent);
    else
        EXPECT_FALSE(gemsSpent->HasBeenSet()) << "only a gem spend tells the balance";
}

INSTANTIATE_TEST_SUITE_P(Operations, SaveGameManagerRecordTest, ::testing::ValuesIn(kRecordCases),
                         CaseName());

// ------------------------------------------------------------------ questions

struct QueryCase {
    // The check receives a const manager, which keeps a row to questions. The test then confirms
    // that the written record still equals the given one.
    const char* name = "";
    // Called without a check, so a row must set it.
    std::function<void(SaveData110&)> given{};
    std::function<void(const SaveGameManager&)> check{};
};

void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name;
}

// Turns a list of ids, of whichever kind, into their texts, so a row can compare them with string
// literals. An empty id gives an empty string and keeps its place.
std::vector<std::string> Texts(const auto& ids) {
    std::vector<std::string> texts;
    for (const auto& id : ids)
        texts.push_back(id.Id());
    return texts;
}

const std::vector<QueryCase> kQueryCases = {
    {.name = "CountsReadZeroWhenAbsent",
     .given =
         [](SaveData110& s) {
             s.archetypePuzzlesSolved = {{"Chair_Archetype", 4}};
             s.orderTypeCount = {{"Garage", 2}};
             s.orderCount = 5;
             s.roomUpgrades = {{"Room_Garage", 3}};
         },
     .check =
         [](const SaveGameManager& m) {
             EXPECT_EQ(m.GetBoxedSolvedByArchetype(ArchetypeId("Chair_Archetype")), 4);
             // Asking for a missing key answers 0 and must not create the entry, because the
             // record written afterwards is compared with the given one.
             EXPECT_EQ(m.GetBoxedSolvedByArchetype(ArchetypeId("Lamp_Archetype")), 0);
             EXPECT_EQ(m.GetOrderTypeCount(Order("Garage")), 2);
             EXPECT_EQ(m.GetOrderTypeCount(Order("free")), 0);
             EXPECT_EQ(m.OrderCount(), 5);
             EXPECT_EQ(m.GetRoomUpgrade(RoomId("Room_Garage")), 3);
             EXPECT_EQ(m.GetRoomUpgrade(RoomId("Room_Kitchen")), 0);
         }},
    {.name = "TimeChallengeStates",
     .given =
         [](SaveData110& s) {
             // 7 stands for no known state. It reads as Unknown, yet loading leaves it in the
             // record: the test expects the written file to equal the given one.
             s.timeChallenges = {{0, 1}, {1, 2}, {2, 7}};
         },
     .check =
         [](const SaveGameManager& m) {
             EXPECT_EQ(m.GetTimeChallengeState(0), State::Failed);
             EXPECT_EQ(m.GetTimeChallengeState(1), State::Completed);
             EXPECT_EQ(m.GetTimeChallengeState(2), State::Unknown) << "a stored value out of range";
             EXPECT_EQ(m.GetTimeChallengeState(9), State::Unknown) << "never played";
             EXPECT_EQ(m.GetTimeChallengeState(-1), State::Unknown);
             // The mapping on its own: 1 and 2 have a state, and the numbers on either side of
             // them give Unknown.
             EXPECT_EQ(SaveGameManager::ChallengeIntToState(0), State::Unknown);
             EXPECT_EQ(SaveGameManager::ChallengeIntToState(1), State::Failed);
             EXPECT_EQ(SaveGameManager::ChallengeIntToState(2), State::Completed);
             EXPECT_EQ(SaveGameManager::ChallengeIntToState(3), State::Unknown);
         }},
    {.name = "RoomsInOpeningOrder",
     .given =
         [](SaveData110& s) {
             // Kitchen stands before Garage, so an answer sorted by name would fail. The order is
             // the one in which the rooms were opened.
             s.openRooms = {"Room_Kitchen", "Room_Garage"};
         },
     .check =
         [](const SaveGameManager& m) {
             EXPECT_EQ(Texts(m.GetOpenRooms()),
                       (std::vector<std::string>{"Room_Kitchen", "Room_Garage"}));
             EXPECT_TRUE(m.IsRoomOpen(RoomId("Room_Garage")));
             EXPECT_FALSE(m.IsRoomOpen(RoomId("Room_Attic")));
             EXPECT_EQ(m.OpenRoomCount(), 2);
         }},
    {.name = "OwnedItemsSkipEmptyIds",
     .given =
         [](SaveData110& s) {
             s.items = {"Chair", "", "Lamp"};
         },
     .check =
         [](const SaveGameManager& m) {
             EXPECT_EQ(Texts(m.GetOwnedItems()), (std::vector<std::string>{"Chair", "Lamp"}));
             // The empty id is left out of the list above but is counted here, so this count can
             // exceed the length of GetOwnedItems: 3 against 2.
             EXPECT_EQ(m.OwnedItemCount(), 3);
             EXPECT_TRUE(m.HasItemsInHouse());
             EXPECT_TRUE(m.HasItemInHouse(ItemId("Lamp")));
             EXPECT_FALSE(m.HasItemInHouse(ItemId("Table")));
         }},
    {.name = "NewItemsInOrder",
     .given =
         [](SaveData110& s) {
             s.items = {"Lamp", "Table"};
             // The reverse of the order in items, which shows that the new items have an order of
             // their own.
             s.newItems = {"Table", "Lamp"};
         },
     .check =
         [](const SaveGameManager& m) {
             EXPECT_EQ(Texts(m.GetNewItems()), (std::vector<std::string>{"Table", "Lamp"}));
             EXPECT_EQ(m.NewItemsCount(), 2);
         }},
    {.name = "Pets",
     .given =
         [](SaveData110& s) {
             s.pets = {"Cat", "Dog"};
         },
     .check =
         [](const SaveGameManager& m) {
             EXPECT_TRUE(m.OwnsPet(PetId("Dog")));
             EXPECT_FALSE(m.OwnsPet(PetId("Parrot")));
             EXPECT_TRUE(m.OwnsAnyPet());
             EXPECT_EQ(Texts(m.GetPets()), (std::vector<std::string>{"Cat", "Dog"}));
         }},
    {.name = "BacklogInQueueOrder",
     .given =
         [](SaveData110& s) {
             s.backlog = {Boxed("Box_B", "Lamp_Shade"), Boxed("Box_A", "Chair_Leg")};
         },
     .check =
         [](const SaveGameManager& m) {
             const std::vector<PuzzleDefinition> backlog = m.GetBacklog();
             // An ASSERT, because the lines below index into the list and must not run on a
             // shorter one.
             ASSERT_EQ(backlog.size(), 2u);
             EXPECT_EQ(backlog[0].box, BoxId("Box_B"));
             EXPECT_EQ(backlog[0].partId, "Lamp_Shade");
             EXPECT_EQ(backlog[1].box, BoxId("Box_A"));
             EXPECT_EQ(backlog[1].partId, "Chair_Leg");
             EXPECT_FALSE(m.BacklogIsEmpty());
         }},
    {.name = "BuildArea",
     .given =
         [](SaveData110& s) {
             // Slot 1 is empty and Chair stands in two slots, so the row covers gaps as well as
             // repeats.
             s.buildSlots = {Slot("Chair", {0}), SlotData(), Slot("Lamp", {1}), Slot("Chair", {2})};
         },
     .check =
         [](const SaveGameManager& m) {
             // The raw list has one id per slot and keeps gaps and repeats, so a position in it is
             // a slot number.
             EXPECT_EQ(Texts(m.GetRawItemsInBuildArea()),
                       (std::vector<std::string>{"Chair", "", "Lamp", "Chair"}));
             EXPECT_FALSE(m.NoItemsInBuildArea());
             // Of the two chairs, the one in the lower slot is returned. An item that is in no
             // slot gives null, as Table shows below.
             const auto first = m.GetBuildSlot(ItemId("Chair"));
             ASSERT_NE(first, nullptr);
             EXPECT_EQ(*first, Slot("Chair", {0}));
             EXPECT_EQ(m.GetBuildSlot(ItemId("Table")), nullptr);
             const auto chairs = m.GetAllBuildSlots(ItemId("Chair"));
             ASSERT_EQ(chairs.size(), 2u);
             // Pointers are compared: the two calls hand out the same stored record and not copies
             // of it.
             EXPECT_EQ(chairs[0], first);
             EXPECT_EQ(*chairs[1], Slot("Chair", {2}));
             EXPECT_TRUE(m.GetAllBuildSlots(ItemId("Table")).empty());

             std::shared_ptr<SlotData> slot;
             ASSERT_TRUE(m.TryGetSlotData(3, slot));
             EXPECT_EQ(slot, chairs[1]) << "the stored record itself";
             EXPECT_FALSE(m.TryGetSlotData(4, slot));
             // A miss also resets the output, which still pointed at slot 3 from the call before.
             EXPECT_EQ(slot, nullptr);
             EXPECT_FALSE(m.TryGetSlotData(-1, slot));
         }},
    {.name = "BuildAreaOfEmptySlots",
     .given =
         [](SaveData110& s) {
             s.buildSlots = {SlotData(), SlotData()};
         },
     .check =
         [](const SaveGameManager& m) {
             // Empty slots do not count as items, yet they exist: slot 1 can still be fetched
             // below and holds a default record.
             EXPECT_TRUE(m.NoItemsInBuildArea());
             EXPECT_EQ(Texts(m.GetRawItemsInBuildArea()), (std::vector<std::string>{"", ""}));
             std::shared_ptr<SlotData> slot;
             ASSERT_TRUE(m.TryGetSlotData(1, slot));
             EXPECT_EQ(*slot, SlotData());
         }},
    {.name = "DecorationOfARoomWithoutAnEntryIsNotStored",
     .given =
         [](SaveData110& s) {
             s.roomDecorations = {Decoration("Room_Kitchen", {0, 1}, 1)};
         },
     .check =
         [](const SaveGameManager& m) {
             // For a room without an entry the answer is a fresh default with option 0 open and
             // chosen. It must not be put into the record, or the comparison with the written file
             // would fail.
             const RoomDecorationSaveData garage = m.GetRoomDecorationData(RoomId("Room_Garage"));
             EXPECT_EQ(garage.room, RoomId("Room_Garage"));
             EXPECT_EQ(garage.open, (std::vector<int>{0}));
             EXPECT_EQ(garage.current, 0);
             EXPECT_EQ(m.GetRoomDecorationData(RoomId("Room_Kitchen")),
                       Decoration("Room_Kitchen", {0, 1}, 1));
         }},
    {.name = "SwitchesAndIntroductions",
     .given =
         [](SaveData110& s) {
             // Some members are set and others keep their defaults, such as sound off with haptic
             // on, so a getter that reads its neighbour's member can be caught.
             s.sound = false;
             s.reviewed = true;
             s.autobuildIntro = true;
             s.lastStartOffer = 2;
             s.freePart = "Chair_Leg";
             s.lastPetLevel = 6;
         },
     .check =
         [](const SaveGameManager& m) {
             EXPECT_FALSE(m.Sound());
             EXPECT_TRUE(m.Haptic());
             EXPECT_TRUE(m.HasReviewed());
             EXPECT_FALSE(m.HasShownChallengeIntro());
             EXPECT_TRUE(m.HasShownAutobuildIntro());
             EXPECT_FALSE(m.HasShownRoomUpgradeIntro());
             EXPECT_EQ(m.LastStartOffer(), 2);
             EXPECT_EQ(m.GetFreePart(), "Chair_Leg");
             EXPECT_EQ(m.LastPetLevel(), 6);
         }},
};

class SaveGameManagerQueryTest : public SaveGameManagerTest,
                                 public ::testing::WithParamInterface<QueryCase> {};

TEST_P(SaveGameManagerQueryTest, AnswersFromTheLoadedRecordAndChangesNothing) {
    const QueryCase& c = GetParam();
    SaveData110 given;
    c.given(given);
    const SaveGameManager* save = StartWith(given);

    c.check(*save);
    // The pause makes the manager write its record. Equality with the given one shows that neither
    // loading nor the questions altered it.
    world.SetPaused(true);
    ExpectSameRecord(WrittenRecord(), given);
}

INSTANTIATE_TEST_SUITE_P(Questions, SaveGameManagerQueryTest, ::testing::ValuesIn(kQueryCases),
                         CaseName());

// ------------------------------------------------------------------ live slot records

TEST_F(SaveGameManagerTest, SlotRecordsStayLiveBetweenTheBuildAreaAndTheSave) {
    // The manager shares slot records with its callers through shared_ptr, and the flush reads the
    // records as they are at the time of writing. If loading, SaveSlot or TryGetSlotData worked on
    // copies, parts placed later would be lost.
    SaveData110 given;
    given.buildSlots = {Slot("Chair", {0})};
    SaveGameManager* save = StartWith(given);

    std::shared_ptr<SlotData> loaded;
    ASSERT_TRUE(save->TryGetSlotData(0, loaded));
    const auto placed = std::make_shared<SlotData>(Slot("Lamp", {}));
    // The loaded list has just slot 0, so this also fills slot 1 with an empty record.
    save->SaveSlot(2, placed);
    std::shared_ptr<SlotData> stored;
    ASSERT_TRUE(save->TryGetSlotData(2, stored));
    EXPECT_EQ(stored, placed) << "the caller's record is stored, not a copy";

    // The build area places parts on the records it holds; nobody saves them again.
    loaded->parts.insert(1);
    placed->parts.insert(3);
    // Even the item may change on the live record: slot 2 is written as Table and not as the Lamp
    // it was saved with.
    placed->itemId = "Table";
    world.SetPaused(true);
    EXPECT_EQ(WrittenRecord().buildSlots,
              (std::vector<SlotData>{Slot("Chair", {0, 1}), SlotData(), Slot("Table", {3})}));
}

// ------------------------------------------------------------------ migration

struct MigrationCase {
    // A row lists stored members and what must be left of them after loading. Room_Garage (1) is
    // the old id that gives way to Room_Garage.
    const char* name = "";
    // Plain JSON and not a SaveData110, so a row holds just the members it is about. The others
    // are missing from the file and take their defaults.
    json given{};  // members of the stored record, as an older game wrote them
    // The order counts here. When the old id is open without the new one, the garage goes to the
    // end of the list: Room_Garage (1), Room_Kitchen becomes Room_Kitchen, Room_Garage.
    std::vector<std::string> openRooms{};
    // When both ids have a count, the higher one is kept and not the sum: 1 and 3 give 3.
    std::map<std::string, int> roomUpgrades{};
    // Entries under both ids are united: open {0, 1} and {0, 2} become {0, 1, 2}, while current
    // stays that of the new id, 1.
    std::vector<RoomDecorationSaveData> roomDecorations{};  // in any order
};

void PrintTo(const MigrationCase& c, std::ostream* os) {
    *os << c.name;
}

// The old id may stand beside the new one, stand alone, or be absent. The last row is the control,
// where the record must come through as it was.
const std::vector<MigrationCase> kMigrationCases = {
    {.name = "BothIdsLeaveTheNewOneOnce",
     .given = {{"openRooms", {"Room_Garage", "Room_Kitchen", "Room_Garage (1)"}}},
     .openRooms = {"Room_Garage", "Room_Kitchen"},
     .roomUpgrades = {},
     .roomDecorations = {}},
    {.name = "OnlyTheOldIdGetsTheNewOne",
     .given = {{"openRooms", {"Room_Kitchen", "Room_Garage (1)"}}},
     .openRooms = {"Room_Kitchen", "Room_Garage"},
     .roomUpgrades = {},
     .roomDecorations = {}},
    {.name = "UpgradesAndDecorationsMoveToTheNewId",
     .given = {{"openRooms", {"Room_Garage (1)", "Room_Kitchen"}},
               {"roomUpgrades", {{"Room_Garage (1)", 2}, {"Room_Kitchen", 1}}},
               {"roomDecorations",
                {{{"room", {{"id", "Room_Garage (1)"}}}, {"open", {0, 2}}, {"current", 2}},
                 {{"room", {{"id", "Room_Kitchen"}}}, {"open", {0, 1}}, {"current", 1}}}}},
     .openRooms = {"Room_Kitchen", "Room_Garage"},
     .roomUpgrades = {{"Room_Garage", 2}, {"Room_Kitchen", 1}},
     .roomDecorations = {Decoration("Room_Garage", {0, 2}, 2),
                         Decoration("Room_Kitchen", {0, 1}, 1)}},
    {.name = "BothIdsKeepWhatEitherHolds",
     .given = {{"openRooms", {"Room_Garage", "Room_Garage (1)"}},
               {"roomUpgrades", {{"Room_Garage", 1}, {"Room_Garage (1)", 3}}},
               {"roomDecorations",
                {{{"room", {{"id", "Room_Garage"}}}, {"open", {0, 1}}, {"current", 1}},
                 {{"room", {{"id", "Room_Garage (1)"}}}, {"open", {0, 2}}, {"current", 2}}}}},
     .openRooms = {"Room_Garage"},
     .roomUpgrades = {{"Room_Garage", 3}},
     .roomDecorations = {Decoration("Room_Garage", {0, 1, 2}, 1)}},
    {.name = "WithoutTheOldIdNothingChanges",
     .given = {{"openRooms", {"Room_Garage", "Room_Kitchen"}},
               {"roomUpgrades", {{"Room_Garage", 2}}},
               {"roomDecorations",
                {{{"room", {{"id", "Room_Garage"}}}, {"open", {0, 2}}, {"current", 2}}}}},
     .openRooms = {"Room_Garage", "Room_Kitchen"},
     .roomUpgrades = {{"Room_Garage", 2}},
     .roomDecorations = {Decoration("Room_Garage", {0, 2}, 2)}},
};

// Takes the list by value, so the caller's list stays as it is. Sorting by room id lets a
// comparison ignore the order of the entries.
std::vector<RoomDecorationSaveData> ByRoom(std::vector<RoomDecorationSaveData> list) {
    std::sort(list.begin(), list.end(),
              [](const auto& a, const auto& b) { return a.room.Id() < b.room.Id(); });
    return list;
}

class SaveGameManagerMigrationTest : public SaveGameManagerTest,
                                     public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(SaveGameManagerMigrationTest, TheGarageIsKeptUnderItsOwnId) {
    const MigrationCase& c = GetParam();
    json given = c.given;
    // Two members that have nothing to do with rooms, added to see that the migration leaves the
    // rest of the record alone.
    given["level"] = 9;
    given["money"] = 40;
    WriteFile(SavePath(), SaveFileText(given));
    const SaveGameManager* save = StartManager();

    EXPECT_EQ(Texts(save->GetOpenRooms()), c.openRooms);
    // The old id must be gone from the manager's answers, and not just be joined by the new one.
    EXPECT_FALSE(save->IsRoomOpen(RoomId("Room_Garage (1)")));
    EXPECT_EQ(save->GetRoomUpgrade(RoomId("Room_Garage (1)")), 0);
    for (const auto& [room, upgrades] : c.roomUpgrades)
        EXPECT_EQ(save->GetRoomUpgrade(RoomId(room)), upgrades) << room;
    for (const auto& decoration : c.roomDecorations)
        EXPECT_EQ(save->GetRoomDecorationData(decoration.room), decoration) << decoration.room.Id();

    world.SetPaused(true);
    const SaveData110 written = WrittenRecord();
    EXPECT_EQ(written.openRooms, c.openRooms);
    // The whole map is compared, so an extra entry left under another id fails here, which the
    // loop over the expected rooms would not notice.
    EXPECT_EQ(written.roomUpgrades, c.roomUpgrades);
    EXPECT_EQ(ByRoom(written.roomDecorations), ByRoom(c.roomDecorations));
    EXPECT_EQ(written.level, 9);
    EXPECT_EQ(written.money, 40);
}

INSTANTIATE_TEST_SUITE_P(OldGarage, SaveGameManagerMigrationTest,
                         ::testing::ValuesIn(kMigrationCases), CaseName());

TEST_F(SaveGameManagerTest, MigrationReachesTheFileOnlyWithTheNextWrite) {
    const std::string text = SaveFileText({{"openRooms", {"Room_Garage (1)"}}});
    WriteFile(SavePath(), text);
    // Loading migrates the record in memory and leaves the file alone, so five frames later the
    // old text is still there. The pause then writes the new id.
    StartManager();
    world.Frames(5);
    EXPECT_EQ(ReadFile(SavePath()), text);
    world.SetPaused(true);
    EXPECT_EQ(WrittenRecord().openRooms, (std::vector<std::string>{"Room_Garage"}));
}

// ------------------------------------------------------------------ writing

struct WriteTrigger {
    const char* name;
    // Does the one thing that should make the manager write. It gets the world as well as the
    // manager, because pause and quit come from the engine while the exit prompt is a direct call.
    std::function<void(engine::World&, SaveGameManager&)> write;
    // Pause and quit are expected to log SaveAndSync; a direct GameSaveAndSync is not.
    bool logsSaveAndSync;
};

void PrintTo(const WriteTrigger& c, std::ostream* os) {
    *os << c.name;
}

class SaveGameManagerWriteTest : public SaveGameManagerTest,
                                 public ::testing::WithParamInterface<WriteTrigger> {};

TEST_P(SaveGameManagerWriteTest, WritesTheWholeRecordOnce) {
    const WriteTrigger& trigger = GetParam();
    SaveGameManager* save = StartManager();
    // Changes of several kinds, so that the written record can be told from a fresh one. They also
    // have to survive three frames without causing a write.
    save->AddMoney(120);
    save->OnLevelDone();
    save->SaveSlot(0, std::make_shared<SlotData>(Slot("Chair", {0, 2})));
    save->AddRoom(RoomId("Room_Garage"));
    world.Frames(3);
    ASSERT_FALSE(fs::exists(SavePath())) << "nothing is written before the trigger";

    trigger.write(world, *save);
    // The count is 1 for QuitTwice as well: the second quit must not write again.
    EXPECT_EQ(save->FlushCount(), 1);
    ExpectSameRecord(WrittenRecord(), save->Snapshot());
    EXPECT_EQ(WrittenRecord().money, 120);
    EXPECT_EQ(WrittenRecord().level, 2);
    // The SaveAndSync line is expected at Error level, and the two checks below rule out the lower
    // levels, so changing its level breaks this test.
    EXPECT_EQ(log.Count(LogLevel::Error, "SaveAndSync"), trigger.logsSaveAndSync ? 1 : 0);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "SaveAndSync"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "SaveAndSync"));
    EXPECT_EQ(FilesStartingWith(folder.Path(), "").size(), 1u) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, SaveGameManagerWriteTest,
    ::testing::Values(
        WriteTrigger{"Pause", [](engine::World& w, SaveGameManager&) { w.SetPaused(true); }, true},
        WriteTrigger{"Quit", [](engine::World& w, SaveGameManager&) { w.Quit(); }, true},
        WriteTrigger{"QuitTwice",
                     [](engine::World& w, SaveGameManager&) {
                         // A frame lies between the two quits, so the second one arrives as an
                         // event of its own.
                         w.Quit();
                         w.Frame();
                         w.Quit();
                     },
                     true},
        WriteTrigger{"ExitPrompt", [](engine::World&, SaveGameManager& m) { m.GameSaveAndSync(); },
                     false}),
    CaseName());

TEST_F(SaveGameManagerTest, ResumeWritesNothingAndEachPauseWritesTheLatestRecord) {
    SaveGameManager* save = StartManager();
    save->AddMoney(50);
    world.SetPaused(true);
    // Kept as text, so the file can be compared byte for byte after the resume.
    const std::string afterPause = ReadFile(SavePath());

    // Changed while the game is paused. These 5 coins stay in memory, since resuming does not
    // write: the file holds 50 until the next pause makes it 55.
    save->AddMoney(5);
    world.SetPaused(false);
    world.Frames(3);
    EXPECT_EQ(save->FlushCount(), 1);
    EXPECT_EQ(ReadFile(SavePath()), afterPause) << "the resume writes nothing";
    EXPECT_EQ(log.Count(LogLevel::Error, "SaveAndSync"), 1);

    world.SetPaused(true);
    EXPECT_EQ(save->FlushCount(), 2);
    EXPECT_EQ(WrittenRecord().money, 55);
    save->GameSaveAndSync();
    world.Quit();
    // Two pauses, the direct call and the quit make 4 writes. The direct call logs no line, hence
    // the 3 below.
    EXPECT_EQ(save->FlushCount(), 4);
    EXPECT_EQ(log.Count(LogLevel::Error, "SaveAndSync"), 3);
}

TEST_F(SaveGameManagerTest, NoOtherOperationWritesTheFile) {
    // Filled so that the operations below have something to take: coins, gems, tokens and a box in
    // the backlog.
    SaveData110 given;
    given.level = 3;
    given.money = 200;
    given.gems = 10;
    given.tokens = 2;
    given.openRooms = {"Room_Garage"};
    given.backlog = {Boxed("Box_A", "Chair_Leg")};
    const std::string text = SaveFileText(given);
    WriteFile(SavePath(), text);
    // With itemToHouse off, AddItem also changes the list of new items, so that path is covered
    // too.
    SaveGameManager* save = StartManager(ConfigWithItemToHouse(false));

    // A level's worth of progress, purchases and rewards.
    save->OnLevelStarted();
    EXPECT_TRUE(save->DequeueBoxFromBacklog(BoxId("Box_A")));
    save->PuzzleSolved(ArchetypeId("Chair_Archetype"));
    save->SetFreePart("Chair_Leg");
    save->SaveSlot(0, std::make_shared<SlotData>(Slot("Chair", {0})));
    save->ClearFreePart();
    save->OnLevelDone();
    save->AddMoney(100);
    save->SpendMoney(150);
    save->SpendGems(3);
    save->AddTokens(1);
    save->SpendAllTokens();
    save->AddWrench(1);
    save->SpendWrench();
    save->OpenBuildSlot();
    save->AddRoom(RoomId("Room_Kitchen"));
    save->AddItem(ItemId("Chair"));
    save->AddPet(PetId("Cat"));
    save->OnPetBoxSolved();
    save->SetCurrentRoomDecoration(RoomId("Room_Garage"), 1);
    save->AddOpenRoomDecoration(RoomId("Room_Kitchen"), 2);
    save->RoomUpgraded(RoomId("Room_Garage"));
    save->OrderCompleted(Order("Garage"));
    save->EnqueuePartToBacklog(PuzzleDefinition(BoxId("Box_B"), "Lamp_Shade"));
    save->TimeChallengeCompleted(0);
    save->SetSound(false);
    save->OnGameRated();
    save->SetLastStartOffer(1);
    world.Frames(30);

    // Comparing the text would reveal a rewrite in another layout, and FlushCount reveals one that
    // gave the same text.
    EXPECT_EQ(ReadFile(SavePath()), text);
    EXPECT_EQ(save->FlushCount(), 0);
    EXPECT_FALSE(log.Contains("SaveAndSync"));
    EXPECT_EQ(FilesStartingWith(folder.Path(), "").size(), 1u);

    world.SetPaused(true);
    // The progress was held in memory all along: level 3 + 1 = 4 and coins 200 + 100 - 150 = 150.
    const SaveData110 written = WrittenRecord();
    EXPECT_EQ(written.level, 4);
    EXPECT_EQ(written.money, 150);
    EXPECT_EQ(written.items, (std::vector<std::string>{"Chair"}));
    EXPECT_EQ(written.openRooms, (std::vector<std::string>{"Room_Garage", "Room_Kitchen"}));
}

// A second manager (scene "Main" built again) destroys itself as a duplicate; it
// must never write its empty record over the player's save while it lingers.
TEST_F(SaveGameManagerTest, ADuplicateManagerNeverWritesOverTheSave) {
    SaveData110 given;
    given.level = 7;
    given.money = 120;
    SaveGameManager* save = StartWith(given);
    // Wired and activated like the first one, but an instance exists already, so this manager
    // marks itself for destruction and does not load.
    SaveGameManager* duplicate = StartManager();
    ASSERT_NE(duplicate, save);
    EXPECT_TRUE(duplicate->gameObject().IsDestroying());

    world.SetPaused(true);  // in the same frame, before the duplicate is gone
    world.SetPaused(false);
    // Even a direct call on the duplicate is refused with a warning, because a manager that has
    // not loaded holds no more than an empty record. The file keeps level 7 and 120 coins.
    duplicate->GameSaveAndSync();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "never loaded the save"));
    EXPECT_EQ(WrittenRecord().level, 7);
    EXPECT_EQ(WrittenRecord().money, 120);
    EXPECT_EQ(SaveGameManager::Instance(), save);

    // The frame removes the duplicate. The first manager must go on saving as before: 120 + 1 =
    // 121.
    world.Frame();
    save->AddMoney(1);
    world.Quit();
    EXPECT_EQ(WrittenRecord().money, 121);
}

// ------------------------------------------------------------------ fresh starts and broken files

TEST_F(SaveGameManagerTest, WithoutAFileTheGameStartsFreshWithoutAComplaint) {
    const SaveGameManager* save = StartManager();
    ExpectFreshGame(*save);
    // A missing file is the normal first start, so neither an error nor a warning is expected.
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    EXPECT_FALSE(fs::exists(SavePath())) << "starting writes nothing";
}

TEST_F(SaveGameManagerTest, AFileWithoutTheKeyGivesAFreshGameAndKeepsItsOtherKeys) {
    // Valid JSON that holds another key but no save record. That is not damage, so the test
    // expects no error.
    WriteFile(SavePath(), R"({"OtherKey": {"__type": "int", "value": 3}})");
    const SaveGameManager* save = StartManager();
    ExpectFreshGame(*save);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));

    world.Quit();
    const json written = json::parse(ReadFile(SavePath()));
    // The write must carry the foreign key along instead of replacing the whole content of the
    // file.
    EXPECT_EQ(written.at("OtherKey").at("value"), 3);
    EXPECT_EQ(written.at("SaveData100").at("value").get<SaveData110>(), SaveData110());
}

struct BrokenFile {
    const char* name;
    // The complete content of the save file, damaged so that no record can be read from it.
    std::string text;
};

void PrintTo(const BrokenFile& c, std::ostream* os) {
    *os << c.name;
}

class SaveGameManagerBrokenFileTest : public SaveGameManagerTest,
                                      public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(SaveGameManagerBrokenFileTest, IsMovedAsideAndTheGameStartsFresh) {
    const std::string& text = GetParam().text;
    WriteFile(SavePath(), text);
    SaveGameManager* save = StartManager();

    // The old file gets a name that begins with this prefix. The rest of the name is not fixed
    // here, so the test searches for it.
    const auto aside = FilesStartingWith(folder.Path(), "savegame.json.bad-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), text) << "the old file is kept byte for byte";
    // The file is moved and not copied, which leaves the save path free for the new game.
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, aside[0].string()))
        << "the log says where the old file went";
    ExpectFreshGame(*save);

    // The first write of the new game must go to the save path and leave the file set aside as it
    // is.
    save->AddMoney(10);
    world.SetPaused(true);
    EXPECT_EQ(WrittenRecord().money, 10) << "the new game saves as usual";
    EXPECT_EQ(ReadFile(aside[0]), text) << "and never over the old file";
}

// Truncated cuts a valid text after 60 characters, which leaves its braces open. In Garbage the
// literal is split after the first escape, because a hex escape would take the E that follows as
// another digit, and the zero byte is added as a char, because a C string ends there. NotAnObject
// is valid JSON with an array at the top.
INSTANTIATE_TEST_SUITE_P(
    Damage, SaveGameManagerBrokenFileTest,
    ::testing::Values(BrokenFile{"Truncated",
                                 SaveFileText({{"level", 7}, {"money", 120}}).substr(0, 60)},
                      BrokenFile{"Garbage", std::string("\x7f"
                                                        "ELF\x02\x01\x01") +
                                                '\0' + "\xff not a save"},
                      BrokenFile{"Empty", ""},
                      BrokenFile{"NotAnObject", R"([{"SaveData100": 1}])"}),
    CaseName());

TEST_F(SaveGameManagerTest, ARecordReadOnlyInPartKeepsACopyAndEverythingThatRead) {
    // The money member holds text where a number belongs. The JSON around it is intact, so reading
    // goes on member by member: level and gems are taken and money keeps 0.
    const std::string text = SaveFileText({{"level", 7}, {"money", "lots"}, {"gems", 4}});
    WriteFile(SavePath(), text);
    SaveGameManager* save = StartManager();

    EXPECT_EQ(save->Level(), 7);
    EXPECT_EQ(save->Gems(), 4);
    EXPECT_EQ(save->Money(), 0) << "the damaged member keeps its default";
    // The game goes on with what it could read, and its next flush replaces the save, so the
    // original has to be set aside at load time.
    const auto copies = FilesStartingWith(folder.Path(), "savegame.json.bad-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, copies[0].string()));

    world.SetPaused(true);
    EXPECT_EQ(WrittenRecord().level, 7);
    EXPECT_EQ(ReadFile(copies[0]), text) << "the file as it was survives the flush";
}

// ------------------------------------------------------------------ values out of range

struct OutOfRange {
    const char* name;
    json stored;                                   // members of the record in the file
    // Called without a check. An empty lambda means that the member ends at its fresh value, such
    // as 0 for negative coins or 3 for a negative number of open slots.
    std::function<void(SaveData110&)> expected{};  // the fresh record's change
    const char* member = "";                       // named in the warning
};

void PrintTo(const OutOfRange& c, std::ostream* os) {
    *os << c.name;
}

class SaveGameManagerRangeTest : public SaveGameManagerTest,
                                 public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(SaveGameManagerRangeTest, IsMendedWithAWarningAndACopyOfTheFileAside) {
    const std::string text = SaveFileText(GetParam().stored);
    WriteFile(SavePath(), text);
    // Must come before StartManager, which passes the limits on. The rows about build slots count
    // on 5.
    limits.buildSlots = 5;
    SaveGameManager* save = StartManager();

    SaveData110 expected;
    GetParam().expected(expected);
    ExpectSameRecord(save->Snapshot(), expected);
    // A value that was mended is reported as a warning, whereas a member that cannot be read, as
    // in the test above, is reported as an error.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Save record: ") + GetParam().member))
        << "the warning names the member";
    const auto copies = FilesStartingWith(folder.Path(), "savegame.json.bad-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), text) << "the file as it was is kept";

    world.SetPaused(true);
    ExpectSameRecord(WrittenRecord(), expected);
}

// Numbers come back to an end of their range: level -5 becomes 1, tokens 7 becomes 3, last pet
// level -9 becomes -1. Lists of items and rooms lose repeats, lists that are too long are cut, and
// a negative part number is dropped while the 1 beside it stays.
const std::vector<OutOfRange> kOutOfRange = {
    {"LevelBelowOne", {{"level", -5}}, [](SaveData110& s) { s.level = 1; }, "level"},
    {"LevelAtIntMax",
     {{"level", 2147483647}},
     [](SaveData110& s) { s.level = SaveLimits::kMaxLevel; },
     "level"},
    {"MoneyAtIntMax",
     {{"money", 2147483647}},
     [](SaveData110& s) { s.money = SaveLimits::kMaxCount; },
     "money"},
    {"NegativeMoney", {{"money", -100}}, [](SaveData110&) {}, "money"},
    {"NegativeGems", {{"gems", -1}}, [](SaveData110&) {}, "gems"},
    {"TokensAboveTheCap", {{"tokens", 7}}, [](SaveData110& s) { s.tokens = 3; }, "tokens"},
    {"NegativeTokens", {{"tokens", -2}}, [](SaveData110&) {}, "tokens"},
    {"NegativeWrenches", {{"wrenches", -3}}, [](SaveData110&) {}, "wrenches"},
    {"NoBuildSlots", {{"buildSlotsOpen", -1}}, [](SaveData110&) {}, "buildSlotsOpen"},
    {"MoreBuildSlotsThanTheArea",
     {{"buildSlotsOpen", 1000}},
     [](SaveData110& s) { s.buildSlotsOpen = 5; },
     "buildSlotsOpen"},
    {"AThousandCopiesOfOneItem",
     {{"items", std::vector<std::string>(1000, "Sofa")}},
     [](SaveData110& s) { s.items = {"Sofa"}; },
     "items"},
    {"ARoomOpenedTwice",
     {{"openRooms", {"Room_LivingRoom", "Room_Garage", "Room_LivingRoom"}}},
     [](SaveData110& s) {
         // The first occurrence stays and the later repeat goes, so the opening order is
         // preserved.
         s.openRooms = {"Room_LivingRoom", "Room_Garage"};
     },
     "openRooms"},
    {"HugeBacklog",
     {{"backlog", std::vector<json>(10000, {{"box", "Box_Small_01"}, {"part", "Sofa_Seat"}})}},
     [](SaveData110& s) {
         // Equal entries are allowed in the backlog, so none is dropped for being a repeat; the
         // 10000 entries are cut to kMaxBacklog.
         s.backlog.assign(SaveLimits::kMaxBacklog,
                          PuzzleDefSave(PuzzleDefinition(BoxId("Box_Small_01"), "Sofa_Seat")));
     },
     "backlog"},
    {"MoreSlotRecordsThanTheArea",
     {{"buildSlots", std::vector<json>(8, {{"itemId", "Sofa"}, {"parts", {0}}})}},
     [](SaveData110& s) { s.buildSlots.assign(5, SlotData(ItemId("Sofa"), std::vector<int>{0})); },
     "buildSlots"},
    {"NegativePartPosition",
     {{"buildSlots", {{{"itemId", "Sofa"}, {"parts", {-4, 1}}}}}},
     [](SaveData110& s) { s.buildSlots = {SlotData(ItemId("Sofa"), std::vector<int>{1})}; },
     "buildSlots[0].parts"},
    {"NegativeUpgradeCount",
     {{"roomUpgrades", {{"Room_Garage", -2}}}},
     [](SaveData110& s) {
         // The count is raised to 0, and the entry stays in the map instead of being removed.
         s.roomUpgrades = {{"Room_Garage", 0}};
     },
     "roomUpgrades[Room_Garage]"},
    {"TwoDecorationsForOneRoom",
     {{"roomDecorations",
       {{{"room", {{"id", "Room_Garage"}}}, {"open", {0, 2}}, {"current", 2}},
        {{"room", {{"id", "Room_Garage"}}}, {"open", {0}}, {"current", 0}}}}},
     [](SaveData110& s) {
         // The first entry has open {0, 2} with current 2, the second open {0} with current 0. One
         // entry remains, with current taken from the first.
         s.roomDecorations = {Decoration("Room_Garage", {0, 2}, 2)};
     },
     "roomDecorations"},
    {"PetLevelBelowNone", {{"lastPetLevel", -9}}, [](SaveData110&) {}, "lastPetLevel"},
};

INSTANTIATE_TEST_SUITE_P(Members, SaveGameManagerRangeTest, ::testing::ValuesIn(kOutOfRange),
                         CaseName());

TEST_F(SaveGameManagerTest, ARecordWithinEveryRangeIsTakenAsItIsWithoutACopy) {
    SaveData110 given;
    // These values lie exactly on their limits, so the checks must treat the limits themselves as
    // allowed. A comparison that is off by one would mend the record and fail here.
    given.level = SaveLimits::kMaxLevel;
    given.money = SaveLimits::kMaxCount;
    given.tokens = 3;
    given.buildSlotsOpen = 5;
    given.lastPetLevel = -1;
    given.items = {"Sofa", "Lamp"};
    limits.buildSlots = 5;
    SaveGameManager* save = StartWith(given);
    ExpectSameRecord(save->Snapshot(), given);
    // A file set aside would mean that something was mended.
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "savegame.json.bad-").empty());
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Save record"));
}

// Sums saturate at the top of their range instead of wrapping.
struct Saturation {
    const char* name;
    // Performs one sum on a record that is already at or near its limits; read then picks the
    // number to compare.
    std::function<void(SaveGameManager&)> act;
    std::function<int(const SaveGameManager&)> read;
    int expected;
};

void PrintTo(const Saturation& c, std::ostream* os) {
    *os << c.name;
}

class SaveGameManagerSaturationTest : public SaveGameManagerTest,
                                      public ::testing::WithParamInterface<Saturation> {};

TEST_P(SaveGameManagerSaturationTest, StaysAtTheTopOfItsRange) {
    SaveData110 given;
    given.level = SaveLimits::kMaxLevel;
    // Five below the top, so adding 100 would go past it. Level, gems and wrenches start at the
    // top itself.
    given.money = SaveLimits::kMaxCount - 5;
    given.gems = SaveLimits::kMaxCount;
    given.wrenches = SaveLimits::kMaxCount;
    SaveGameManager* save = StartWith(given);
    GetParam().act(*save);
    EXPECT_EQ(GetParam().read(*save), GetParam().expected);
}

// INT_MIN has no positive counterpart in int, so negating it the plain way would overflow. As an
// absolute amount it must bring added coins to kMaxCount and spent coins to 0. AddWrench keeps the
// sign, so INT_MAX ends at kMaxCount and INT_MIN at 0.
const std::vector<Saturation> kSaturation = {
    {"AddMoney", [](SaveGameManager& m) { m.AddMoney(100); },
     [](const SaveGameManager& m) { return m.Money(); }, SaveLimits::kMaxCount},
    {"AddMoneyOfTheSmallestInt", [](SaveGameManager& m) { m.AddMoney(INT_MIN); },
     [](const SaveGameManager& m) { return m.Money(); }, SaveLimits::kMaxCount},
    {"SpendMoneyOfTheSmallestInt", [](SaveGameManager& m) { m.SpendMoney(INT_MIN); },
     [](const SaveGameManager& m) { return m.Money(); }, 0},
    {"AddGems", [](SaveGameManager& m) { m.AddGems(1); },
     [](const SaveGameManager& m) { return m.Gems(); }, SaveLimits::kMaxCount},
    {"AddWrench", [](SaveGameManager& m) { m.AddWrench(INT_MAX); },
     [](const SaveGameManager& m) { return m.Wrenches(); }, SaveLimits::kMaxCount},
    {"ANegativeWrenchAwardStopsAtZero", [](SaveGameManager& m) { m.AddWrench(INT_MIN); },
     [](const SaveGameManager& m) { return m.Wrenches(); }, 0},
    {"OnLevelDone", [](SaveGameManager& m) { m.OnLevelDone(); },
     [](const SaveGameManager& m) { return m.Level(); }, SaveLimits::kMaxLevel},
};

INSTANTIATE_TEST_SUITE_P(Sums, SaveGameManagerSaturationTest, ::testing::ValuesIn(kSaturation),
                         CaseName());

TEST_F(SaveGameManagerTest, ALargeUnknownKeyIsDroppedWithACopyAsideAndASmallOneKept) {
    // Parsed back into JSON so that the unknown keys can be placed beside the record, at the top
    // level of the file.
    json file = json::parse(SaveFileText({{"level", 4}}));
    file["Small"] = {{"__type", "int"}, {"value", 3}};
    // The text alone has kMaxUnknownKeyBytes characters, so the entry with its type and quotes is
    // longer than that.
    file["Large"] = {{"__type", "string"}, {"value", std::string(kMaxUnknownKeyBytes, 'x')}};
    const std::string text = file.dump();
    WriteFile(SavePath(), text);
    const SaveGameManager* save = StartManager();
    EXPECT_EQ(save->Level(), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Large\""));
    // Dropping the key loses content of the file, so the original is kept aside byte for byte.
    const auto copies = FilesStartingWith(folder.Path(), "savegame.json.bad-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), text);

    // The write no longer contains Large, while Small is carried along although the game does not
    // know it.
    world.Quit();
    const json written = json::parse(ReadFile(SavePath()));
    EXPECT_FALSE(written.contains("Large"));
    EXPECT_EQ(written.at("Small").at("value"), 3);
}

}  // namespace
