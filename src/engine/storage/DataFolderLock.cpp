/*
 * Opens the lock file and tries flock on it once; the open descriptor is what carries the lock, so
 * it stays in fd_ until destruction.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor and with
    // it the lock. O_NOFOLLOW makes the open fail if the name is a link.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        problem_ = "cannot open \"" + path.string() + "\": " + std::strerror(errno);
        return;
    }
    int result = 0;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
        return;
    }
    // Saved at once, since building the message and closing may change errno.
    const int error = errno;
    state_ = error == EWOULDBLOCK ? State::InUse : State::Unavailable;
    problem_ = error == EWOULDBLOCK
                   ? "another game holds \"" + path.string() + "\""
                   : "cannot lock \"" + path.string() + "\": " + std::strerror(error);
    ::close(fd_);
    // Tells the destructor there is nothing left to close.
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace engine
