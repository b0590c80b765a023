/*
 * Picks the folder for the player's files and remembers it in one process-wide optional. Resolve
 * only computes a path, Create makes it on disk, and SetCurrent joins creating with remembering;
 * Current takes that same route by itself when nothing has been set yet.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// A local static is built on first call, so it works whatever order other files' statics are
// initialised in.
std::optional<fs::path>& CurrentFolder() {
    static std::optional<fs::path> folder;
    return folder;
}

std::optional<std::string> NonEmpty(const DataFolder::Environment& environment, const char* name) {
    auto value = environment(name);
    if (value && value->empty())
        return std::nullopt;
    return value;
}

// $HOME, else the password database's home of this user.
std::optional<fs::path> HomeFolder(const DataFolder::Environment& environment) {
    if (auto home = NonEmpty(environment, "HOME"))
        return fs::path(*home);
    // getpwuid_r puts the strings of the entry in this buffer, so pw_dir must be copied into a
    // path before the buffer goes.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a result of 0 with found left null, hence both tests.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return fs::path(found->pw_dir);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DataFolder::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

// With only HOME set to /home/player the result is /home/player/.local/share/flapjack. The flag
// and FLAPJACK_DATA_DIR are taken as given, so they may be relative.
fs::path DataFolder::Resolve(const std::optional<fs::path>& flag, const Environment& environment) {
    if (flag && !flag->empty())
        return *flag;
    if (auto dir = NonEmpty(environment, "FLAPJACK_DATA_DIR"))
        return fs::path(*dir);
    if (auto xdg = NonEmpty(environment, "XDG_DATA_HOME")) {
        const fs::path base(*xdg);
        if (base.is_absolute())
            return base / "flapjack";
        Log::Warning("Ignoring XDG_DATA_HOME \"" + *xdg + "\": it is not an absolute path");
    }
    if (auto home = HomeFolder(environment))
        return *home / ".local" / "share" / "flapjack";
    Log::Warning("No home folder is known; keeping the player's files in \"flapjack-data\" here");
    return fs::path("flapjack-data");
}

bool DataFolder::Create(const fs::path& folder) {
    std::error_code ec;
    // The return value is false for a folder that already exists, so the error code and
    // is_directory decide instead.
    fs::create_directories(folder, ec);
    if (!ec && fs::is_directory(folder, ec))
        return true;
    Log::Error("Could not create the data folder \"" + folder.string() +
               "\": " + (ec ? ec.message() : std::string("a file of that name is in the way")));
    return false;
}

bool DataFolder::SetCurrent(fs::path folder) {
    // Comes before the move, which would leave the path empty. The folder is remembered even when
    // creating it failed.
    const bool created = Create(folder);
    CurrentFolder() = std::move(folder);
    return created;
}

bool DataFolder::UseFromFlag(const std::optional<fs::path>& flag) {
    return SetCurrent(Resolve(flag));
}

// The reference is to the shared value, so one kept across a later SetCurrent shows the new
// folder.
const fs::path& DataFolder::Current() {
    if (!CurrentFolder())
        SetCurrent(Resolve(std::nullopt));
    return *CurrentFolder();
}

}  // namespace engine
