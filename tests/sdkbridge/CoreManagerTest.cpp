/*
 * Exercises the managers that pass requests to the SDK and turn its text replies into callbacks. A
 * request stores a callback, and a reply is sent by method name to the "CoreManager" object and
 * reaches the waiting callback when the next frame runs. Many cases feed short, malformed or
 * surplus replies, which must neither throw nor call the wrong callback. The remaining tests cover
 * the packaged XML settings, Base64 and the search for the in-game exit panel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "android/StandInWorld.h"
#include "engine/ui/Canvas.h"
#include "sdkbridge/CoreManager.h"
#include "sdkbridge/ExitPanel.h"
#include "sdkbridge/Extend/Sys.h"
#include "sdkbridge/PayManager.h"
#include "sdkbridge/ToolManager.h"

namespace {

class CoreManagerTest : public ::testing::Test {
  protected:
    Zg::CoreManager& Core() { return *Zg::CoreManager::Instance(); }
    // The SDK replies to the object "CoreManager", delivered by the next frame.
    void Reply(const std::string& method, const std::string& text) {
        w.world.SendMessage("CoreManager", method, text);
        w.world.Frame();
    }
    sdk_test::StandInWorld w;
};

TEST_F(CoreManagerTest, QueuedRepliesCompleteTheirActionsInRequestOrder) {
    std::vector<std::string> done;
    // Two callbacks wait under one name. Replies carry no request number, so they can be matched
    // only by order: the first reply belongs to the first request.
    Core().SetQuestionCallBack("downComplete", [&](bool ok, const std::string& info) {
        done.push_back("first " + std::to_string(ok) + " " + info);
    });
    Core().SetQuestionCallBack("downComplete", [&](bool ok, const std::string& info) {
        done.push_back("second " + std::to_string(ok) + " " + info);
    });
    // The part before '#' picks the queue, and the part after it gives both the flag and the text:
    // "ab" arrives as 1 and "a" as 0.
    Reply("GetQuestionDataCallBack", "downComplete#ab");
    Reply("GetQuestionDataCallBack", "close#0");  // nothing waits for "close"
    Reply("GetQuestionDataCallBack", "downComplete#a");
    Reply("GetQuestionDataCallBack", "downComplete#abc");  // the queue is empty
    EXPECT_EQ(done, (std::vector<std::string>{"first 1 ab", "second 0 a"}));
}

TEST_F(CoreManagerTest, ReportRepliesNeedAllThreePartsAndReadFalseOnlyForFalse) {
    std::vector<std::string> done;
    Core().SetReportUserDataCallback("login", [&](bool ok, const std::string& result) {
        done.push_back(std::to_string(ok) + " " + result);
    });
    Core().SetReportUserDataCallback("login", [&](bool ok, const std::string& result) {
        done.push_back(std::to_string(ok) + " " + result);
    });
    Reply("ReportUserDataCallBack", "login#true");  // lacks a part: ignored
    // Only the first two '#' separate parts, so the result keeps its own and arrives as "x#y". In
    // the next reply the flag "ok" reads as true and the result is empty. The ignored reply above
    // used up no callback, as both are still served.
    Reply("ReportUserDataCallBack", "login#false#x#y");
    Reply("ReportUserDataCallBack", "login#ok#");
    EXPECT_EQ(done, (std::vector<std::string>{"0 x#y", "1 "}));
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Warning, "lacks its '#' parts"));
}

TEST_F(CoreManagerTest, AConfigRequestIsAnsweredByTheSdkInALaterFrameOnce) {
    int calls = 0;
    bool result = false;
    Core().InitGameConfig(3, [&](bool ok) {
        ++calls;
        result = ok;
    });
    EXPECT_EQ(calls, 0);
    w.Seconds(1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    // The callback was given up when it was called. A second reply finds none and changes nothing.
    Reply("GetGameConfigCallBack", "0");  // nothing waits any more
    EXPECT_EQ(calls, 1);
}

TEST_F(CoreManagerTest, RecordRepliesThatDoNotParseAreLoggedAndReadAsDefaults) {
    Zg::UpdateInfo got;
    // A value that is not the default, so the empty server afterwards shows that the callback did
    // run with a fresh record in spite of the broken JSON.
    got.server = "stale";
    Core().SetApkUpdateCallBack([&](const Zg::UpdateInfo& info) { got = info; });
    Reply("ApkUpdateCallBack", "{\"server\": ");
    EXPECT_EQ(got.server, "");
    EXPECT_TRUE(
        w.log.Contains(engine::LogLevel::Warning, "ApkUpdateCallBack : the reply is not JSON"));

    bool granted = true;
    Core().RequestPermission("camera", [&](bool ok, const Zg::Permission&) { granted = ok; });
    // The reply is sound JSON, but a status of 1 means not granted; the flag starts as true so
    // that the change is visible.
    Reply("RequestPermissionsCallBack", R"({"status": 1, "requestCode": 7})");
    EXPECT_FALSE(granted);
    bool located = false;
    std::string city = "stale";
    Core().GetLocationInfo([&](bool ok, const Zg::LocationInfo& info) {
        located = ok;
        city = info.location.city;
    });
    // The flag comes from the word before '#', apart from the JSON after it. An array where an
    // object is expected leaves the record at its defaults, yet the request still counts as
    // successful.
    Reply("LocationCallBack", "success#[1,2]");
    EXPECT_TRUE(located);
    EXPECT_EQ(city, "");
}

TEST_F(CoreManagerTest, OnlyItsOwnReplyMethodsAreTaken) {
    // The return value tells whether the message was taken. "VideoCallBack" is turned down by name
    // even though its text is valid JSON.
    EXPECT_FALSE(Core().OnMessage("VideoCallBack", "{}"));
    EXPECT_FALSE(Core().OnMessage("init", ""));
    EXPECT_TRUE(Core().OnMessage("DataCallBack", "x"));
}

TEST_F(CoreManagerTest, GameConfigXmlAnswersTheKeyOfThisChannelOnly) {
    // The channel has two sections and only the second holds "rate", so the search must go on past
    // a section that lacks the key. The value 3 belongs to another channel and may not be
    // returned.
    w.Asset("GameConfig.xml",
            "<root><oppo><rate>3</rate></oppo><desktop><other>1</other></desktop>"
            "<desktop><rate>5</rate></desktop></root>");
    EXPECT_EQ(Core().getGameConfigXmlByKey("rate"), "5");
    // The channel is changed between calls and the next answer follows it. With no section for
    // "vivo" the result is empty; other channels' values are not borrowed.
    w.standIn->settings().channel = "vivo";
    EXPECT_EQ(Core().getGameConfigXmlByKey("rate"), "");
    EXPECT_EQ(Core().getGameConfigXmlByKey("other"), "");
}

TEST_F(CoreManagerTest, ABrokenGameConfigXmlGivesEmptyKeys) {
    // The closing root tag is missing. The file is refused as a whole, although the wanted element
    // itself is complete.
    w.Asset("GameConfig.xml", "<root><desktop><rate>5</rate></desktop>");
    EXPECT_EQ(Core().getGameConfigXmlByKey("rate"), "");
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Warning, "GameConfig.xml does not read"));
}

TEST_F(CoreManagerTest, TheSceneNameGoesToTheSdk) {
    Core().GetSceneNameCallBack();
    ASSERT_EQ(w.Calls("setSceneName"), 1);
    EXPECT_TRUE(w.log.Contains("scene name = "));
}

TEST(ToolManager, Base64OfUtf8Text) {
    EXPECT_EQ(Zg::ToolManager::Base64Encode(""), "");
    // Three bytes make four characters. One byte leaves two characters and "==", and two bytes
    // leave three and "=".
    EXPECT_EQ(Zg::ToolManager::Base64Encode("f"), "Zg==");
    EXPECT_EQ(Zg::ToolManager::Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(Zg::ToolManager::Base64Encode("foo"), "Zm9v");
    // One character but three bytes in UTF-8, so it fills a whole group without padding. The
    // encoder works on bytes, not on characters.
    EXPECT_EQ(Zg::ToolManager::Base64Encode("关"), "5YWz");
}

TEST(PayManager, WithoutTheSdksDialogTheInGameExitPanelsShow) {
    sdk_test::StandInWorld w;
    engine::Object* canvas = w.world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The panel sits two levels below the canvas and is switched off, so ShowExitPanel has to
    // search nested and inactive objects to find it.
    engine::Object* box = w.world.CreateObject("Box", canvas);
    engine::Object* panel = w.world.CreateObject("ExitPanel", box);
    auto* exit = panel->AddComponent<Zg::ExitPanel>();
    panel->SetActive(false);
    Zg::PayManager::Instance()->ShowExitPanel();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(w.Calls("openExitGame"), 0);
    exit->CancleClick();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Zg::Extend::Sys::FindChild(nullptr, "ExitPanel"), nullptr);
    // The search climbs from the panel past "Box", which has no canvas, to the object that does.
    EXPECT_EQ(Zg::Extend::Sys::FindParent<engine::Canvas>(&panel->transform()),
              canvas->GetComponent<engine::Canvas>());
}

}  // namespace
