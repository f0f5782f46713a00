// Non-blocking, kind-checked and size-capped opening and reading of files on POSIX.
#include "files/SafeRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace bp::files {

namespace {

// Opens and reads ordinary files, handing problems back as a ReadFailure. ReadWhole and ReadStart
// both go through OpenForReading, which checks kind and size, and then through ReadUpTo, which
// bounds the bytes taken. A stamp joins device, inode, size and modification time to the
// nanosecond, so one from StampOf can be compared with that of an earlier read to notice a
// replaced or changed file.
FileStamp StampFrom(const struct stat& info) {
    return {static_cast<std::uintmax_t>(info.st_dev), static_cast<std::uintmax_t>(info.st_ino),
            static_cast<std::uintmax_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

ReadFailure Failure(ReadProblem problem, int error = 0) {
    return {problem, error, 0, 0};
}

// Why a stat or open that failed with this errno failed: a missing file is no error of the file.
ReadFailure FailureOfErrno(ReadProblem otherwise, int error) {
    // ENOTDIR means that a part of the path before the last is no folder, so nothing can exist
    // under it.
    if (error == ENOENT || error == ENOTDIR) {
        return Failure(ReadProblem::Missing, error);
    }
    return Failure(otherwise, error);
}

// Refuses anything but an ordinary file.
std::optional<ReadFailure> KindFailure(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return Failure(ReadProblem::Folder, EISDIR);
    }
    // Pipes, sockets and devices end here; no call has failed, so the error number stays 0.
    if (!S_ISREG(info.st_mode)) {
        return Failure(ReadProblem::Special);
    }
    return std::nullopt;
}

std::optional<ReadFailure> SizeFailure(const struct stat& info, std::uintmax_t maxSize) {
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    // A file of exactly maxSize bytes is still accepted.
    if (size > maxSize) {
        return ReadFailure{ReadProblem::TooLarge, 0, size, maxSize};
    }
    return std::nullopt;
}

// Reads from the descriptor to its end or to limit bytes.
std::optional<ReadFailure> ReadUpTo(int fd, std::size_t limit, std::size_t expected, std::string& out) {
    out.clear();
    // The expected size is only a hint for the reservation: a file that has grown is still read on
    // up to the limit, and a huge expected size reserves no more than the limit.
    out.reserve(std::min(limit, expected));
    char chunk[65536];
    while (out.size() < limit) {
        // Asking for no more than what is left keeps the result within the limit: for 100000 bytes
        // the first request is 65536 and, if that is filled, the next is 34464.
        const std::size_t want = std::min(sizeof chunk, limit - out.size());
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0) {
            // A signal arrived before any byte was read, so nothing is lost by trying again.
            if (errno == EINTR) {
                continue;
            }
            return Failure(ReadProblem::Read, errno);
        }
        if (n == 0) {
            break;
        }
        out.append(chunk, static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

// Where size_t has 32 bits a plain cast would turn 5 GiB into 1 GiB; the largest size_t is used
// instead.
std::size_t ClampToSize(std::uintmax_t value) {
    return value > static_cast<std::uintmax_t>(SIZE_MAX) ? SIZE_MAX : static_cast<std::size_t>(value);
}

}  // namespace

// The source is left with -1, so just one of the two objects closes the descriptor.
OpenedFile::OpenedFile(OpenedFile&& other) noexcept : fd_(other.Release()), stamp_(other.stamp_) {}

OpenedFile& OpenedFile::operator=(OpenedFile&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its number as if it
    // were open.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        stamp_ = other.stamp_;
        fd_ = other.Release();
    }
    return *this;
}

OpenedFile::~OpenedFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// Gives up ownership: the destructor will no longer close the descriptor, so whoever takes the
// result must.
int OpenedFile::Release() {
    return std::exchange(fd_, -1);
}

Outcome<OpenedFile> OpenForReading(const std::string& path, std::uintmax_t maxSize) {
    Outcome<OpenedFile> outcome;
    // The kind is looked at before opening, so a device is never opened at all; what is opened is
    // looked at again, since the path may name another file by then.
    struct stat before {};
    // stat follows symbolic links, so a link to an ordinary file is accepted and judged by its
    // target.
    if (::stat(path.c_str(), &before) != 0) {
        outcome.failure = FailureOfErrno(errno == ELOOP ? ReadProblem::Open : ReadProblem::Examine, errno);
        return outcome;
    }
    if (const auto failure = KindFailure(before)) {
        outcome.failure = *failure;
        return outcome;
    }
    if (const auto failure = SizeFailure(before, maxSize)) {
        outcome.failure = *failure;
        return outcome;
    }
    // O_NONBLOCK keeps the open from hanging if the path has become a pipe with no writer since
    // the check. O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY stops
    // a terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        outcome.failure = FailureOfErrno(ReadProblem::Open, errno);
        return outcome;
    }
    // Owned from here on, so every early return below closes the descriptor; the stamp stays empty
    // until the checks have passed.
    OpenedFile file(fd, {});
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer is about the very file that will
    // be read.
    if (::fstat(fd, &info) != 0) {
        outcome.failure = Failure(ReadProblem::Examine, errno);
        return outcome;
    }
    if (auto failure = KindFailure(info)) {
        outcome.failure = *failure;
        return outcome;
    }
    if (auto failure = SizeFailure(info, maxSize)) {
        outcome.failure = *failure;
        return outcome;
    }
    // Reads of an ordinary file never wait anyway; the flag goes so that they behave as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    // The descriptor moves into the result with its real stamp, and the local owner is left with
    // nothing to close.
    outcome.value.emplace(file.Release(), StampFrom(info));
    return outcome;
}

Outcome<FileBytes> ReadWhole(const std::string& path, std::uintmax_t maxSize) {
    Outcome<FileBytes> outcome;
    Outcome<OpenedFile> opened = OpenForReading(path, maxSize);
    if (!opened.Ok()) {
        outcome.failure = opened.failure;
        return outcome;
    }
    FileBytes read;
    // Taken when the file was opened, before its bytes are read, so a later change can be seen by
    // comparing stamps.
    read.stamp = opened.value->Stamp();
    // The cap is applied again while reading, since the file may grow after its size was checked.
    if (const auto failure = ReadUpTo(opened.value->Descriptor(), ClampToSize(maxSize),
                                      ClampToSize(opened.value->Size()), read.bytes)) {
        outcome.failure = *failure;
        return outcome;
    }
    outcome.value = std::move(read);
    return outcome;
}

Outcome<FileBytes> ReadStart(const std::string& path, std::size_t count) {
    Outcome<FileBytes> outcome;
    Outcome<OpenedFile> opened = OpenForReading(path);
    if (!opened.Ok()) {
        outcome.failure = opened.failure;
        return outcome;
    }
    FileBytes read;
    read.stamp = opened.value->Stamp();
    // A file shorter than count is no failure: asking for 16 bytes of a 10-byte file gives 10.
    if (const auto failure = ReadUpTo(opened.value->Descriptor(), count, count, read.bytes)) {
        outcome.failure = *failure;
        return outcome;
    }
    outcome.value = std::move(read);
    return outcome;
}

// Looks at neither kind nor size, so a folder gets a stamp too; a failed stat gives nothing,
// whatever its cause.
std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return StampFrom(info);
}

std::string Describe(const ReadFailure& failure) {
    const std::string reason = failure.error != 0 ? std::strerror(failure.error) : "reason unknown";
    switch (failure.problem) {
        case ReadProblem::Missing:
            return "there is no such file";
        case ReadProblem::Examine:
            return "cannot examine the file: " + reason;
        case ReadProblem::Open:
            return "cannot open the file for reading: " + reason;
        case ReadProblem::Folder:
            return "it is a folder, not a file";
        case ReadProblem::Special:
            return "it is not an ordinary file";
        case ReadProblem::TooLarge:
            return "the file is too large (" + std::to_string(failure.size) + " bytes, at most " +
                   std::to_string(failure.limit) + " are allowed)";
        case ReadProblem::Read:
            return "cannot read the file: " + reason;
    }
    return reason;
}

}  // namespace bp::files
