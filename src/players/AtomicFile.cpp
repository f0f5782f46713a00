// File reading and atomic replacement on POSIX: a new temporary file, write, fsync, rename, then fsync of
// the folder. Reads go through the guarded reads of files/SafeRead.
#include "players/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <random>
#include <string_view>

#include "files/SafeRead.h"
#include "players/DataFileError.h"

namespace bp::players {

namespace {

constexpr int kMaxLinks = 40;  // as the system's own limit on links followed in one path
constexpr std::size_t kRandomLength = 6;
constexpr int kCreateAttempts = 100;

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

// The data-file error of a read that failed.
[[noreturn]] void ThrowReadFailure(const std::string& path, const files::ReadFailure& failure) {
    switch (failure.problem) {
        case files::ReadProblem::Missing:
        case files::ReadProblem::Examine:
            throw DataFileError(path, DataFileProblem::Examine, failure.error);
        case files::ReadProblem::Open:
            throw DataFileError(path, DataFileProblem::Open, failure.error);
        case files::ReadProblem::Folder:
            throw DataFileError(path, DataFileProblem::NotAFile, EISDIR);
        case files::ReadProblem::Special:
            throw DataFileError(path, DataFileProblem::NotAFile, 0);
        case files::ReadProblem::TooLarge:
            throw DataFileError(path, DataFileProblem::TooLarge, 0, failure.size, failure.limit);
        case files::ReadProblem::Read:
            break;
    }
    throw DataFileError(path, DataFileProblem::Read, failure.error);
}

// The bytes read, nothing for a file that does not exist, or the error of any other failure.
std::optional<Bytes> BytesOf(const std::string& path, const files::Outcome<files::FileBytes>& read) {
    if (!read.Ok()) {
        if (read.failure.problem == files::ReadProblem::Missing && read.failure.error == ENOENT) {
            return std::nullopt;
        }
        ThrowReadFailure(path, read.failure);
    }
    const std::string& bytes = read.value->bytes;
    return Bytes(bytes.begin(), bytes.end());
}

// Whether a name is one of this game's temporaries of the file named base: base, a dot, six letters or
// digits and the suffix. Nothing a person names a file by looks like that, so start-up removes these and
// nothing else.
bool IsTemporaryOf(const std::string& name, const std::string& base) {
    const std::size_t randomAt = base.size() + 1;
    const std::size_t suffixAt = randomAt + kRandomLength;
    if (name.size() != suffixAt + kTemporarySuffix.size() || name.compare(0, base.size(), base) != 0 ||
        name[base.size()] != '.' || name.compare(suffixAt, std::string::npos, kTemporarySuffix) != 0) {
        return false;
    }
    for (std::size_t i = randomAt; i < suffixAt; ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

// Creates a new temporary file beside target, gives its descriptor and puts its name in temp. It gets the
// permissions any new file of the user gets: the kernel applies the umask, which the game never changes,
// since another of its threads may be making a file at that moment.
int CreateTemporary(const std::string& target, std::string& temp) {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        temp = target + ".";
        for (std::size_t i = 0; i < kRandomLength; ++i) {
            temp.push_back(kLetters[pick(random)]);
        }
        temp += kTemporarySuffix;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const std::string& path, std::uintmax_t maxSize) {
    return BytesOf(path, files::ReadWhole(path, maxSize));
}

std::optional<Bytes> ReadFileStart(const std::string& path, std::size_t count) {
    return BytesOf(path, files::ReadStart(path, count));
}

void WriteFileAtomically(const std::string& path, const Bytes& bytes) {
    const std::string target = FollowLinks(path);

    // The new file gets the old one's permissions; a new file those any file of the user gets.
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
    }

    std::string temp;
    const int fd = CreateTemporary(target, temp);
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
    if (!problem && replacing) {
        ::fchmod(fd, old.st_mode & 07777);
        // Only root or the owner can do this; for anyone else the file simply becomes theirs.
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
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

void KeepBackup(const std::string& path, std::uintmax_t maxSize) {
    const auto bytes = ReadWholeFile(path, maxSize);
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
