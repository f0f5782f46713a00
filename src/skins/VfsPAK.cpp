// Reads skin packages: a 12-byte header ("PACK", directory offset, directory length), the members'
// bytes, and a directory of 128-byte entries (120-byte name, offset, size), all integers little-endian.
#include "skins/VfsPAK.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/SafeRead.h"

namespace bp::skins {
namespace {

// Opens a package file under a lock, checks its header, loads the member names from the directory
// and hands out members' bytes by index or by name. Open has to succeed first: it fills the
// descriptor, the directory position and the name list that the lookups and extractions use. Names
// are compared byte by byte after folding Windows-1250 capitals to small letters. Read and format
// errors go through Fail, which throws PakError, while a wrong signature only makes Open return
// false.
unsigned char FoldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c + 32);
    }
    // Windows-1250 capitals whose small letter sits 0x10 above (Š, Ś, Ť, Ž, Ź).
    if (c == 0x8A || c == 0x8C || c == 0x8D || c == 0x8E || c == 0x8F) {
        return static_cast<unsigned char>(c + 0x10);
    }
    // These capitals lie at uneven distances from their small letters, 0x10 for 0xA3 but 0x14 for
    // 0xA5 and 2 for 0xBC, so each pair is listed.
    switch (c) {
        case 0xA3:
            return 0xB3;  // Ł
        case 0xA5:
            return 0xB9;  // Ą
        case 0xAA:
            return 0xBA;  // Ş
        case 0xAF:
            return 0xBF;  // Ż
        case 0xBC:
            return 0xBE;  // Ľ
        default:
            break;
    }
    // The accented capitals of the upper block; 0xD7 is the multiplication sign, not a letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<unsigned char>(c + 0x20);
    }
    return c;
}

// Assembled unsigned so that no shift reaches a sign bit. Bytes 0C 00 00 00 give 12 and FF FF FF
// FF gives -1, so callers must expect negative values.
std::int32_t LittleEndian32(const std::uint8_t* p) {
    const std::uint32_t v = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                            (std::uint32_t{p[3]} << 24);
    return static_cast<std::int32_t>(v);
}

// A name that fills the whole field has no NUL after it, so the length is capped at kNameSize.
std::string NameField(const std::uint8_t* entry) {
    const auto* begin = reinterpret_cast<const char*>(entry);
    const auto* end = static_cast<const char*>(std::memchr(begin, 0, TVfsPAK::kNameSize));
    return std::string(begin, end ? end : begin + TVfsPAK::kNameSize);
}

}  // namespace

// The sizes are compared first because std::equal would otherwise read past the end of a shorter
// b.
bool SameMemberName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(static_cast<unsigned char>(x)) == FoldCase(static_cast<unsigned char>(y));
           });
}

TVfsPAK::~TVfsPAK() {
    Close();
}

void TVfsPAK::Close() {
    if (fd_ >= 0) {
        ::close(fd_);  // also drops the lock
        fd_ = -1;
    }
}

void TVfsPAK::Fail(const std::string& why) const {
    throw PakError("Skin package " + fileName_ + ": " + why);
}

std::int64_t TVfsPAK::FileSize() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        Fail(std::string("cannot read its size: ") + std::strerror(errno));
    }
    return static_cast<std::int64_t>(st.st_size);
}

// pread may return fewer bytes than asked, so the loop goes on until count is reached. It takes an
// explicit offset and leaves the file position alone. A count of 0 reads nothing, which suits
// empty members.
void TVfsPAK::ReadExactly(std::int64_t offset, void* into, std::size_t count, const char* what) const {
    auto* out = static_cast<char*>(into);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got =
            ::pread(fd_, out + done, count - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Fail(std::string("read error in ") + what + ": " + std::strerror(errno));
        }
        if (got == 0) {
            Fail(std::string("read error: the file ends inside ") + what);
        }
        done += static_cast<std::size_t>(got);
    }
}

bool TVfsPAK::Open(const std::string& fileName, Access access) {
    Close();
    names_.clear();
    fileName_ = fileName;

    const bool write = access == Access::ReadWrite;
    const char* how = write ? "cannot be opened for reading and writing" : "cannot be opened for reading";
    // As every file the game reads: an ordinary file of sensible size, nothing ever waited on.
    files::Outcome<files::OpenedFile> opened = files::OpenForReading(fileName, kMaxPackageSize);
    if (!opened.Ok()) {
        Fail(std::string(how) + ": " + files::Describe(opened.failure));
    }
    if (write) {
        fd_ = ::open(fileName.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) {
            Fail(std::string(how) + ": " + std::strerror(errno));
        }
    } else {
        fd_ = opened.value->Release();
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        Close();
        Fail(std::string(how) + ": it is not an ordinary file");
    }
    // A file marked read-only is refused for writing even where the system would let us write to it (as
    // root).
    if (write && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        Close();
        Fail(std::string(how) + ": the file is read-only");
    }
    // A reader shares the file with other readers; either way no writer gets in meanwhile.
    if (::flock(fd_, (write ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        // Saved because Close may change errno before the message is built.
        const int error = errno;
        Close();
        Fail(error == EWOULDBLOCK ? "the file is in use by another program"
                                  : std::string("cannot be locked: ") + std::strerror(error));
    }

    // Done after locking. The new header puts an empty directory at offset 12, and the normal path
    // below then reads it back.
    if (write && FileSize() == 0) {
        const std::uint8_t header[kHeaderSize] = {'P', 'A', 'C', 'K', 12, 0, 0, 0, 0, 0, 0, 0};
        if (::pwrite(fd_, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header)) {
            Fail(std::string("cannot write the header of an empty package: ") + std::strerror(errno));
        }
    }

    std::uint8_t header[kHeaderSize];
    ReadExactly(0, header, sizeof header, "the header");
    std::memcpy(magic_, header, sizeof magic_);
    dirOffset_ = LittleEndian32(header + 4);
    dirLength_ = LittleEndian32(header + 8);

    const std::string_view magic(magic_, strnlen(magic_, sizeof magic_));
    if (magic != "PACK") {
        Close();
        return false;
    }
    if (EntryCount() != 0) {
        ReadDirectory();
    }
    return true;
}

std::int32_t TVfsPAK::EntryCount() const {
    // Division drops an incomplete last entry, so a length of 300 gives 2; a negative length gives
    // 0.
    return std::max<std::int32_t>(0, dirLength_ / static_cast<std::int32_t>(kEntrySize));
}

void TVfsPAK::ReadDirectory() {
    names_.clear();
    if (fd_ < 0) {
        return;
    }
    // Worked out in 64 bits so that large header values cannot wrap. Offset 12 with 2 entries ends
    // at 268.
    const std::int64_t end = std::int64_t{dirOffset_} + std::int64_t{EntryCount()} * std::int64_t{kEntrySize};
    if (dirOffset_ < 0 || end > FileSize()) {
        Fail("read error: the directory lies beyond the end of the file");
    }
    names_.reserve(static_cast<std::size_t>(EntryCount()));
    for (std::int32_t i = 0; i < EntryCount(); ++i) {
        ReadExactly(std::int64_t{dirOffset_} + std::int64_t{i} * std::int64_t{kEntrySize}, entryBuffer_,
                    kEntrySize, "the directory");
        // Names keep directory order, so a position in names_ is also the entry index that Extract
        // passes on.
        names_.push_back(NameField(entryBuffer_));
    }
}

bool TVfsPAK::Contains(std::string_view name) const {
    return std::any_of(names_.begin(), names_.end(),
                       [name](const std::string& entry) { return SameMemberName(entry, name); });
}

std::vector<std::uint8_t> TVfsPAK::ExtractAt(std::int32_t index) {
    if (fd_ < 0 || index < 0 || index >= EntryCount()) {
        Fail("there is no directory entry " + std::to_string(index));
    }
    ReadExactly(std::int64_t{dirOffset_} + std::int64_t{index} * std::int64_t{kEntrySize}, entryBuffer_,
                kEntrySize, "the directory");
    // Offset and size follow the 120-byte name, filling the entry up to 128 bytes.
    const std::int32_t offset = LittleEndian32(entryBuffer_ + 120);
    const std::int32_t size = LittleEndian32(entryBuffer_ + 124);
    // Checked before anything is allocated, so a bad size cannot ask for gigabytes.
    if (offset < 0 || size < 0 || std::int64_t{offset} + std::int64_t{size} > FileSize()) {
        Fail("read error: member \"" + NameField(entryBuffer_) + "\" lies outside the file");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    ReadExactly(offset, bytes.data(), bytes.size(), "a member");
    return bytes;
}

// Searches from the front, so the first of several equal names wins. An unknown name gives
// nullopt, whereas a damaged entry throws from ExtractAt.
std::optional<std::vector<std::uint8_t>> TVfsPAK::Extract(std::string_view name) {
    const auto found = std::find_if(names_.begin(), names_.end(),
                                    [name](const std::string& entry) { return SameMemberName(entry, name); });
    if (found == names_.end()) {
        return std::nullopt;
    }
    return ExtractAt(static_cast<std::int32_t>(found - names_.begin()));
}

}  // namespace bp::skins
