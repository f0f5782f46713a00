// Taking the data folder's lock with flock(2) on a file of its own.
#include "players/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "players/DataFileError.h"

namespace bp::players {

namespace {

// For whoever looks at the file: which process holds the lock. Failures change nothing.
void NoteHolder(int fd) {
    if (::ftruncate(fd, 0) != 0) {
        return;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
}

}  // namespace

FolderLock FolderLock::TryTake(const std::string& folder) {
    std::string path = folder + std::string(kFolderLockName);
    // Close-on-exec: a child the game starts (the help's viewer) must not inherit the lock, which would
    // then outlive the game. No symbolic link is followed and nothing blocks on a FIFO in its place.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    int error = errno;
    if (fd < 0 && (error == EACCES || error == EROFS)) {
        // A lock file without write permission locks as well when it can be read.
        fd = ::open(path.c_str(), O_RDONLY | kFlags);
        if (fd < 0 && errno != ENOENT) {
            error = errno;
        }
    }
    if (fd < 0) {
        if (error == EACCES || error == EROFS || error == EPERM) {
            return FolderLock(State::NotLockable, -1, std::move(path));
        }
        if (error == ELOOP) {
            throw DataFileError(path, DataFileProblem::NotAFile, error);
        }
        throw DataFileError(path, DataFileProblem::Open, error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw DataFileError(path, DataFileProblem::NotAFile);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK) {
            return FolderLock(State::TakenElsewhere, -1, std::move(path));
        }
        throw DataFileError(path, DataFileProblem::Open, lockError);
    }
    NoteHolder(fd);
    return FolderLock(State::Held, fd, std::move(path));
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        state_ = other.state_;
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

FolderLock::~FolderLock() {
    // Closing the only descriptor of the open file drops the lock; the file stays for the next game.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace bp::players
