// Reader of skin packages: PAK archives holding Info.txt and the pictures of one skin.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bp::skins {

// Any failure to open or read a package; the message names the file.
class PakError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Compares member names the way the game always has: whole names, letter case ignored for ASCII and
// for the Windows-1250 letters that have two cases.
bool SameMemberName(std::string_view a, std::string_view b);

class TVfsPAK {
  public:
    static constexpr std::size_t kHeaderSize = 12;
    static constexpr std::size_t kEntrySize = 128;
    static constexpr std::size_t kNameSize = 120;
    // The largest package opened for reading: its pictures may hold twice 4096 x 4096 pixels in all,
    // which no JPEG of sensible quality needs this much room for.
    static constexpr std::uintmax_t kMaxPackageSize = 128u << 20;

    TVfsPAK() = default;
    ~TVfsPAK();
    TVfsPAK(const TVfsPAK&) = delete;
    TVfsPAK& operator=(const TVfsPAK&) = delete;

    enum class Access {
        ReadWrite,  // an empty file is given the header of an empty archive; others may not open it
        ReadOnly,   // for packages the user cannot write (an installed game's): writers are kept out
    };

    // Opens the package and locks it against writers until the object dies. Returns false (and holds
    // no file) when the file is not a PAK archive; raises PakError for every other problem.
    bool Open(const std::string& fileName, Access access = Access::ReadWrite);

    std::int32_t EntryCount() const;
    void ReadDirectory();
    const std::vector<std::string>& Names() const { return names_; }
    bool Contains(std::string_view name) const;

    // The bytes of entry `index` of the directory.
    std::vector<std::uint8_t> ExtractAt(std::int32_t index);
    // The bytes of the first member of that name, or nothing when there is none.
    std::optional<std::vector<std::uint8_t>> Extract(std::string_view name);

    std::string_view Magic() const { return {magic_, sizeof magic_}; }
    std::int32_t DirOffset() const { return dirOffset_; }
    std::int32_t DirLength() const { return dirLength_; }
    bool IsOpen() const { return fd_ >= 0; }

  private:
    void Close();
    std::int64_t FileSize() const;
    void ReadExactly(std::int64_t offset, void* into, std::size_t count, const char* what) const;
    [[noreturn]] void Fail(const std::string& why) const;

    int fd_ = -1;
    std::string fileName_;
    char magic_[4] = {};
    std::int32_t dirOffset_ = 0;
    std::int32_t dirLength_ = 0;
    std::vector<std::string> names_;
    std::uint8_t entryBuffer_[kEntrySize] = {};
};

}  // namespace bp::skins
