#pragma once
// Empties a folder of the player's data: every file, link and sub-folder in it
// goes, the folder itself stays. Links are removed, never followed. Refused,
// with the reason in `why`, for an empty path, the root, the home folder or
// anything that is not a real directory.

#include <filesystem>
#include <string>

namespace engine {

bool EmptyFolder(const std::filesystem::path& folder, std::string& why);

}  // namespace engine
