/*
 * Exercises the JSON form of the save record by sending it through a real key-value file in a
 * temporary folder. Tests either save a filled record, flush it and load it again, or write
 * hand-made JSON to the same path and load that. Absent data yields defaults with nothing logged,
 * while damaged data yields a default or a dropped entry, a log line and a copy of the original
 * file beside it. The fixture holds the folder, the path and the log capture that the tests share.
 */
#include "data/save/SaveJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueFile;
using engine::LogCapture;
using engine::LogLevel;
using nlohmann::json;
using testing_support::FilesStartingWith;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Builds a record whose values mostly differ from the defaults, so that a member lost in writing
// or reading shows up as a difference. Callers compare against a second call, so the result has to
// be the same each time.
SaveData110 Populated() {
    SaveData110 save;
    save.level = 17;
    save.sound = false;
    save.haptic = false;
    save.reviewed = true;
    save.money = 1234;
    save.gems = 56;
    save.tokens = 3;
    save.wrenches = 2;
    save.firstWrenchReceived = true;
    save.buildSlotsOpen = 5;
    save.orderCount = 9;
    save.archetypePuzzlesSolved = {{"Chair_Archetype", 4}, {"Lamp_Archetype", 1}};
    save.orderTypeCount = {{"Garage", 2}, {"free", 7}};
    // The parts are given out of order as 5, 0, 2 because the written form lists them ascending.
    // The empty slot in the middle checks that position survives: Lamp must come back at index 2,
    // not 1.
    save.buildSlots = {SlotData(ItemId("Chair"), std::vector<int>{5, 0, 2}), SlotData(),
                       SlotData(ItemId("Lamp"), std::vector<int>{1})};
    save.freePart = "Chair_Leg";
    save.backlog = {PuzzleDefSave(PuzzleDefinition(BoxId("Box_Small"), "Lamp_Shade")),
                    PuzzleDefSave(PuzzleDefinition(BoxId("Box_Tall"), "Chair_Seat"))};
    save.openRooms = {"Room_Garage", "Room_Kitchen"};
    save.items = {"Chair", "Table"};
    // Room_Garage gets its own open list and current value, while Room_Kitchen below keeps what
    // the constructor gives, so both kinds of decoration go through the file.
    RoomDecorationSaveData garage(RoomId("Room_Garage"));
    garage.open = {0, 2};
    garage.current = 2;
    save.roomDecorations = {garage, RoomDecorationSaveData(RoomId("Room_Kitchen"))};
    save.roomUpgrades = {{"Room_Garage", 3}};
    save.lastPetLevel = 12;
    save.pets = {"Cat"};
    save.newItems = {"Table"};
    // The integer keys 0, 3 and 11 have to become text in JSON and be parsed back into numbers on
    // loading.
    save.timeChallenges = {{0, 2}, {3, 1}, {11, 2}};
    save.challengeIntro = true;
    save.autobuildIntro = true;
    save.roomUpgradeIntro = true;
    save.lastStartOffer = 4;
    return save;
}

class SaveJsonTest : public ::testing::Test {
  protected:
    // Wraps the value in the key and type envelope and writes it directly, without the save code.
    // That lets a test store members the writer would not produce, such as text for a level.
    void WriteRecord(const json& value) {
        WriteFile(path,
                  json{{"SaveData100", {{"__type", "SaveData110"}, {"value", value}}}}.dump());
    }
    // Opens the path anew on each call, so the result comes from what is on disk and not from a
    // KeyValueFile a test still holds. The default record passed here is what comes back when the
    // key is absent.
    SaveData110 Load() const {
        return KeyValueFile::Open(path).Load<SaveData110>(kSaveDataKey, SaveData110());
    }

    TempFolder folder;
    // Initialised from the folder, so it must stay declared after it: members are constructed in
    // declaration order.
    fs::path path = folder / std::string(kSaveFileName);
    LogCapture log;
};

TEST_F(SaveJsonTest, FreshRecordWhenThereIsNoFileOrNoKey) {
    // The defaults are checked against literal values here because other tests compare with a
    // default-built record, and would still pass if a default changed.
    const SaveData110 fresh;
    EXPECT_EQ(fresh.level, 1);
    EXPECT_TRUE(fresh.sound);
    EXPECT_TRUE(fresh.haptic);
    EXPECT_EQ(fresh.buildSlotsOpen, 3);
    EXPECT_EQ(fresh.lastPetLevel, -1);
    EXPECT_EQ(fresh.lastStartOffer, -1);
    EXPECT_EQ(fresh.money + fresh.gems + fresh.tokens + fresh.wrenches + fresh.orderCount, 0);
    EXPECT_TRUE(fresh.buildSlots.empty() && fresh.backlog.empty() && fresh.items.empty() &&
                fresh.timeChallenges.empty() && fresh.roomDecorations.empty());

    EXPECT_EQ(Load(), fresh);
    // The file is now valid but holds only a different key, which must act like no file at all.
    WriteFile(path, R"({"OtherKey": {"__type": "int", "value": 3}})");
    EXPECT_EQ(Load(), fresh);
    // Missing data is normal for a first start, so neither load may log anything.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(SaveJsonTest, PopulatedRecordSurvivesTheFile) {
    KeyValueFile file = KeyValueFile::Open(path);
    file.Save(kSaveDataKey, Populated());
    ASSERT_TRUE(file.Flush());

    const SaveData110 back = Load();
    EXPECT_EQ(back, Populated());
    // Stops the test before indexing if the list came back short. The checks below name single
    // fields, so they do not depend on how records are compared.
    ASSERT_EQ(back.roomDecorations.size(), 2u);
    EXPECT_EQ(back.roomDecorations[0].room, RoomId("Room_Garage"));
    EXPECT_EQ(back.roomDecorations[0].open, (std::vector<int>{0, 2}));
    EXPECT_EQ(back.roomDecorations[0].current, 2);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(SaveJsonTest, FileHasTheDocumentedForm) {
    KeyValueFile file = KeyValueFile::Open(path);
    file.Save(kSaveDataKey, Populated());
    ASSERT_TRUE(file.Flush());

    const json written = json::parse(ReadFile(path));
    ASSERT_EQ(written.size(), 1u);
    // The key and the type name differ on purpose in this expectation: the entry is stored under
    // SaveData100 while its type is SaveData110. Changing either string changes the file format.
    EXPECT_EQ(written["SaveData100"]["__type"], "SaveData110");
    const json& value = written["SaveData100"]["value"];
    // One JSON member for each field that Populated sets. A field added to the written record must
    // raise this count.
    EXPECT_EQ(value.size(), 28u);
    // The parts 5, 0, 2 from Populated appear here as 0, 2, 5.
    EXPECT_EQ(value["buildSlots"][0], (json{{"itemId", "Chair"}, {"parts", {0, 2, 5}}}));
    EXPECT_EQ(value["backlog"][0], (json{{"box", "Box_Small"}, {"part", "Lamp_Shade"}}));
    EXPECT_EQ(value["roomDecorations"][0],
              (json{{"room", {{"id", "Room_Garage"}}}, {"open", {0, 2}}, {"current", 2}}));
    // JSON object keys are strings, so 11 is stored as "11". Key order plays no part in this
    // comparison.
    EXPECT_EQ(value["timeChallenges"], (json{{"0", 2}, {"3", 1}, {"11", 2}}));
    EXPECT_EQ(value["archetypePuzzlesSolved"],
              (json{{"Chair_Archetype", 4}, {"Lamp_Archetype", 1}}));
    EXPECT_EQ(value["openRooms"], (json{"Room_Garage", "Room_Kitchen"}));
    EXPECT_EQ(value["freePart"], "Chair_Leg");
}

TEST_F(SaveJsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // Mixes three cases: most members absent, an unknown member at the top level, and an unknown
    // one inside a slot.
    WriteRecord({{"level", 7},
                 {"gold", 999},
                 {"roomDecorations", {{{"room", {{"id", "Room_Attic"}}}, {"current", 0}}}},
                 {"buildSlots", {{{"itemId", "Chair"}, {"parts", {1}}, {"colour", "red"}}}}});
    const SaveData110 back = Load();

    SaveData110 expected;
    expected.level = 7;
    expected.roomDecorations = {RoomDecorationSaveData(RoomId("Room_Attic"))};
    expected.buildSlots = {SlotData(ItemId("Chair"), std::vector<int>{1})};
    EXPECT_EQ(back, expected);
    // Pins the value itself, since the whole-record comparison above would also pass if the
    // constructor and the reader both changed.
    EXPECT_EQ(back.roomDecorations[0].open, std::vector<int>{0}) << "a missing open list is [0]";
    EXPECT_EQ(log.Lines().size(), 0u);
}

// Null entries must not be skipped: with null, Lamp, null, the list keeps three slots and Lamp
// stays at index 1. Null counts as valid input, so nothing is logged.
TEST_F(SaveJsonTest, NullSlotIsAnEmptySlotInItsPlace) {
    WriteRecord({{"buildSlots", {nullptr, {{"itemId", "Lamp"}, {"parts", {0}}}, nullptr}}});
    const SaveData110 back = Load();
    ASSERT_EQ(back.buildSlots.size(), 3u);
    EXPECT_EQ(back.buildSlots[0], SlotData());
    EXPECT_EQ(back.buildSlots[1].itemId, "Lamp");
    EXPECT_EQ(back.buildSlots[2], SlotData());
    EXPECT_EQ(log.Lines().size(), 0u);
}

struct WrongMemberCase {
    // Also becomes the test name in the generator below, so it must be unique and use only
    // characters GoogleTest accepts in names.
    const char* name;
    json member;
    // A piece of the expected message, including the path to the bad value, such as
    // buildSlots[0].parts[1] for the second part of the first slot.
    const char* warning;
};

// Inherits the fixture, so each case runs with its own folder and log.
class WrongMemberTest : public SaveJsonTest,
                        public ::testing::WithParamInterface<WrongMemberCase> {};

// One damaged member costs that member only; the file as it was is copied aside.
TEST_P(WrongMemberTest, KeepsItsDefaultAndTheRestReads) {
    json value = {{"money", 250}, {"items", {"Chair"}}};
    // Merges the damaged member into the good ones. A case must not use money or items, because
    // those are checked afterwards as the undamaged rest.
    value.update(GetParam().member);
    WriteRecord(value);
    // Read before loading, so that the copy set aside can be compared with the exact text that was
    // on disk.
    const std::string original = ReadFile(path);

    const SaveData110 back = Load();
    EXPECT_EQ(back.money, 250);
    EXPECT_EQ(back.items, std::vector<std::string>{"Chair"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().warning));

    const auto aside = FilesStartingWith(folder.Path(), "savegame.json.bad-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), original);
    EXPECT_TRUE(log.Contains(LogLevel::Error, aside[0].string()));
}

INSTANTIATE_TEST_SUITE_P(
    Members, WrongMemberTest,
    ::testing::Values(
        WrongMemberCase{"LevelAsText", {{"level", "high"}}, "SaveData100.level: expected a whole"},
        WrongMemberCase{"SoundAsNumber", {{"sound", 1}}, "SaveData100.sound: expected true"},
        WrongMemberCase{"SlotsAsObject", {{"buildSlots", json::object()}}, "buildSlots: expected"},
        WrongMemberCase{"SlotAsNumber", {{"buildSlots", {4}}}, "buildSlots[0]: expected an object"},
        WrongMemberCase{
            "PartAsText", {{"buildSlots", {{{"parts", {0, "x"}}}}}}, "buildSlots[0].parts[1]"},
        WrongMemberCase{
            "BacklogEntryAsNumber", {{"backlog", {5}}}, "backlog[0]: expected an object"},
        WrongMemberCase{"DecorationWithoutRoom",
                        {{"roomDecorations", {{{"current", 1}}}}},
                        "roomDecorations[0]: a decoration needs a room id"},
        WrongMemberCase{"RoomAsNumber",
                        {{"roomDecorations", {{{"room", 3}}}}},
                        "roomDecorations[0].room: expected an object"},
        WrongMemberCase{"ChallengeKeyNotANumber",
                        {{"timeChallenges", {{"first", 2}}}},
                        "timeChallenges.first: the key"},
        WrongMemberCase{"UpgradeAsText",
                        {{"roomUpgrades", {{"Room_Garage", "3"}}}},
                        "roomUpgrades.Room_Garage: expected a whole"}),
    [](const auto& test) { return std::string(test.param.name); });

// Lists treat a bad entry differently. The backlog drops the 5, so Box_A moves from index 1 to 0,
// and the challenge with key "x" disappears. A bad build slot becomes an empty one instead, which
// keeps Lamp at index 1.
TEST_F(SaveJsonTest, DamagedEntriesAreDroppedOrEmptiedWhereTheyStand) {
    WriteRecord({{"backlog", {5, {{"box", "Box_A"}, {"part", "Leg"}}}},
                 {"buildSlots", {"slot", {{"itemId", "Lamp"}}}},
                 {"timeChallenges", {{"x", 1}, {"2", 2}}}});
    const SaveData110 back = Load();
    ASSERT_EQ(back.backlog.size(), 1u);
    EXPECT_EQ(back.backlog[0].ToDefinition().ToString(), "Box_A: Leg");
    ASSERT_EQ(back.buildSlots.size(), 2u);
    EXPECT_EQ(back.buildSlots[0], SlotData());
    EXPECT_EQ(back.buildSlots[1].itemId, "Lamp");
    EXPECT_EQ(back.timeChallenges, (std::map<int, int>{{2, 2}}));
}

TEST_F(SaveJsonTest, RecordThatIsNotAnObjectGivesTheFreshRecord) {
    // The envelope is valid and only the value has the wrong shape, so no member can be rescued
    // and the whole record falls back to defaults.
    WriteFile(path, R"({"SaveData100": {"__type": "SaveData110", "value": [1, 2]}})");
    EXPECT_EQ(Load(), SaveData110());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SaveData100: expected an object, found array"));
    EXPECT_EQ(FilesStartingWith(folder.Path(), "savegame.json.bad-").size(), 1u);
}

TEST_F(SaveJsonTest, TruncatedSaveIsSetAsideAndTheGameStartsFresh) {
    KeyValueFile file = KeyValueFile::Open(path);
    file.Save(kSaveDataKey, Populated());
    ASSERT_TRUE(file.Flush());
    const std::string whole = ReadFile(path);
    // The closing brace comes last in the file, so the first half can never parse as a complete
    // object.
    WriteFile(path, whole.substr(0, whole.size() / 2));

    EXPECT_EQ(Load(), SaveData110());
    const auto aside = FilesStartingWith(folder.Path(), "savegame.json.bad-");
    ASSERT_EQ(aside.size(), 1u);
    // The copy must hold the truncated text exactly as found, not a repaired or default record.
    EXPECT_EQ(ReadFile(aside[0]), whole.substr(0, whole.size() / 2));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not valid JSON"));
}

}  // namespace
