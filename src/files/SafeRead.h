// Every file the game reads (level sets, par files, data files, skin packages, music) is opened here: a
// FIFO, device or folder in its place is refused without waiting on it, and a file larger than the limit
// its reader gives is refused before anything is read. What went wrong comes back as data, so that each
// reader can word it in its own message.
#pragma once

#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace bp::files {

inline constexpr std::uintmax_t kNoLimit = std::numeric_limits<std::uintmax_t>::max();

enum class ReadProblem {
    Missing,   // there is no such file (or a folder on its path is missing)
    Examine,   // its kind or size could not be learned (error holds errno)
    Open,      // it could not be opened for reading (error holds errno: no permission, a symlink loop...)
    Folder,    // a folder is in its place
    Special,   // a FIFO, device or socket is in its place
    TooLarge,  // larger than the reader's limit (size and limit say by how much); nothing was read
    Read,      // reading it failed part way (error holds errno)
};

struct ReadFailure {
    ReadProblem problem = ReadProblem::Missing;
    int error = 0;  // the errno value, where the problem has one
    std::uintmax_t size = 0;
    std::uintmax_t limit = 0;
};

// Which version of a file was read: a file replaced, rewritten or touched gets another stamp.
struct FileStamp {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// An ordinary file open for reading; closed when the object goes.
class OpenedFile {
  public:
    OpenedFile() = default;
    explicit OpenedFile(int fd, FileStamp stamp) : fd_(fd), stamp_(stamp) {}
    OpenedFile(OpenedFile&& other) noexcept;
    OpenedFile& operator=(OpenedFile&& other) noexcept;
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    ~OpenedFile();

    int Descriptor() const { return fd_; }
    std::uintmax_t Size() const { return stamp_.size; }
    const FileStamp& Stamp() const { return stamp_; }
    // Gives up the descriptor to the caller, who closes it.
    int Release();

  private:
    int fd_ = -1;
    FileStamp stamp_;
};

// Either what was asked for or why not.
template <class T>
struct Outcome {
    std::optional<T> value;
    ReadFailure failure;

    bool Ok() const { return value.has_value(); }
};

// Opens an existing ordinary file of at most maxSize bytes for reading, without blocking.
Outcome<OpenedFile> OpenForReading(const std::string& path, std::uintmax_t maxSize = kNoLimit);

// The whole file (at most maxSize bytes), with the stamp of what was read. A file that grows while it is
// read is read up to the limit, no further.
struct FileBytes {
    std::string bytes;
    FileStamp stamp;
};
Outcome<FileBytes> ReadWhole(const std::string& path, std::uintmax_t maxSize);

// At most the first count bytes of the file, whatever its size.
Outcome<FileBytes> ReadStart(const std::string& path, std::size_t count);

// The stamp of the file as it is now, or nothing when it cannot be examined. Nothing is opened.
std::optional<FileStamp> StampOf(const std::string& path);

// The English words of a failure, for logs and tools ("the file is a FIFO, device or socket"...).
std::string Describe(const ReadFailure& failure);

}  // namespace bp::files
