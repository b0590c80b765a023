#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "android/StandInWorld.h"
#include "engine/core/Object.h"

namespace {

using android::JavaArgs;
using android::JavaValue;

// Keeps what a named object is sent.
class Inbox : public engine::Component {
  public:
    bool OnMessage(std::string_view method, const std::string& argument) override {
        received.push_back(std::string(method) + " " + argument);
        frame = engine::Time::frameCount();
        return true;
    }
    std::vector<std::string> received;
    std::int64_t frame = -1;
};

JavaValue Call(android::SdkStandIn& standIn, const char* method, JavaArgs args = {}) {
    return standIn.CallStatic(android::SdkStandIn::kBridgeClass, method, args);
}

TEST(SdkStandIn, AnswersQueriesFromItsSettingsAndRecordsEachCall) {
    android::SdkSettings settings;
    settings.channel = "oppo";
    settings.notReady = {"level_win"};
    sdk_test::StandInWorld w(settings);
    EXPECT_EQ(Call(*w.standIn, "getChannel"), JavaValue(std::string("oppo")));
    EXPECT_EQ(Call(*w.standIn, "getPrjid"), JavaValue(std::string("0")));
    EXPECT_EQ(Call(*w.standIn, "getCustomSwitch", {std::string("vlogo")}),
              JavaValue(std::string("1")));
    EXPECT_EQ(Call(*w.standIn, "getCustomSwitch", {std::string("other")}),
              JavaValue(std::string()));
    EXPECT_EQ(Call(*w.standIn, "isAdReady", {std::string("level_win")}), JavaValue(false));
    EXPECT_EQ(Call(*w.standIn, "isAdReady", {std::string("double_coins")}), JavaValue(true));
    EXPECT_EQ(Call(*w.standIn, "isSupportExit"), JavaValue(false));
    ASSERT_EQ(w.standIn->Records().size(), 7u);
    EXPECT_EQ(w.standIn->Records()[2].method, "getCustomSwitch");
    EXPECT_EQ(w.standIn->Records()[2].kind, "call");
}

// A long run keeps a fixed number of calls in memory, the latest ones.
TEST(SdkStandIn, KeepsOnlyTheLatestCallsInMemory) {
    sdk_test::StandInWorld w;
    const std::size_t many = engine::RecentRecords<android::SdkStandIn::Record>::kCapacity + 10;
    for (std::size_t i = 0; i < many; ++i)
        Call(*w.standIn, i + 1 == many ? "getPrjid" : "getChannel");
    EXPECT_EQ(w.standIn->Records().size(),
              engine::RecentRecords<android::SdkStandIn::Record>::kCapacity);
    EXPECT_EQ(w.standIn->Records().back().method, "getPrjid");
}

TEST(SdkStandIn, RepliesToAVideoInALaterFrameOneSecondOnAndNeverToTheBanner) {
    sdk_test::StandInWorld w;
    auto* inbox = w.world.CreateObject("ADManager")->AddComponent<Inbox>();
    w.world.Frame();
    Call(*w.standIn, "openAd", {std::string("banner")});
    Call(*w.standIn, "openAd", {std::string("double_coins")});
    EXPECT_TRUE(inbox->received.empty());
    w.Seconds(0.5f);
    EXPECT_TRUE(inbox->received.empty());
    w.Seconds(0.6f);
    ASSERT_EQ(inbox->received.size(), 1u);
    EXPECT_EQ(inbox->received[0], R"(VideoCallBack {"adName":"double_coins","adResult":0})");
    EXPECT_EQ(w.standIn->Records().back().kind, "reply");
}

TEST(SdkStandIn, WithNeverReplyNothingComesBack) {
    android::SdkSettings silent;
    silent.neverReply = true;
    sdk_test::StandInWorld quiet(silent);
    auto* none = quiet.world.CreateObject("ADManager")->AddComponent<Inbox>();
    Call(*quiet.standIn, "openAd", {std::string("double_coins")});
    quiet.Seconds(3.0f);
    EXPECT_TRUE(none->received.empty());
}

TEST(SdkStandIn, MalformedRepliesAreSentAsTextThatDoesNotParse) {
    android::SdkSettings broken;
    broken.malformedReply = true;
    sdk_test::StandInWorld w(broken);
    auto* inbox = w.world.CreateObject("ADManager")->AddComponent<Inbox>();
    Call(*w.standIn, "openAd", {std::string("double_coins")});
    w.Seconds(1.5f);
    ASSERT_EQ(inbox->received.size(), 1u);
    EXPECT_TRUE(
        nlohmann::json::parse(inbox->received[0].substr(14), nullptr, false).is_discarded());
}

TEST(SdkStandIn, ApplicationExitQuitsAtTheEndOfTheFrame) {
    sdk_test::StandInWorld w;
    Call(*w.standIn, "applicationExit");
    EXPECT_FALSE(w.world.quitRequested());
    w.world.Frame();
    EXPECT_TRUE(w.world.quitRequested());
}

TEST(SdkStandIn, TheLogFileHasOneObjectALineWithItsKeysInOrder) {
    sdk_test::StandInWorld w;
    w.world.CreateObject("ADManager")->AddComponent<Inbox>();
    const auto file = w.data / "sdk-calls.jsonl";
    w.standIn->SetLogFile(file);
    Call(*w.standIn, "getCustomSwitch", {std::string("vlogo")});
    Call(*w.standIn, "openAd", {std::string("double_coins")});
    w.Seconds(1.5f);
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"frame":0,"kind":"call","method":"getCustomSwitch","args":["vlogo"]})");
    EXPECT_EQ(nlohmann::ordered_json::parse(lines[2]).begin().key(), "frame");
    EXPECT_NE(lines[2].find(R"("kind":"reply","method":"VideoCallBack","object":"ADManager")"),
              std::string::npos);
}

TEST(SdkStandIn, SettingsReadFromJsonAndABrokenFileIsRefused) {
    android::SdkSettings settings;
    std::string error;
    ASSERT_TRUE(android::SdkSettings::FromJson(
        R"({"channel": "xiaomi", "customSwitches": {"vlogo": "0"}, "notReady": ["a"],
            "replySeconds": 2.5, "noActivity": true, "videoResult": "x"})",
        settings, error));
    EXPECT_EQ(settings.channel, "xiaomi");
    EXPECT_EQ(settings.customSwitches.at("vlogo"), "0");
    EXPECT_TRUE(settings.notReady.contains("a"));
    EXPECT_FLOAT_EQ(settings.replySeconds, 2.5f);
    EXPECT_TRUE(settings.noActivity);
    EXPECT_EQ(settings.videoResult, 0);  // wrongly typed: kept
    EXPECT_FALSE(android::SdkSettings::FromJson("{not json", settings, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
