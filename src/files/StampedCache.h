// What the game made of a file it read (its lines, its par table), kept with the stamp of the version
// read, so a file is read again only when it changed: a large level set or par file costs one read, not
// one at every level start, solve and records view.
//
// File times move in clock ticks of a few milliseconds, and a file removed and made again may get the
// same inode: a file changed twice within one tick to the same size would look unchanged. So a file
// changed in the last few seconds before it was read is not kept; it is read again until it has settled.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "files/SafeRead.h"

namespace bp::files {

template <class T>
class StampedCache {
  public:
    // What was made of the file at path, when that file has not changed since; otherwise nothing.
    std::shared_ptr<const T> Find(const std::string& path) const {
        if (!value_ || path != path_) {
            return nullptr;
        }
        const std::optional<FileStamp> now = StampOf(path);
        return now && *now == stamp_ ? value_ : nullptr;
    }

    // Keeps what was made of the version of the file with this stamp, in place of what was kept before,
    // unless the file changed too recently to be told apart from its next change. Gives the value.
    std::shared_ptr<const T> Keep(const std::string& path, const FileStamp& stamp, T value) {
        auto made = std::make_shared<const T>(std::move(value));
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        if (stamp.modifiedSeconds + kSettleSeconds > now) {
            value_.reset();
            return made;
        }
        path_ = path;
        stamp_ = stamp;
        value_ = made;
        return value_;
    }

    void Forget() { value_.reset(); }

  private:
    static constexpr std::int64_t kSettleSeconds = 3;

    std::string path_;
    FileStamp stamp_;
    std::shared_ptr<const T> value_;
};

}  // namespace bp::files
