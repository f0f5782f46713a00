// Whole-file reads and crash-safe whole-file replacement for the game's small data files.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bp::players {

using Bytes = std::vector<std::uint8_t>;

// The file's bytes, or nothing when it does not exist. Raises DataFileError naming the file for any other
// failure: a folder, FIFO or device in its place (never waited on), a file longer than maxSize (nothing
// is read then), or a failed open or read.
std::optional<Bytes> ReadWholeFile(const std::string& path,
                                   std::uintmax_t maxSize = std::numeric_limits<std::uintmax_t>::max());

// At most the first count bytes of the file, or nothing when it does not exist; failures as above.
std::optional<Bytes> ReadFileStart(const std::string& path, std::size_t count);

// Writes a temporary file in the same folder, flushes it to disk and renames it over path, so that a
// failed or interrupted write leaves the previous file whole. A symbolic link is followed: its target is
// replaced, in the target's folder, and the link stays. The old file's permission bits (and owner, where
// allowed) carry over; a file without write permission is refused, not replaced. Raises DataFileError on
// failure, after removing the temporary file.
void WriteFileAtomically(const std::string& path, const Bytes& bytes);
void WriteTextAtomically(const std::string& path, std::string_view text);

// Copies a data file aside (path + ".bak") before a rewrite that loses part of it: a damaged file's tail,
// or entries dropped on purpose. Reads at most maxSize bytes; raises DataFileError.
void KeepBackup(const std::string& path, std::uintmax_t maxSize = std::numeric_limits<std::uintmax_t>::max());

// The ending of the temporary files WriteFileAtomically makes: path + "." + six letters or digits + this.
inline constexpr std::string_view kTemporarySuffix = ".ballpush-temp";

// Removes what an interrupted WriteFileAtomically of path (or of path + ".bak") left behind: ordinary
// files named as its temporary files are, and nothing else. Failures are ignored.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace bp::players
