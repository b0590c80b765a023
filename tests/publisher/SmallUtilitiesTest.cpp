/*
 * Covers the small helpers around the game: stored settings and dates, timestamp conversion,
 * vibration presets, JSON wrappers and log formatting. The settings tests write through GameData
 * and then read back through it or through a second store opened on the same path. Two groups are
 * table-driven, with a case struct feeding one test body and naming each run. The vibration tests
 * switch a static flag, which has to be put back for the cases that follow.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "android/StandInWorld.h"
#include "publisher/DateText.h"
#include "publisher/GameData.h"
#include "publisher/MyLog.h"
#include "publisher/Serialization.h"
#include "publisher/TapticManager.h"
#include "publisher/Util.h"

namespace {

// Cases print as their names.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
// The test framework finds this by argument-dependent lookup, so it has to share the namespace of
// the case types. The constraint limits it to types with a name member; others keep their usual
// printing.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

using namespace std::chrono_literals;

TEST(GameData, BoolsAreTheIntsOneAndZeroAndOnlyOneReadsTrue) {
    sdk_test::StandInWorld w;
    Kz::GameData::SetBool("x", true);
    EXPECT_EQ(Kz::GameData::GetInt("x", 0), 1);
    // An integer other than 1 reads as false even though the default here is true: the default
    // counts only when the key is absent, as the next check shows.
    Kz::GameData::SetInt("x", 2);
    EXPECT_FALSE(Kz::GameData::GetBool("x", true));
    EXPECT_TRUE(Kz::GameData::GetBool("missing", true));
    Kz::GameData::SetBool("x", false);
    EXPECT_EQ(Kz::GameData::GetInt("x", 7), 0);
}

TEST(GameData, EverySetIsWrittenAtOnceAndDeleteAllEmptiesTheStore) {
    sdk_test::StandInWorld w;
    Kz::GameData::SetString("name", "pip");
    Kz::GameData::SetFloat("volume", 0.5f);
    // A second store on the same path knows only what has reached the file, so finding "pip" here
    // proves that the set was written without a separate save.
    engine::SettingsStore reread(engine::SettingsStore::Current().Path());
    EXPECT_EQ(reread.GetString("name"), "pip");
    Kz::GameData::Delete("name");
    EXPECT_EQ(Kz::GameData::GetString("name", "none"), "none");
    Kz::GameData::DeleteAll();
    engine::SettingsStore after(engine::SettingsStore::Current().Path());
    EXPECT_FALSE(after.HasKey("volume"));
}

// One stored text and whether it should read as a date. The name serves as the suffix of the
// test's name, so it must be made of letters, digits or underscores and differ from the others.
struct DateCase {
    std::string name;
    std::string stored;
    bool reads;
};

class GameDataDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(GameDataDates, ReadBackOnlyFromIsoText) {
    sdk_test::StandInWorld w;
    Kz::GameData::SetString("when", GetParam().stored);
    Kz::DateTime read;
    EXPECT_EQ(Kz::GameData::TryGetDateTime("when", read), GetParam().reads);
    // 42 seconds after the epoch matches none of the dates in the table, so getting it back means
    // the text was refused. TryGetDateTime and GetDateTime must agree on that.
    const Kz::DateTime fallback = Kz::Util::ConvertUnixTimestampToDate(42);
    EXPECT_EQ(Kz::GameData::GetDateTime("when", fallback) == fallback, !GetParam().reads);
}

// The milliseconds are optional, but the layout is not: the same moment in dotted day-first form
// is refused. "NoSuchDay" is well formed and fails only because February has no 30th day.
INSTANTIATE_TEST_SUITE_P(
    Texts, GameDataDates,
    ::testing::Values(DateCase{"Iso", "2026-12-29T19:03:36.250Z", true},
                      DateCase{"IsoWithoutMilliseconds", "2026-12-29T19:03:36Z", true},
                      DateCase{"Blank", "  ", false}, DateCase{"Empty", "", false},
                      DateCase{"LocaleText", "29.12.2026 19:03:36", false},
                      DateCase{"NoSuchDay", "2026-02-30T00:00:00Z", false}),
    [](const auto& named) { return named.param.name; });

TEST(GameData, ADateRoundTripsToTheMillisecond) {
    sdk_test::StandInWorld w;
    // The last three digits are milliseconds: 1767035016 whole seconds give 19:03:36 on 29
    // December 2025, and the remaining 250 become ".250" in the stored text.
    const Kz::DateTime when = Kz::Util::ConvertJavaTimestampToDate(1767035016250);
    Kz::GameData::SetDateTime("when", when);
    EXPECT_EQ(Kz::GameData::GetString("when"), "2025-12-29T19:03:36.250Z");
    EXPECT_EQ(Kz::GameData::GetDateTime("when", {}), when);
}

struct Record {
    std::string name;
    int count = 0;
};
// Generates the JSON conversions for Record outside the type. A key lacking in the JSON takes its
// value from a default-constructed Record instead of throwing, and a member added to Record must
// be added to this list to be stored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, name, count)

TEST(GameData, RecordsAreKeptAsJsonAndABrokenOneGivesTheDefault) {
    sdk_test::StandInWorld w;
    Kz::GameData::SaveData("rec", Record{"gift", 3});
    EXPECT_EQ(Kz::GameData::LoadData<Record>("rec").count, 3);
    // Text that doesn't parse gives the default passed by the caller. A missing key with no
    // default passed gives an empty Record, hence the empty name below.
    Kz::GameData::SetString("rec", "{broken");
    EXPECT_EQ(Kz::GameData::LoadData<Record>("rec", Record{"fallback", 1}).name, "fallback");
    EXPECT_EQ(Kz::GameData::LoadData<Record>("missing").name, "");
}

TEST(Util, TimestampsCountWholeSecondsAndMillisecondsFrom1970) {
    const Kz::DateTime oneSecond = Kz::Util::StartTimeOfTimestamp + 1s;
    EXPECT_EQ(Kz::Util::ConvertDateTimeToJavaTimestamp(oneSecond), 1000);
    // 1.999 seconds count as 1: the part below a whole second is cut off, not rounded. The Java
    // form counts milliseconds, so one second is 1000 there.
    EXPECT_EQ(Kz::Util::ConvertDateTimeToUnixTimestamp(oneSecond + 999ms), 1);
    EXPECT_EQ(Kz::Util::ConvertUnixTimestampToDate(86400), Kz::Util::StartTimeOfTimestamp + 24h);
    EXPECT_EQ(Kz::Util::ConvertJavaTimestampToDate(1500), oneSecond + 500ms);
}

TEST(DateText, HttpDatesParseAndOtherTextsDoNot) {
    EXPECT_EQ(Kz::ParseHttpDate("Thu, 01 Jan 1970 00:01:00 GMT"), Kz::DateTime{} + 60s);
    // The layout is right and only the month name is unknown, so the parser must check the names
    // as well as the shape.
    EXPECT_FALSE(Kz::ParseHttpDate("Thu, 01 Foo 1970 00:01:00 GMT"));
    EXPECT_FALSE(Kz::ParseHttpDate("yesterday"));
}

// Ties a preset to the SDK method it should reach and, for timed vibrations, to the length it
// should pass.
struct PresetCase {
    std::string name;
    void (*preset)();
    std::string method;
    std::int64_t milliseconds;  // 0: the plain vibration
};

class TapticPresets : public ::testing::TestWithParam<PresetCase> {};

TEST_P(TapticPresets, VibrateThroughTheSdkWhileTapticIsOn) {
    sdk_test::StandInWorld w;
    GetParam().preset();
    const auto calls = w.standIn->CallsOf(GetParam().method);
    ASSERT_EQ(calls.size(), 1u);
    // Plain vibrations have no length to compare, so for them only the call itself is checked.
    if (GetParam().milliseconds > 0) {
        EXPECT_EQ(calls[0].args.at(0), android::JavaValue(GetParam().milliseconds));
    }
    // With the flag off the second call must not reach the SDK, so the count stays at 1. The flag
    // is static and outlives the test, so it is set back to true; otherwise the next preset would
    // record no call.
    Kz::TapticManager::tapticOn = false;
    GetParam().preset();
    EXPECT_EQ(w.standIn->CallsOf(GetParam().method).size(), 1u);
    Kz::TapticManager::tapticOn = true;
}

// Four presets pass a length between 6 and 50 milliseconds. The other six, Heavy among them, share
// the plain vibration and so can't be told apart by the SDK call.
INSTANTIATE_TEST_SUITE_P(
    Presets, TapticPresets,
    ::testing::Values(PresetCase{"Light", &Kz::TapticManager::Light, "shockPhoneTime", 15},
                      PresetCase{"LittleLight", &Kz::TapticManager::LittleLight, "shockPhoneTime",
                                 10},
                      PresetCase{"Medium", &Kz::TapticManager::Medium, "shockPhoneTime", 50},
                      PresetCase{"Selection", &Kz::TapticManager::Selection, "shockPhoneTime", 6},
                      PresetCase{"Warning", &Kz::TapticManager::Warning, "shockPhone", 0},
                      PresetCase{"Failure", &Kz::TapticManager::Failure, "shockPhone", 0},
                      PresetCase{"Success", &Kz::TapticManager::Success, "shockPhone", 0},
                      PresetCase{"Heavy", &Kz::TapticManager::Heavy, "shockPhone", 0},
                      PresetCase{"Default", &Kz::TapticManager::Default, "shockPhone", 0},
                      PresetCase{"Vibrate", &Kz::TapticManager::Vibrate, "shockPhone", 0}),
    [](const auto& named) { return named.param.name; });

TEST(Serialization, ADictionaryIsKeptAsKeysAndValuesAndOnlyWholePairsComeBack) {
    const Kz::Serialization<std::string, int> wrapped(
        std::map<std::string, int>{{"a", 1}, {"b", 2}});
    const nlohmann::json json = wrapped;
    EXPECT_EQ(json.at("keys"), nlohmann::json({"a", "b"}));
    // Three keys meet two values, so "c" has no partner and is left out, while "a" and "b" still
    // come back.
    auto read = nlohmann::json({{"keys", {"a", "b", "c"}}, {"values", {1, 2}}})
                    .get<Kz::Serialization<std::string, int>>();
    EXPECT_EQ(read.ToDictionary(), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    // With a single type argument the same template wraps a list instead of a dictionary.
    const Kz::Serialization<int> list(std::vector<int>{3, 4});
    EXPECT_EQ(nlohmann::json(list).get<Kz::Serialization<int>>().ToList(),
              (std::vector<int>{3, 4}));
}

TEST(MyLog, LinesAreHeadedByClassMethodAndLine) {
    engine::LogCapture log;
    struct Caller {
        // Two values are given for three places, so "{2}" has no value and stays in the text as it
        // is. The call sits in a named static method because the heading is built from the
        // caller's class and method.
        static void Speak() { Kz::MyLog::LogFormat("{0} and {1}, {2}", {"one", "two"}); }
    };
    Caller::Speak();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Caller.Speak:"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find(" one and two, {2}"), std::string::npos);
}

}  // namespace
