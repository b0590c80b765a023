#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "android/StandInWorld.h"
#include "data/save/SaveGameManager.h"
#include "engine/storage/FolderWipe.h"
#include "engine/storage/Resources.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameData.h"
#include "publisher/GameTest.h"

namespace {

// The test framework builds a new fixture for each test, so the web script, log and data folder in
// the world start afresh. Static members such as the list of date addresses are not part of it, so
// the clock tests assign that list themselves before they ask for a time.
class LoaderTest : public ::testing::Test {
  protected:
    Kz::GameCtrl& Ctrl() { return *Kz::GameCtrl::inst(); }
    static engine::web::Response Dated(const std::string& date) {
        engine::web::Response response;
        response.status = 200;
        response.body = "ok";
        response.headers = {{"date", date}};
        return response;
    }
    sdk_test::StandInWorld w;
};

TEST_F(LoaderTest, AFailedWebTextGivesAnEmptyTextOnceAndTwoLogLines) {
    std::vector<std::string> texts;
    Ctrl().LoadWebText("https://nowhere.example/a.txt",
                       [&](const std::string& text) { texts.push_back(text); });
    // Nothing may be called back inside LoadWebText itself, even for an address that fails. The
    // vector then tells one empty answer from none or several, which a single string could not.
    EXPECT_TRUE(texts.empty());
    w.world.Frames(5);
    EXPECT_EQ(texts, (std::vector<std::string>{""}));
    EXPECT_EQ(w.log.Count(engine::LogLevel::Error,
                          "request failed from url : https://nowhere.example/a.txt"),
              1);
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Error, "Cannot resolve destination host"));
}

TEST_F(LoaderTest, TextAndBytesComeBackFromTheWeb) {
    w.web->AnswerOk("https://cdn.example/t", "hello");
    std::string text;
    std::shared_ptr<const std::string> bytes;
    Ctrl().LoadWebText("https://cdn.example/t", [&](const std::string& t) { text = t; });
    // The same address serves both forms. The bytes come as a shared pointer to constant text, so
    // a null pointer can stand for failure where the text form gives an empty string.
    Ctrl().LoadWebResource("https://cdn.example/t", [&](auto b) { bytes = b; });
    w.world.Frames(3);
    EXPECT_EQ(text, "hello");
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(*bytes, "hello");
}

TEST_F(LoaderTest, PlainHttpIsRefused) {
    // With the scripted web taken away, the request meets the scheme check of the web code itself.
    // The text starts as "unset" so that an empty result proves the callback ran.
    engine::web::Web::UseFake(nullptr);
    std::string text = "unset";
    Ctrl().LoadWebText("http://cdn.example/t", [&](const std::string& t) { text = t; });
    w.world.Frames(3);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Error, "Plain http is refused"));
}

TEST_F(LoaderTest, TheBlockingReadOfAPackagedAssetAnswersItsText) {
    w.Asset("note.txt", "inside");
    EXPECT_EQ(Ctrl().LoadStreamingAsset("note.txt"), "inside");
    EXPECT_EQ(Ctrl().LoadStreamingAsset("missing.txt"), "");
    // A blank name is answered like a missing asset, with an empty text.
    EXPECT_EQ(Ctrl().LoadStreamingAsset(" "), "");
}

TEST(WebFetch, ARequestThatNeverFinishesIsDroppedAfterItsWallTime) {
    sdk_test::StandInWorld w;
    w.web->Hang("https://slow.example/");
    // The hung address never answers, so only the limit of 0.2 passed here can end this blocking
    // call. The outcome is reported in the error text of the response.
    const engine::web::Response response =
        engine::web::Web::Fetch(engine::web::Method::Get, "https://slow.example/", {}, 0.2f);
    EXPECT_EQ(response.error, "Request timeout");
}

TEST_F(LoaderTest, OnlyTheFirstDateOfATimeServiceOverHttpsSetsTheClock) {
    // Only answers from addresses in this list may set the clock. The two scripted dates lie 60
    // and 300 seconds after the epoch, so the time read later tells which answer was used.
    Kz::GameCtrl::dateUrls = {"https://time.example/now"};
    w.web->Answer("https://time.example/now", Dated("Thu, 01 Jan 1970 00:01:00 GMT"));
    w.web->Answer("https://cdn.example/page", Dated("Thu, 01 Jan 1970 00:05:00 GMT"));
    Kz::DateTime dt;
    EXPECT_FALSE(Kz::GameCtrl::TryGetTimeNow(dt));
    Ctrl().LoadWebText("https://cdn.example/page", {});  // not a time service
    w.world.Frames(3);
    EXPECT_FALSE(Kz::GameCtrl::hasDetectDateTime());
    Ctrl().GetDateTimeFromNet();
    w.world.Frames(3);
    ASSERT_TRUE(Kz::GameCtrl::TryGetTimeNow(dt));
    using namespace std::chrono_literals;
    // The clock runs on from the date it was given, so the reading is 60 seconds plus the little
    // time spent since. The one-second window allows for that and still excludes the page's 300
    // seconds.
    EXPECT_GE(dt, Kz::DateTime{} + 60s);
    EXPECT_LT(dt, Kz::DateTime{} + 61s);
    // One request for the page and one for the time service; a successful date ends the asking.
    EXPECT_EQ(w.web->Requested().size(), 2u);
    // This date is 540 seconds after the epoch. Had a later answer from the time service replaced
    // the first, the reading below would no longer be under 61 seconds.
    w.web->Answer("https://time.example/now", Dated("Thu, 01 Jan 1970 00:09:00 GMT"));
    Ctrl().LoadWebText("https://time.example/now", {});
    w.world.Frames(3);
    ASSERT_TRUE(Kz::GameCtrl::TryGetTimeNow(dt));
    EXPECT_LT(dt, Kz::DateTime{} + 61s);
}

TEST_F(LoaderTest, TheClockAsksItsServicesAFewRoundsOnlyAndFallsBackToTheDevice) {
    Kz::GameCtrl::dateUrls = {"https://time.example/now"};
    Ctrl().GetDateTimeFromNet();
    // A minute of world time is enough for all rounds to fail. With a single address in the list,
    // each round makes one request and logs one error, so both counts equal kDateRounds.
    w.Seconds(60.0f);
    EXPECT_EQ(w.web->Requested().size(), static_cast<std::size_t>(Kz::GameCtrl::kDateRounds));
    EXPECT_EQ(w.log.Count(engine::LogLevel::Error,
                          "get datetime failed from url : https://time.example/now"),
              Kz::GameCtrl::kDateRounds);
    // Taken before the call, so a fallback to the device clock can't read earlier than this.
    const auto before = std::chrono::system_clock::now();
    EXPECT_GE(Kz::GameCtrl::GetTimeNow(), before);
}

TEST_F(LoaderTest, ACachedResourceAnswersAtOnceTheSecondTime) {
    engine::Resources::Add("Test/Number", std::make_shared<int>(7));
    std::vector<int> answers;
    // The first load answers in a later frame, while the second finds the cached object and calls
    // back before LoadResource returns. Callers must therefore be ready for both orders. The value
    // -1 marks a null pointer.
    Kz::GameCtrl::LoadResource<int>(
        "Test/Number", [&](std::shared_ptr<int> n) { answers.push_back(n ? *n : -1); });
    EXPECT_TRUE(answers.empty());
    w.world.Frames(2);
    EXPECT_EQ(answers, (std::vector<int>{7}));
    Kz::GameCtrl::LoadResource<int>(
        "Test/Number", [&](std::shared_ptr<int> n) { answers.push_back(n ? *n : -1); });
    EXPECT_EQ(answers, (std::vector<int>{7, 7}));
    Kz::GameCtrl::LoadResource<float>(
        "Test/Missing", [&](std::shared_ptr<float> f) { answers.push_back(f ? 1 : -1); });
    w.world.Frames(2);
    EXPECT_EQ(answers.back(), -1);
    // The entry exists but holds an int, so asking for it as a float gives null, just as a missing
    // name does.
    EXPECT_EQ(Kz::GameCtrl::LoadResource<float>("Test/Number"), nullptr);
    // The resources are kept statically rather than in the fixture, so the entry is removed here
    // to keep it from other tests.
    engine::Resources::Clear();
}

TEST_F(LoaderTest, ResetGameDataEmptiesTheDataFolderButNotWhatALinkPointsAt) {
    testing_support::TempFolder outside;
    testing_support::WriteFile(outside / "keep.txt", "mine");
    std::filesystem::create_directories(w.data / "sub");
    testing_support::WriteFile(w.data / "sub" / "old.txt", "x");
    testing_support::WriteFile(w.data / "savegame.json", "{}");
    // One link leads to a file and one to a folder, and keep.txt can be reached through both.
    // Emptying must remove the links themselves and not follow them.
    std::filesystem::create_symlink(outside / "keep.txt", w.data / "link.txt");
    std::filesystem::create_directory_symlink(outside.Path(), w.data / "linked-folder");
    Kz::GameData::SetInt("coins", 3);
    Kz::GameTest::ResetGameData();
    EXPECT_FALSE(std::filesystem::exists(w.data / "sub"));
    EXPECT_FALSE(std::filesystem::exists(w.data / "savegame.json"));
    // is_symlink looks at the link itself, whereas exists would follow it and report on the
    // target.
    EXPECT_FALSE(std::filesystem::is_symlink(w.data / "link.txt"));
    EXPECT_TRUE(std::filesystem::exists(outside / "keep.txt"));
    // The value set before the reset is gone from the store in use too, not just from the disk, so
    // the default of -1 comes back.
    EXPECT_EQ(Kz::GameData::GetInt("coins", -1), -1);
    // The reset also ends the game: the SDK is told once, and the quit request is visible after
    // the next frame.
    EXPECT_EQ(w.Calls("applicationExit"), 1);
    w.world.Frame();
    EXPECT_TRUE(w.world.quitRequested());
}

// Refused are an empty path, the root, a plain file and a link to a folder. The link lies inside
// the very folder it points at, so following it would delete the file that the last check looks
// for.
TEST(ResetGameData, RefusesFoldersItMustNeverEmpty) {
    std::string why;
    EXPECT_FALSE(engine::EmptyFolder("", why));
    EXPECT_FALSE(engine::EmptyFolder("/", why));
    testing_support::TempFolder folder;
    testing_support::WriteFile(folder / "file", "x");
    EXPECT_FALSE(engine::EmptyFolder(folder / "file", why));
    std::filesystem::create_directory_symlink(folder.Path(), folder / "link");
    EXPECT_FALSE(engine::EmptyFolder(folder / "link", why));
    EXPECT_TRUE(std::filesystem::exists(folder / "file"));
}

}  // namespace
