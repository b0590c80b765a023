/*
 * Checks that a key-value file keeps the player's data through damage, failed writes and odd
 * things found at its path. Open reads the file or moves it aside, Save and DeleteKey change only
 * the copy in memory, and Flush writes that copy out. The tests therefore often open the path a
 * second time, to see what is on disk and not what the first object holds. Each test has its own
 * temporary folder and captures the log, since what is reported matters as much as what is
 * returned.
 */
#include "engine/storage/KeyValueFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/TempFolder.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using engine::KeyValueFile;
using engine::LogCapture;
using engine::LogLevel;
using testing_support::FilesStartingWith;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Files this process writes stop at `bytes` while it lives; writes past it fail
// with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal has to be ignored before the limit is lowered, because its default action
        // ends the process.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores in reverse order: the limit goes up first, and only then can the signal act again.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

class KeyValueFileTest : public ::testing::Test {
  protected:
    TempFolder folder;
    // Built from folder, which therefore has to be declared before it.
    fs::path path = folder / "store.json";
    LogCapture log;
};

TEST_F(KeyValueFileTest, MissingFileStartsEmptyWithoutComplaint) {
    const KeyValueFile file = KeyValueFile::Open(path);
    EXPECT_EQ(file.State(), KeyValueFile::OpenState::NoFile);
    EXPECT_FALSE(file.HasKey("coins"));
    EXPECT_EQ(file.Load<int>("coins", 7), 7);
    EXPECT_EQ(log.Lines().size(), 0u);
    // Opening and loading do not create the file; only a flush does.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(KeyValueFileTest, ValuesSurviveFlushAndReopenInTheWrappedForm) {
    KeyValueFile file = KeyValueFile::Open(path);
    file.Save("count", 42);
    file.Save("on", true);
    file.Save("volume", 0.25f);
    // The quotes and the non-ASCII letter have to survive escaping on the way out and parsing on
    // the way back.
    file.Save("name", std::string("Zoë \"quoted\""));
    EXPECT_FALSE(fs::exists(path)) << "saving changes only the in-memory copy";
    ASSERT_TRUE(file.Flush());

    const auto written = nlohmann::json::parse(ReadFile(path));
    EXPECT_EQ(written["count"], (nlohmann::json{{"__type", "int"}, {"value", 42}}));
    EXPECT_EQ(written["name"]["__type"], "string");

    const KeyValueFile reopened = KeyValueFile::Open(path);
    EXPECT_EQ(reopened.State(), KeyValueFile::OpenState::Read);
    EXPECT_EQ(reopened.Load<int>("count", 0), 42);
    EXPECT_EQ(reopened.Load<bool>("on", false), true);
    EXPECT_EQ(reopened.Load<float>("volume", 0.0f), 0.25f);
    EXPECT_EQ(reopened.Load<std::string>("name", ""), "Zoë \"quoted\"");
    EXPECT_EQ(reopened.TypeNameOf("volume"), "float");
    // The dot at the end of the prefix leaves out store.json itself and matches only names made
    // from it.
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "store.json.").empty()) << "no temp file left";
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(KeyValueFileTest, DeletedKeyIsGoneAfterFlush) {
    KeyValueFile file = KeyValueFile::Open(path);
    file.Save("a", 1);
    file.Save("b", 2);
    ASSERT_TRUE(file.Flush());
    file.DeleteKey("a");
    EXPECT_FALSE(file.HasKey("a"));
    EXPECT_TRUE(fs::exists(path));
    // A second object reads the disk, where the deleted key still has its value of 1.
    EXPECT_EQ(KeyValueFile::Open(path).Load<int>("a", -1), 1) << "not flushed yet";
    ASSERT_TRUE(file.Flush());
    const KeyValueFile reopened = KeyValueFile::Open(path);
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_EQ(reopened.Load<int>("b", 0), 2);
}

struct DamagedFile {
    const char* name;
    std::string text;
};

// Combines the fixture's folder, path and log with one damaged file per run.
class DamagedFileTest : public KeyValueFileTest,
                        public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, IsMovedAsideAndNeverOverwritten) {
    const std::string original = GetParam().text;
    WriteFile(path, original);

    KeyValueFile file = KeyValueFile::Open(path);
    EXPECT_EQ(file.State(), KeyValueFile::OpenState::SetAside);
    EXPECT_FALSE(file.HasKey("a"));
    EXPECT_EQ(file.Load<int>("a", 5), 5);
    EXPECT_FALSE(fs::exists(path));

    const auto aside = FilesStartingWith(folder.Path(), "store.json.bad-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(file.SetAsidePath(), aside[0]);
    EXPECT_EQ(ReadFile(aside[0]), original);
    EXPECT_TRUE(log.Contains(LogLevel::Error, aside[0].string())) << "the log says where it went";

    // A new flush must write to the freed path and leave the file that was set aside byte for byte
    // as it was.
    file.Save("a", 9);
    ASSERT_TRUE(file.Flush());
    EXPECT_EQ(KeyValueFile::Open(path).Load<int>("a", 0), 9);
    EXPECT_EQ(ReadFile(aside[0]), original);
}

// The texts are broken in different ways: cut off inside a key, not JSON at all, no bytes, and
// valid JSON whose top level is an array. The names become part of the test names, so they have to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamagedFile{"Truncated", R"({"a": {"__type": "int", "value": 1}, "b": {"__)"},
                      DamagedFile{"Garbage", "\x01\xff\x7f not json at all"},
                      DamagedFile{"Empty", ""}, DamagedFile{"NotAnObject", "[1, 2, 3]"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(KeyValueFileTest, SecondDamagedFileInTheSameSecondGetsItsOwnName) {
    WriteFile(path, "first {");
    (void)KeyValueFile::Open(path);
    WriteFile(path, "second {");
    (void)KeyValueFile::Open(path);

    const auto aside = FilesStartingWith(folder.Path(), "store.json.bad-");
    ASSERT_EQ(aside.size(), 2u);
    // Two files with different contents show that the second move did not replace the first one's
    // copy.
    EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
}

TEST_F(KeyValueFileTest, FailingWriteKeepsTheOldFileAndTheInMemoryCopy) {
    KeyValueFile file = KeyValueFile::Open(path);
    file.Save("level", 1);
    ASSERT_TRUE(file.Flush());
    const std::string before = ReadFile(path);

    // A file-size limit makes the write fail as a full disk would, even for root.
    {
        // Eight bytes are fewer than even one wrapped value needs, so the write is bound to stop
        // part way.
        const FileSizeLimit full(8);
        file.Save("level", 2);
        EXPECT_FALSE(file.Flush());
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the old file is kept"));
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(KeyValueFile::Open(path).Load<int>("level", 0), 1);
    EXPECT_EQ(file.Load<int>("level", 0), 2);

    EXPECT_TRUE(FilesStartingWith(folder.Path(), "store.json.tmp").empty())
        << "the failed temporary file is removed";
    // The limit is gone, and the same object can simply try again, because the failed flush did
    // not drop the value 2 from memory.
    ASSERT_TRUE(file.Flush());
    EXPECT_EQ(KeyValueFile::Open(path).Load<int>("level", 0), 2);
}

TEST_F(KeyValueFileTest, FlushIntoAFolderThatCannotExistFails) {
    WriteFile(folder / "plain", "a file, not a folder");
    // The parent of this path is a regular file. Opening counts that as no file, and the trouble
    // shows only when the flush can't create anything there.
    KeyValueFile file = KeyValueFile::Open(folder / "plain" / "store.json");
    EXPECT_EQ(file.State(), KeyValueFile::OpenState::NoFile);
    file.Save("a", 1);
    EXPECT_FALSE(file.Flush());
    EXPECT_EQ(log.Count(LogLevel::Error, "Could not write"), 1);
}

TEST_F(KeyValueFileTest, FolderInPlaceOfTheFileIsSetAside) {
    fs::create_directory(path);
    KeyValueFile file = KeyValueFile::Open(path);
    EXPECT_EQ(file.State(), KeyValueFile::OpenState::SetAside);
    EXPECT_TRUE(fs::is_directory(file.SetAsidePath()));
    file.Save("a", 1);
    // With the folder moved away, its name is free for a regular file.
    EXPECT_TRUE(file.Flush());
}

TEST_F(KeyValueFileTest, DamagedValueGivesTheFallbackAndKeepsACopyOfTheFile) {
    // Three entries in a file that parses: a wrapped value of the wrong type, a bare number
    // without its wrapper, and a good one. Damage to single values does not set the whole file
    // aside; they give their fallbacks, and "ok" still loads.
    const std::string original =
        R"({"n": {"__type": "int", "value": "seven"}, "bare": 3, "ok": {"__type": "int", "value": 4}})";
    WriteFile(path, original);
    KeyValueFile file = KeyValueFile::Open(path);
    EXPECT_EQ(file.State(), KeyValueFile::OpenState::Read);

    EXPECT_EQ(file.Load<int>("n", 3), 3);
    EXPECT_EQ(file.Load<int>("bare", -1), -1);
    EXPECT_EQ(file.Load<int>("ok", 0), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "store.json: n: expected a whole number"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "store.json: bare: expected an object"));

    // One copy of the file as it was, before any flush can replace it.
    const auto aside = FilesStartingWith(folder.Path(), "store.json.bad-");
    // Two values are damaged, but only one copy is made and logged. The original also stays in
    // place, unlike a file that can't be parsed.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), original);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(log.Count(LogLevel::Error, aside[0].string()), 1);
}

// Things in the file's place that must never be read into the game: each is
// moved aside as it is (never opened, never waited on) and a fresh file replaces it.
struct HostileFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    // What the moved entry must still be, which shows that the entry itself was renamed and not
    // its contents copied.
    fs::file_type asideType;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const HostileFile& c, std::ostream* os) {
    *os << c.name;
}

// `depth` objects nested under an unknown key beside a valid one.
std::string NestedUnderUnknownKey(int depth) {
    // For a depth of 2 the text ends in "unknown": {"x":{"x":1}}}. The outermost object adds one
    // level, so the whole document is depth + 1 levels deep.
    std::string text = R"({"a": {"__type": "int", "value": 1}, "unknown": )";
    for (int i = 0; i < depth; ++i)
        text += R"({"x":)";
    text += "1";
    text.append(static_cast<std::size_t>(depth), '}');
    return text + "}";
}

class HostileFileTest : public KeyValueFileTest,
                        public ::testing::WithParamInterface<HostileFile> {};

TEST_P(HostileFileTest, IsMovedAsideUnreadAndAFreshFileTakesItsPlace) {
    GetParam().make(path);
    KeyValueFile file = KeyValueFile::Open(path);
    EXPECT_EQ(file.State(), KeyValueFile::OpenState::SetAside);
    EXPECT_FALSE(file.HasKey("a"));
    const auto aside = FilesStartingWith(folder.Path(), "store.json.bad-");
    ASSERT_EQ(aside.size(), 1u);
    // symlink_status does not follow links, so the link to the device is seen as a link and not as
    // the device behind it.
    EXPECT_EQ(fs::symlink_status(aside[0]).type(), GetParam().asideType);
    EXPECT_TRUE(log.Contains(LogLevel::Error, aside[0].string()));

    file.Save("a", 2);
    ASSERT_TRUE(file.Flush());
    // The new file must be a regular one in place of the old entry; writing through the link would
    // have left the link there.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(KeyValueFile::Open(path).Load<int>("a", 0), 2);
}

// Each entry would do harm if it were simply read: very deep nesting can exhaust the stack of a
// recursive parser, a FIFO without a writer blocks whoever opens it for reading, and /dev/zero
// never ends. A depth of kMaxDepth plus the outermost object is one level more than the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileFileTest,
    ::testing::Values(
        HostileFile{"NestedDeepUnderAnUnknownKey",
                    [](const fs::path& p) { WriteFile(p, NestedUnderUnknownKey(100000)); },
                    fs::file_type::regular},
        HostileFile{
            "NestedJustPastTheLimit",
            [](const fs::path& p) { WriteFile(p, NestedUnderUnknownKey(KeyValueFile::kMaxDepth)); },
            fs::file_type::regular},
        HostileFile{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                    fs::file_type::fifo},
        HostileFile{"LinkToADevice", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
                    fs::file_type::symlink}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(KeyValueFileTest, NestingWithinTheLimitIsReadAndWrittenBack) {
    // Two less than the limit, plus the outermost object, makes kMaxDepth - 1 levels.
    WriteFile(path, NestedUnderUnknownKey(KeyValueFile::kMaxDepth - 2));
    KeyValueFile file = KeyValueFile::Open(path);
    ASSERT_EQ(file.State(), KeyValueFile::OpenState::Read);
    ASSERT_TRUE(file.Flush());
    // Compares parsed values, so the layout of the text doesn't matter. The unknown key has to
    // come through the flush with all its nesting.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(path)),
              nlohmann::json::parse(NestedUnderUnknownKey(KeyValueFile::kMaxDepth - 2)));
}

TEST_F(KeyValueFileTest, AFlushThroughALinkReplacesTheLinkedFileAndKeepsTheLink) {
    // A second folder lets the end of the test look for leftover files on both sides of the link.
    const TempFolder elsewhere;
    const fs::path target = elsewhere / "real.json";
    WriteFile(target, R"({"a": {"__type": "int", "value": 1}})");
    // A link to a regular file is followed and read, unlike the link to a device above, which is
    // set aside.
    fs::create_symlink(target, path);

    KeyValueFile file = KeyValueFile::Open(path);
    EXPECT_EQ(file.Load<int>("a", 0), 1);
    file.Save("a", 2);
    ASSERT_TRUE(file.Flush());
    // Replacing the file by renaming over the link's own path would turn the link into a regular
    // file and leave the target with the old value 1.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(KeyValueFile::Open(target).Load<int>("a", 0), 2);
    EXPECT_TRUE(FilesStartingWith(elsewhere.Path(), "real.json.").empty());
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "store.json.").empty());
}

}  // namespace
