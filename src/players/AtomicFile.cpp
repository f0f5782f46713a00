// File reading and atomic replacement on POSIX: mkstemp, write, fsync, rename, then fsync of the folder.
#include "players/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "players/DataFileError.h"

namespace bp::players {

namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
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
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (ec) {
            throw DataFileError("Cannot examine file " + path + ": " + ec.message());
        }
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw DataFileError("Cannot open file " + path + " for reading");
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw DataFileError("Cannot read file " + path);
    }
    return bytes;
}

void WriteFileAtomically(const std::string& path, const Bytes& bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        throw DataFileError("Cannot create a temporary file beside " + path + ": " + ErrnoText());
    }
    std::string failure;
    if (!WriteAll(fd, bytes)) {
        failure = "Cannot write " + path + ": " + ErrnoText();
    } else if (::fsync(fd) != 0) {
        failure = "Cannot flush " + path + " to disk: " + ErrnoText();
    }
    // mkstemp makes the file private; data files are as readable as any other file the user makes.
    if (failure.empty()) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, static_cast<mode_t>(0666 & ~mask));
    }
    if (::close(fd) != 0 && failure.empty()) {
        failure = "Cannot close " + path + ": " + ErrnoText();
    }
    if (failure.empty() && ::rename(temp.c_str(), path.c_str()) != 0) {
        failure = "Cannot replace " + path + ": " + ErrnoText();
    }
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        throw DataFileError(failure);
    }
    SyncFolder(FolderOf(path));
}

void KeepBackup(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    if (bytes) {
        WriteFileAtomically(path + ".bak", *bytes);
    }
}

}  // namespace bp::players
