// One game per data folder. Each running game keeps the player registry and the records in memory and
// rewrites them whole, so two games on one folder would overwrite each other's progress; the first game
// takes an exclusive lock on a file in the folder and holds it until it ends, and a second game sees the
// lock taken and stays away. The lock is flock(2): the kernel drops it when its holder ends in any way,
// a crash or SIGKILL included, so it is never left behind. The file's content (the holder's process id)
// is for people only and plays no part in the decision.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace bp::players {

// The lock file, in the writable data folder. Hidden: it is of no concern to the player.
inline constexpr std::string_view kFolderLockName = ".ballpush.lock";

class FolderLock {
  public:
    enum class State {
        Held,            // this process holds the lock until the object goes
        TakenElsewhere,  // another open lock file (another game) holds it
        NotLockable,     // the folder allows no new file (no write permission, a read-only file system):
                         // no game can save there, so there is nothing to protect
    };

    // Tries once, without waiting, to lock the folder (which ends in '/'). Raises DataFileError when the
    // lock file's place holds something else than an ordinary file, or locking fails for another reason.
    static FolderLock TryTake(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State GetState() const { return state_; }
    const std::string& Path() const { return path_; }

  private:
    FolderLock(State state, int fd, std::string path) : state_(state), fd_(fd), path_(std::move(path)) {}

    State state_;
    int fd_;  // open only while held
    std::string path_;
};

}  // namespace bp::players
