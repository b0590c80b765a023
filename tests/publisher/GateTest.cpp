#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "android/StandInWorld.h"
#include "publisher/GameConfigs.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"

namespace {

// Cases print as their names.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
// googletest finds this overload because it shares a namespace with the case types. The constraint
// limits it to types with a name member, so a new case struct needs one to be printed this way.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class GateTest : public ::testing::Test {
  protected:
    // Starts the gate with a callback that counts its calls.
    void Load() {
        Kz::GameCtrl::inst()->LoadGame([this] { ++loaded; });
    }
    sdk_test::StandInWorld w;
    int loaded = 0;
};

TEST_F(GateTest, TheCallbackRunsOnceAfterTheFileWasReadNeverInsideTheCall) {
    w.Asset("mygameconfig.json", R"({"configs": []})");
    Load();
    // Looked at before a frame has passed: LoadGame has to return first and call back later.
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(Kz::GameCtrl::isFirstLoaded());
    w.world.Frames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Kz::GameCtrl::isFirstLoaded());
    EXPECT_TRUE(w.log.Contains("get gameconfig text: "));
    // Further frames after the finish show that the callback isn't repeated.
    w.world.Frames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(w.Calls("getChannel"), 2);  // the channel setting, then the entry's choice
    EXPECT_EQ(w.Calls("getPrjid"), 1);
    // An ASSERT, because the next check indexes the first recorded call and would read past the
    // end of an empty list.
    ASSERT_EQ(w.Calls("getCustomSwitch"), 1);
    EXPECT_EQ(w.standIn->CallsOf("getCustomSwitch")[0].args.at(0),
              android::JavaValue(std::string("vlogo")));
}

TEST_F(GateTest, ALaterCallWhileWaitingReplacesTheCallbackAndOneAfterRunsAtOnce) {
    int first = 0;
    // This callback is dropped when Load() passes another one while the file is still being read,
    // so first stays at zero.
    Kz::GameCtrl::inst()->LoadGame([&] { ++first; });
    Load();
    w.world.Frames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(loaded, 1);
    int after = 0;
    Kz::GameCtrl::inst()->LoadGame([&] { ++after; });
    // No frame runs in between: once loading is done, LoadGame calls back before it returns. The
    // earlier callback isn't run again, so loaded stays at one.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(loaded, 1);
}

// The channel is the input; the three flags are what the gate must have set once loading is done.
struct EntryCase {
    std::string name;
    std::string channel;
    bool skipAd;
    bool skipBanner;
    bool oppo;
};

class GateEntries : public GateTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(GateEntries, TheChannelsOwnEntryElseDefSwitchesItsFlagsOn) {
    w.standIn->settings().channel = GetParam().channel;
    // The two vivo entries show that the later one replaces the earlier instead of merging with
    // it: skipAd from the first must not survive, so that case expects false. A channel without an
    // entry, such as huawei, takes def and gets skipBanner. The false oppoHutui in the last entry
    // must leave OpenHutui on.
    w.Asset("mygameconfig.json", R"({"configs": [
        {"channel": "oppo", "skipAd": true},
        {"channel": "def", "skipBanner": true},
        {"channel": "  ", "skipAd": true, "skipBanner": true, "tool": true},
        {"channel": "vivo", "skipAd": true},
        {"channel": "vivo", "skipPlaqueAd": true, "oppoHutui": false}]})");
    Load();
    w.world.Frames(3);
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(Kz::GameTest::isSkipVideoAd, GetParam().skipAd);
    EXPECT_EQ(Kz::GameTest::skipBanner, GetParam().skipBanner);
    EXPECT_EQ(Kz::GameTest::isOppoChanel, GetParam().oppo);
    EXPECT_FALSE(Kz::GameTest::isEnabled());  // the blank entry is never chosen
    EXPECT_TRUE(Kz::GameTest::OpenHutui);     // only ever switched on
}

// The case name becomes part of the test name, so it has to be unique here and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Channels, GateEntries,
    ::testing::Values(EntryCase{"Oppo", "oppo", true, false, true},
                      EntryCase{"WithoutAnEntry", "huawei", false, true, false},
                      EntryCase{"Blank", "", false, true, false},
                      EntryCase{"LaterEntryWins", "vivo", false, false, false}),
    [](const auto& named) { return named.param.name; });

// The logged text is only a part of the expected log line, enough to tell which kind of failure
// was reported.
struct FileCase {
    std::string name;
    std::string text;  // "" : no file at all
    std::string logged;
};

class GateFiles : public GateTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(GateFiles, AMissingOrBrokenFileFinishesOnTheDefaults) {
    if (!GetParam().text.empty())
        w.Asset("mygameconfig.json", GetParam().text);
    Load();
    w.world.Frames(3);
    // The callback must come even when the file is of no use, or the game would wait forever at
    // its start.
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(w.log.Contains(GetParam().logged)) << GetParam().logged;
    EXPECT_FALSE(Kz::GameTest::skipBanner);
    EXPECT_TRUE(Kz::GameTest::OpenHutui);
    EXPECT_EQ(Kz::GameConfigs::channelConfig().contact_us, "");
}

// The array is valid JSON but gets the same message as the truncated text, because the top level
// has to be an object. The last case is an object with a string where a flag belongs: the flag
// stays off and the log names the key.
INSTANTIATE_TEST_SUITE_P(
    Files, GateFiles,
    ::testing::Values(FileCase{"Missing", "", "request failed from url : "},
                      FileCase{"NotJson", "{\"configs\": [", "is not a JSON object"},
                      FileCase{"AnArray", "[1, 2]", "is not a JSON object"},
                      FileCase{"WronglyTyped",
                               R"({"configs": [{"channel": "desktop", "skipBanner": "yes"}]})",
                               "skipBanner"}),
    [](const auto& named) { return named.param.name; });

TEST_F(GateTest, AReadThatNeverFinishesTimesOutAfterFiveSeconds) {
    // Has to equal the address the gate asks for, character by character, or the hang wouldn't
    // apply to its request. It is set up before Load, which starts the read.
    const std::string url =
        "file:///" + w.assets.Path().string() + "/" + Kz::GameCtrl::gameConfigPath;
    w.web->Hang(url);
    Load();
    // Checks on both sides of the limit, at 4.5 and then 5.5 seconds in total, so rounding to
    // whole frames can't tip the result.
    w.Seconds(4.5f);
    EXPECT_EQ(loaded, 0);
    w.Seconds(1.0f);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Error, "Request timeout"));
}

struct VlogoCase {
    std::string name;
    std::vector<std::string> answers;  // one per read; the last repeats
    int reads;
    bool shown;
};

class VideoIconSwitch : public GateTest, public ::testing::WithParamInterface<VlogoCase> {};

TEST_P(VideoIconSwitch, IsReadEveryThreeSecondsUntilItAnswersOrSixReads) {
    const auto& answers = GetParam().answers;
    w.standIn->settings().customSwitches["vlogo"] = answers.front();
    // Makes the first read at once, with the first answer in place. The loop therefore starts at 1
    // and sets each following answer before its three seconds pass.
    Kz::GameTest::IsVideoIconShow();
    // Seven rounds of three seconds make 21 seconds, more than the 15 that six reads need, so a
    // seventh read would show up in the count. The index stops at the last answer: with two
    // answers, rounds 1 to 7 all use index 1.
    for (std::size_t read = 1; read < 8; ++read) {
        w.standIn->settings().customSwitches["vlogo"] = answers[std::min(read, answers.size() - 1)];
        w.Seconds(3.0f);
    }
    EXPECT_EQ(w.Calls("getCustomSwitch"), GetParam().reads);
    // Asking again gives the settled result, and the count checked after it shows that no new read
    // was made.
    EXPECT_EQ(Kz::GameTest::IsVideoIconShow(), GetParam().shown);
    EXPECT_EQ(w.Calls("getCustomSwitch"), GetParam().reads);
}

// Only "1" and "0" end the reading. With "2" it goes on to the sixth read, and the icon then
// counts as shown.
INSTANTIATE_TEST_SUITE_P(Answers, VideoIconSwitch,
                         ::testing::Values(VlogoCase{"TwoEveryTime", {"2"}, 6, true},
                                           VlogoCase{"EmptyThenZero", {"", "0"}, 2, false},
                                           VlogoCase{"OneAtOnce", {"1"}, 1, true},
                                           VlogoCase{"ZeroAtOnce", {"0"}, 1, false}),
                         [](const auto& named) { return named.param.name; });

TEST_F(GateTest, ATestProjectIdSwitchesTestModeOn) {
    // The list has to be filled before Load, since the gate compares the device's project id with
    // it while loading.
    Kz::GameTest::testProjectIds = {"90001"};
    w.standIn->settings().projectId = "90001";
    Load();
    w.world.Frames(3);
    EXPECT_TRUE(Kz::GameTest::isEnabled());
    EXPECT_TRUE(w.log.Contains("@@@@@@@@@@@@ ProjectId:90001 GameTest.isEnabled:True"));
}

TEST_F(GateTest, MySetActiveLooksAtTheStateInTheHierarchy) {
    engine::Object* parent = w.world.CreateObject("Parent");
    engine::Object* child = w.world.CreateObject("Child", parent);
    parent->SetActive(false);
    // The child is already inactive through its parent, so the call changes nothing and the
    // child's own flag stays on. It would therefore appear again as soon as the parent is
    // activated.
    Kz::GameTest::MySetActive(child, false);
    EXPECT_TRUE(child->activeSelf());
    // A null object is reported as an error in the log, and the call returns normally.
    Kz::GameTest::MySetActive(nullptr, true);
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Error, "====空空空"));
}

}  // namespace
