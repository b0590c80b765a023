/*
 * Checks that the path is a real directory and neither the root nor the home folder, lists its
 * entries, then removes them one by one. The checks come first, so a refusal leaves the folder
 * untouched.
 */
#include "engine/storage/FolderWipe.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {

namespace {
// Compares what the paths lead to, not their spelling, so "/tmp/.." matches "/" where /tmp is a
// plain folder. A path that cannot be examined counts as different.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}
}  // namespace

bool EmptyFolder(const std::filesystem::path& folder, std::string& why) {
    if (folder.empty()) {
        why = "the path is empty";
        return false;
    }
    std::error_code error;
    // symlink_status looks at the link itself, so a link to a directory is refused.
    const auto status = std::filesystem::symlink_status(folder, error);
    if (error || status.type() != std::filesystem::file_type::directory) {
        why = folder.string() + " is not a directory";
        return false;
    }
    if (SameFolder(folder, folder.root_path().empty() ? "/" : folder.root_path()) ||
        SameFolder(folder, "/")) {
        why = "it is the root folder";
        return false;
    }
    if (const char* home = std::getenv("HOME");
        home != nullptr && *home != '\0' && SameFolder(folder, home)) {
        why = "it is the home folder";
        return false;
    }
    // Listed in full first, because what an iterator shows of a directory changed under it is
    // unspecified.
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        entries.push_back(entry.path());
    if (error) {
        why = error.message();
        return false;
    }
    // One failure does not end the work; the remaining entries are still tried, and why then names
    // the last that failed.
    bool all = true;
    for (const auto& entry : entries) {
        // remove_all takes a link itself, not what it points at.
        std::filesystem::remove_all(entry, error);
        if (error) {
            why = entry.string() + ": " + error.message();
            all = false;
        }
    }
    return all;
}

}  // namespace engine
