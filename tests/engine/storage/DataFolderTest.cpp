/*
 * Checks which folder is chosen for the game's data, that making it current creates it, and that a
 * failure is reported. Resolve gets its environment as a function, so the table can try any mix of
 * variables without touching those of the process. The other tests work on disk inside a temporary
 * folder.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;

struct ResolveCase {
    const char* name;
    // No value means the flag was not given; an empty path has to be treated the same way.
    std::optional<fs::path> flag;
    std::map<std::string, std::string> environment;
    fs::path expected;
};

TEST(DataFolder, ResolvesFlagThenVariablesThenHome) {
    // With everything set, a case that uses this map shows which source comes first. The flag and
    // FLAPJACK_DATA_DIR are used as they are, while the other two get the game's folder added.
    const std::map<std::string, std::string> all = {
        {"FLAPJACK_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    const ResolveCase cases[] = {
        {"flag wins", fs::path("/flag/dir"), all, "/flag/dir"},
        {"empty flag is no flag", fs::path(""), all, "/env/dir"},
        {"variable", std::nullopt, all, "/env/dir"},
        {"xdg", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/flapjack"},
        {"empty variables are unset",
         std::nullopt,
         {{"FLAPJACK_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/flapjack"},
        {"relative xdg is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "rel/data"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/flapjack"},
        {"relative data dir is the user's choice", std::nullopt, {{"FLAPJACK_DATA_DIR", "d"}}, "d"},
    };
    engine::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto environment = [&c](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end())
                return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(DataFolder::Resolve(c.flag, environment), c.expected);
    }
    // Ignoring the relative XDG_DATA_HOME is not silent: the warning names the value that was
    // passed over.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "rel/data"));
}

TEST(DataFolder, SetCurrentCreatesTheFolder) {
    testing_support::TempFolder temp;
    // Neither a nor b exists yet, so the missing parent has to be created as well.
    const fs::path wanted = temp / "a" / "b";
    EXPECT_TRUE(DataFolder::SetCurrent(wanted));
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_EQ(DataFolder::Current(), wanted);
    EXPECT_EQ(DataFolder::File("savegame.json"), wanted / "savegame.json");
}

TEST(DataFolder, FileInTheWayIsReported) {
    testing_support::TempFolder temp;
    // A regular file with the wanted name makes creating the folder fail, even with full rights.
    testing_support::WriteFile(temp / "taken", "x");
    engine::LogCapture log;
    EXPECT_FALSE(DataFolder::Create(temp / "taken"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not create the data folder"));
}

}  // namespace
