// File reading and atomic replacement on POSIX: mkstemp, write, fsync, rename, then fsync of the folder.
#include "players/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "players/DataFileError.h"

namespace bp::players {

namespace {

constexpr int kMaxLinks = 40;                // as the system's own limit on links followed in one path
constexpr std::size_t kTemporarySuffix = 7;  // "." and the six characters mkstemp fills in

// Everything up to and with the last '/', or nothing for a bare name.
std::string FolderPrefix(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FolderOf(const std::string& path) {
    const std::string prefix = FolderPrefix(path);
    return prefix.empty() ? std::string(".") : prefix;
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too; a failure here loses nothing.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a path finally names once its symbolic links are followed (the path itself when it is no
// link or does not exist yet).
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0) {
            throw DataFileError(path, DataFileProblem::Examine, errno);
        }
        target.resize(static_cast<std::size_t>(n));
        current = !target.empty() && target.front() == '/' ? target : FolderPrefix(current) + target;
    }
    throw DataFileError(path, DataFileProblem::Examine, ELOOP);
}

// Reads an opened file to its end or to limit bytes.
Bytes ReadOpened(int fd, const std::string& path, std::size_t limit) {
    Bytes bytes;
    std::uint8_t chunk[65536];
    while (bytes.size() < limit) {
        const std::size_t want = std::min(sizeof chunk, limit - bytes.size());
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            throw DataFileError(path, DataFileProblem::Read, error);
        }
        if (n == 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

// Opens an existing ordinary file for reading; -1 when there is none. A FIFO or device in its place is
// never waited on: it is opened without blocking and refused.
int OpenForReading(const std::string& path, struct stat& info) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return -1;
        }
        // Opening a folder for reading works; anything else failing here is reported as it is.
        throw DataFileError(path, DataFileProblem::Open, errno);
    }
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        throw DataFileError(path, DataFileProblem::Examine, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw DataFileError(path, DataFileProblem::NotAFile, S_ISDIR(info.st_mode) ? EISDIR : 0);
    }
    return fd;
}

bool IsTemporaryOf(const std::string& name, const std::string& base) {
    if (name.size() != base.size() + kTemporarySuffix || name.compare(0, base.size(), base) != 0 ||
        name[base.size()] != '.') {
        return false;
    }
    for (std::size_t i = base.size() + 1; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const std::string& path, std::uintmax_t maxSize) {
    struct stat info {};
    const int fd = OpenForReading(path, info);
    if (fd < 0) {
        return std::nullopt;
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxSize) {
        ::close(fd);
        throw DataFileError(path, DataFileProblem::TooLarge, 0, size, maxSize);
    }
    // A file that grows while it is read is read up to the limit, no further.
    const std::size_t limit =
        maxSize > static_cast<std::uintmax_t>(SIZE_MAX) ? SIZE_MAX : static_cast<std::size_t>(maxSize);
    Bytes bytes = ReadOpened(fd, path, limit);
    ::close(fd);
    return bytes;
}

std::optional<Bytes> ReadFileStart(const std::string& path, std::size_t count) {
    struct stat info {};
    const int fd = OpenForReading(path, info);
    if (fd < 0) {
        return std::nullopt;
    }
    Bytes bytes = ReadOpened(fd, path, count);
    ::close(fd);
    return bytes;
}

void WriteFileAtomically(const std::string& path, const Bytes& bytes) {
    const std::string target = FollowLinks(path);

    // The new file gets the old one's permissions; a new file those any file of the user gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = static_cast<mode_t>(0666 & ~mask);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (S_ISDIR(old.st_mode)) {
            throw DataFileError(path, DataFileProblem::Replace, EISDIR);
        }
        // Renaming would replace even a file the user may not write; refuse it as writing in place
        // would. Root may write anything, so for root a file without any write bit counts as read-only.
        const bool noWriteBits = (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
        if (::access(target.c_str(), W_OK) != 0 || (::geteuid() == 0 && noWriteBits)) {
            throw DataFileError(path, DataFileProblem::ReadOnly, EACCES);
        }
        mode = old.st_mode & 07777;
    }

    std::string temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        throw DataFileError(path, DataFileProblem::CreateTemporary, errno);
    }
    std::optional<DataFileProblem> problem;  // the first step that failed
    int error = 0;
    const auto fail = [&](DataFileProblem what) {
        if (!problem) {
            problem = what;
            error = errno;
        }
    };
    if (!WriteAll(fd, bytes)) {
        fail(DataFileProblem::Write);
    } else if (::fsync(fd) != 0) {
        fail(DataFileProblem::Flush);
    }
    if (!problem) {
        ::fchmod(fd, mode);
        if (replacing) {
            // Only root or the owner can do this; for anyone else the file simply becomes theirs.
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
    }
    if (::close(fd) != 0) {
        fail(DataFileProblem::Write);
    }
    if (!problem && ::rename(temp.c_str(), target.c_str()) != 0) {
        fail(DataFileProblem::Replace);
    }
    if (problem) {
        ::unlink(temp.c_str());
        throw DataFileError(path, *problem, error);
    }
    SyncFolder(FolderOf(target));
}

void WriteTextAtomically(const std::string& path, std::string_view text) {
    WriteFileAtomically(path, Bytes(text.begin(), text.end()));
}

void KeepBackup(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    if (bytes) {
        WriteFileAtomically(path + ".bak", *bytes);
    }
}

void RemoveStaleTemporaries(const std::string& path) {
    std::string target;
    try {
        target = FollowLinks(path);
    } catch (const DataFileError&) {
        return;
    }
    const std::string prefix = FolderPrefix(target);
    const std::string base = NameOf(target);
    DIR* dir = ::opendir(FolderOf(target).c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryOf(name, base) && !IsTemporaryOf(name, base + ".bak")) {
            continue;
        }
        struct stat info {};
        const std::string file = prefix + name;
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            ::unlink(file.c_str());
        }
    }
    ::closedir(dir);
}

}  // namespace bp::players
