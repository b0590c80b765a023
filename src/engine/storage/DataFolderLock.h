#pragma once
// One game per data folder: an advisory lock on "flapjack.lock" in the folder,
// held while this object lives and let go by the system when the process ends
// in any way, so a killed game never leaves the folder locked.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataFolderLock {
  public:
    static constexpr std::string_view kFileName = "flapjack.lock";

    enum class State {
        Held,         // this process has the folder to itself
        InUse,        // another process holds the lock
        Unavailable,  // no lock file could be made (the folder is read-only, ...)
    };

    // Tries once, without waiting.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return state_; }
    // Why the lock is not held; empty when it is.
    const std::string& Problem() const { return problem_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace engine
