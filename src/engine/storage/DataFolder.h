#pragma once
// The folder that holds the player's files (the save, the settings). Chosen by
// `--data-dir`, else $FLAPJACK_DATA_DIR, else $XDG_DATA_HOME/flapjack, else
// ~/.local/share/flapjack. Empty variables count as unset; an XDG_DATA_HOME that
// is not an absolute path is ignored, as the XDG rules ask.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
  public:
    // Looks up an environment variable; nullopt when it is unset.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    // The process environment.
    static std::optional<std::string> ProcessEnvironment(const char* name);

    // The folder to use, without creating it. `flag` is the --data-dir value, if given.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& flag,
                                         const Environment& environment = ProcessEnvironment);

    // Creates `folder` and its parents; logs an error and returns false when it cannot.
    static bool Create(const std::filesystem::path& folder);

    // The process-wide folder: the app sets it once from the flag, tests set a
    // temporary one. Creates the folder (a failure is logged; files then fail to
    // flush, with their own errors). Returns whether the folder exists.
    static bool SetCurrent(std::filesystem::path folder);
    // Resolves, creates and sets it from the flag and the process environment.
    static bool UseFromFlag(const std::optional<std::filesystem::path>& flag);
    // The current folder; resolved from the process environment on first use when
    // nobody set it.
    static const std::filesystem::path& Current();
    // A file of the current folder.
    static std::filesystem::path File(const std::string& name) { return Current() / name; }
};

}  // namespace engine
